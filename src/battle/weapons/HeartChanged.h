#pragma once
// The breath gauge of the scope.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

// placeholder: the gauge's fill and heart pulse come with the hold-breath display; this keeps the
// objects the controls show and hide.
class HeartChanged : public engine::Behaviour {
public:
    static HeartChanged* Instance() { return _instance.get(); }
    void Awake() override { _instance = this; }

    engine::Ref<engine::SceneObject> Heart;
    engine::Ref<engine::Image> ProcessImage;  // fill: the breath left, 1 full
    bool isPressing = false;

private:
    static inline engine::Ref<HeartChanged> _instance;
};
