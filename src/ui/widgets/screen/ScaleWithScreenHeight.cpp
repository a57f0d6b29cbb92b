/*
 * Replaces the local scale once, in Start, and leaves it alone at 16:9 or narrower.
 */
#include "ui/widgets/screen/ScaleWithScreenHeight.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/device/Device.h"

namespace {
const bool registered_ScaleWithScreenHeight =
    engine::ComponentRegistry::Register<ScaleWithScreenHeight>("ScaleWithScreenHeight");
constexpr float kWide = 16.0f / 9.0f;
}  // namespace

void ScaleWithScreenHeight::Start() {
    const float aspect =
        static_cast<float>(engine::Device::ScreenWidth()) / static_cast<float>(engine::Device::ScreenHeight());
    if (aspect <= kWide) return;
    // 2400 by 1080 has an aspect of 2.222, so s is 1.778 / 2.222 = 0.8.
    const float s = 1 / (aspect / kWide);
    transform().setLocalScale({s, s, s});
}
