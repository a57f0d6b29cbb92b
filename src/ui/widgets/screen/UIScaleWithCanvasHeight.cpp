#include "ui/widgets/screen/UIScaleWithCanvasHeight.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace {
const bool registered_UIScaleWithCanvasHeight =
    engine::ComponentRegistry::Register<UIScaleWithCanvasHeight>("UIScaleWithCanvasHeight");
}

void UIScaleWithCanvasHeight::Start() {
    engine::SceneObject* root = engine::SceneObject::Find("MainUIRoot");
    RootTrans = root ? root->GetComponent<engine::RectTransform>() : nullptr;
    // Without the root there is nothing to measure: the element keeps its scale.
    if (!RootTrans) return;
    const float s = RootTrans->rect().height / 1080.0f;
    transform().setLocalScale({s, s, s});
}
