/*
 * Turns the hit percent into shot directions in two separate ways. GetShootOriginAndDirection
 * makes one random draw per shot and bends a miss away by bigRadius. GetShootRadiusScale and
 * AdjustBulletTrace steer instead by the hit rate that OnHitTarget and OnMissTarget count, which
 * the random draw does not read.
 */
#include "battle/weapons/BotAimer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "battle/weapons/HWeapon.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {
// A point of the unit disc pushed out to its rim; a draw at the very centre goes to the right.
engine::Vector2 RimPoint() {
    engine::Vector2 p = engine::Random::insideUnitCircle();
    float len = glm::length(p);
    return len > 1e-6f ? p / len : engine::Vector2(1, 0);
}
}  // namespace

void BotAimer::SetHitPercent(int percent) {
    Aimer::SetHitPercent(percent);
    maxRadiusScale = 1;
    // A percent of 80 gives a lower bound of 0.2; 100 would give 0 and is held at 0.01.
    minRadiusScale = std::max(1.0f - static_cast<float>(percent) / 100.0f, 0.01f);
}

engine::Vector3 BotAimer::MuzzlePosition() const {
    HWeapon* w = weapon.get();
    engine::SceneObject* port = w->_port ? w->_port.get() : w->gameObject();
    return port->transform().position();
}

engine::Vector3 BotAimer::OffsetAcross(const engine::Vector3& aim, const engine::Vector2& offset) {
    // The offset applies at the target's distance because aim keeps its full length: 2 across an
    // aim of 20 turns the shot by about 6 degrees. A normalized aim would turn it far more.
    engine::Vector3 across = engine::LookRotation(aim) * engine::Vector3(offset.x, offset.y, 0);
    return engine::Normalize(aim + across);
}

void BotAimer::GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction) {
    HWeapon* w = weapon.get();
    if (!w) return;
    origin = MuzzlePosition();
    engine::Vector3 aim = w->GetPointOnTartgetPawn() - origin;
    // The draw covers 0..100 both ends included, so 50 hits 50 times in 101.
    bool hit = hitPercent == 100 || (hitPercent != 0 && engine::Random::Range(0, 101) < hitPercent);
    direction = hit ? aim : AdjustBulletDirection(aim);
}

void BotAimer::GetShootOriginAndDirection(engine::Vector3& origin, engine::Vector3& direction, int /*layerMask*/) {
    GetShootOriginAndDirection(origin, direction);
}

engine::Vector3 BotAimer::AdjustBulletDirection(const engine::Vector3& aim) {
    return OffsetAcross(aim, RimPoint() * bigRadius);
}

float BotAimer::GetShootRadiusScale(bool& shouldHit) {
    shouldHit = true;
    if (hitPercent > 99) return 0;
    if (totalShootCount <= 1) return 1;
    // Whole percent, rounded down: 3 hits in 4 shots give 75. Asked for 80, the shot should hit at
    // scale 0.94; asked for 50, it should not, and 1.5 is clamped to 1.
    int rate = totalHitCount * 100 / totalShootCount;
    shouldHit = rate < hitPercent;
    if (hitPercent == 0) return 1;
    float scale = static_cast<float>(rate) / static_cast<float>(hitPercent);
    return std::clamp(scale, minRadiusScale, maxRadiusScale);
}

engine::Vector3 BotAimer::AdjustBulletTrace(const engine::Vector3& aim, float scale, bool shouldHit) {
    engine::Vector2 p = shouldHit ? engine::Random::insideUnitCircle() : RimPoint();
    return OffsetAcross(aim, p * (hitRadius * scale));
}

void BotAimer::OnHitTarget() {
    ++totalShootCount;
    ++totalHitCount;
}

void BotAimer::OnMissTarget() {
    ++totalShootCount;
}
