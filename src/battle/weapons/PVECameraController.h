#pragma once
// The battle camera of the current battle scene. Only what the effect player reads exists so far.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

// placeholder: the battle camera (aim, zoom, bullet camera) comes with weapons and shooting.
class PVECameraController : public engine::Behaviour {
public:
    // The controller of the current battle scene; null elsewhere.
    static PVECameraController* Instance() { return _instance.get(); }

    void Awake() override { _instance = this; }

    engine::Ref<engine::SceneObject> _core;  // the camera's core object: the listener position

private:
    static inline engine::Ref<PVECameraController> _instance;
};
