#include "ui/widgets/screen/AdaptiveScale.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/device/Device.h"
#include "engine/ui/RectTransform.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<AdaptiveScale>("AdaptiveScale");

// The boot scene's UI factor for this screen shape: short / long side against 40 / 71, taken at 90 %
// once it is off by more than 5 %.
float ScreenFactor() {
    const float w = static_cast<float>(engine::Device::ScreenWidth());
    const float h = static_cast<float>(engine::Device::ScreenHeight());
    const float longSide = std::max(w, h);
    const float x = longSide > 0 ? (std::min(w, h) / longSide) / 0.5633803f : 1;
    return (x > 1.05f || x < 0.95f) ? x * 0.9f : 1.0f;
}
}  // namespace

void AdaptiveScale::Awake() {
    if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
    _realScale = ScreenFactor() > 1 ? _localScale : 1;
    if (rectTransform) rectTransform->transform().setLocalScale({1, 1, 1});
}

void AdaptiveScale::Serialize(engine::Fields& f) {
    f.Ref("rectTransform", rectTransform);
    f.Field("_localScale", _localScale);
}
