#pragma once
// Objects that turn by themselves, and billboards that face the battle camera.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

class AutoRotate : public engine::Behaviour {
public:
    void Update() override;
    void Serialize(engine::Fields& f) override;

    float rotateSpeed = 360;  // degrees per second of game time
    bool autoRotate = false;
    int rotateDirection = 0;  // 0 X, 1 Y, any other Z
};

// 2 degrees a frame about its up axis, whatever the frame rate.
class ItenRotate : public engine::Behaviour {
public:
    void Update() override;
};

class FaceToCamera : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::Camera> _camera;
};
