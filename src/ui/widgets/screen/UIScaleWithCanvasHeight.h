#pragma once
// Scales an element with the main UI root's height, against the 1080 lines it was laid out for.
#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
}

class UIScaleWithCanvasHeight : public engine::Behaviour {
public:
    void Start() override;

    engine::Ref<engine::RectTransform> RootTrans;  // of the object "MainUIRoot"
};
