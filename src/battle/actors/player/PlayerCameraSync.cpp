/*
 * Turns the player's rotation into signed camera angles and hands them to the camera, doing
 * nothing while there is no camera instance.
 */
#include "battle/actors/player/PlayerCameraSync.h"

#include "engine/core/Math.h"

namespace playercamera {

// 350 becomes -10, while 180 and -180 stay as they are.
float Signed(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    return degrees;
}

void Sync(const engine::Transform& player) {
    PVECameraController* camera = PVECameraController::Instance();
    if (!camera) return;
    const engine::Vector3 e = engine::EulerAngles(player.rotation());
    // The camera counts pitch upwards, the body downwards.
    camera->SetBaseCameraRotation(Signed(e.y), -Signed(e.x));
    camera->PreUpdateStandedPlayer(camera->BaseRotation().x, camera->BaseRotation().y);
}

void FollowYaw(const engine::Transform& player) {
    if (PVECameraController* camera = PVECameraController::Instance())
        camera->SetBaseCameraRotation(Signed(engine::EulerAngles(player.rotation()).y), 0);
}

}  // namespace playercamera
