/*
 * Adds recoil to the local player's camera and lets the crosshair spread shrink again. Both
 * overrides take their tuning from _crossAndKickInfo. The punch angle itself is kept in the
 * camera, so successive kicks add up there.
 */
#include "battle/weapons/HWeaponBase_Ex.h"

#include <algorithm>
#include <cmath>

#include "battle/weapons/PVECameraController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {
const bool registered_HWeaponBase_Ex = engine::ComponentRegistry::Register<HWeaponBase_Ex>("HWeaponBase_Ex");

// The growth sign of a draw: 0 pulls back, 1 pushes on, anything else leaves only the base.
float Sign(int draw) { return draw == 0 ? -1.0f : draw == 1 ? 1.0f : 0.0f; }
}  // namespace

void HWeaponBase_Ex::KickBack() {
    auto* camera = PVECameraController::Instance();
    if (!IsLocalPlayer() || !camera) return;
    const CrossAndKickInfo& k = _crossAndKickInfo;
    int a = engine::Random::Range(0, static_cast<int>(k.upDirection_change));
    int b = engine::Random::Range(0, static_cast<int>(k.direction_change));
    float up = k.up_base, side = k.lateral_base;
    // Below two shots only the base kick applies. At four shots s is 2, so a draw of 0 gives
    // up_base - 2 * up_modifier and a draw of 1 gives up_base + 2 * up_modifier.
    if (_shotsFired >= 2) {
        float s = std::sqrt(static_cast<float>(_shotsFired));
        up += Sign(a) * s * k.up_modifier;
        side += Sign(b) * s * k.lateral_modifier;
    }
    engine::Vector3 p = camera->WeaponPunchAngle();
    // The accumulated angle is clamped, not the single kick, so up_max and lateral_max must not be
    // negative.
    camera->WeaponPunchAngle(engine::Vector3(std::clamp(p.x - up, -k.up_max, k.up_max),
                                             std::clamp(p.y + side, -k.lateral_max, k.lateral_max), p.z));
}

void HWeaponBase_Ex::RecalculateCrosshairAccuracy() {
    _inAccuracy = std::clamp(_inAccuracy - engine::Time::deltaTime() * _crossAndKickInfo.crosshair_shrink_speed,
                             0.0f, 1.0f);
}
