/*
 * Turns objects every frame, either about a fixed axis or to face the battle camera. The spinners
 * work in Update, one by elapsed time and one by a fixed step per frame. The camera-facing one
 * fetches its camera once in Start and turns in LateUpdate.
 */
#include "battle/weapons/utilities/RotationUtilities.h"

#include "battle/weapons/PVECameraController.h"
#include "engine/camera/Camera.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_RotationUtilities = engine::ComponentRegistry::Register<AutoRotate>("AutoRotate") &&
                                          engine::ComponentRegistry::Register<ItenRotate>("ItenRotate") &&
                                          engine::ComponentRegistry::Register<FaceToCamera>("FaceToCamera");
}  // namespace

void AutoRotate::Serialize(engine::Fields& f) {
    f.Field("rotateSpeed", rotateSpeed);
    f.Field("autoRotate", autoRotate);
    f.Field("rotateDirection", rotateDirection);
}

void AutoRotate::Update() {
    if (!autoRotate) return;
    const engine::Vector3 axis = rotateDirection == 0 ? engine::Vector3(1, 0, 0)
                                 : rotateDirection == 1 ? engine::Vector3(0, 1, 0)
                                                        : engine::Vector3(0, 0, 1);
    // Scaling by frame time keeps the speed steady: 360 degrees per second over a 0.02 s frame is
    // 7.2 degrees.
    transform().Rotate(axis, rotateSpeed * engine::Time::deltaTime());
}

void ItenRotate::Update() { transform().Rotate({0, 1, 0}, 2); }

void FaceToCamera::Start() {
    // Without a controller at this moment the camera stays unset and LateUpdate leaves the
    // object's rotation alone.
    if (auto* cam = PVECameraController::Instance()) _camera = cam->Core();
}

void FaceToCamera::LateUpdate() {
    if (!_camera) return;
    transform().LookAt(_camera->transform().position());
    // LookAt replaces the whole rotation, so the quarter turn has to come after it. For the same
    // reason it does not add up from frame to frame.
    transform().Rotate({1, 0, 0}, 90);
}
