#include "battle/weapons/PlayerAimer.h"

#include "battle/weapons/PVECameraController.h"
#include "engine/device/Device.h"

void PlayerAimer::GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction) {
    PVECameraController* controller = PVECameraController::Instance();
    engine::Camera* camera = controller ? controller->Core() : nullptr;
    if (!camera) return;
    engine::Ray ray = camera->ScreenPointToRay(
        {engine::Device::ScreenWidth() * 0.5f, engine::Device::ScreenHeight() * 0.5f, 0});
    origin = ray.origin;
    direction = ray.direction;
}

void PlayerAimer::GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction, int /*layerMask*/) {
    GetShootOriginAndDirection(origin, direction);
}
