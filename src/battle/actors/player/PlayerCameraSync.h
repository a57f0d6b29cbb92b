#pragma once
// How the player's movers keep the battle camera on the player's facing.
#include "battle/weapons/PVECameraController.h"
#include "engine/core/SceneObject.h"

namespace playercamera {

// An angle of [0, 360) as -180 .. 180.
float Signed(float degrees);
// The camera takes the player's yaw and pitch, clamped to the current cover's limits.
void Sync(const engine::Transform& player);
// The camera's aim follows the player's yaw, level.
void FollowYaw(const engine::Transform& player);

}  // namespace playercamera
