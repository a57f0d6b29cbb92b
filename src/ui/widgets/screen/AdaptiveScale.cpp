/*
 * Works once, in Awake: _realScale takes the serialized _localScale if the screen factor is above
 * 1, and is 1 otherwise.
 */
#include "ui/widgets/screen/AdaptiveScale.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/device/Device.h"
#include "engine/ui/RectTransform.h"

namespace {
const bool registered_AdaptiveScale = engine::ComponentRegistry::Register<AdaptiveScale>("AdaptiveScale");

// The boot scene's UI factor for this screen: short / long side against 40 / 71.
float ScreenFactor() {
    const float w = static_cast<float>(engine::Device::ScreenWidth());
    const float h = static_cast<float>(engine::Device::ScreenHeight());
    const float longSide = std::max(w, h);
    // 1536 by 2048 gives 0.75 / 0.5633803 = 1.331, which DefaultScale turns into 1.198; 1080 by
    // 1920 gives 0.998 and so 1.
    return AdaptiveScale::DefaultScale(longSide > 0 ? (std::min(w, h) / longSide) / 0.5633803f : 1);
}
}  // namespace

void AdaptiveScale::Awake() {
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    // Because of the 90 %, the ratio must pass about 1.11 before the factor exceeds 1.
    _realScale = ScreenFactor() > 1 ? _localScale : 1;
    if (rectTransform) rectTransform->transform().setLocalScale({1, 1, 1});
}

void AdaptiveScale::Serialize(engine::Fields& f) {
    f.Ref("rectTransform", rectTransform);
    f.Field("_localScale", _localScale);
}
