/*
 * Halts a vehicle at a way point and shells a series of targets with it. OnTrigger pauses the
 * mover, caches the tank's parts, turns the configured ids into scene objects and prepares the
 * turret turn. Update then runs the turret turn and the gun turn one after the other, both through
 * the same lerp fields, and calls Fire when the gun is on its end rotation. Fire deals the damage
 * and schedules NextTarget, which drops the front target and starts the next aim while the list
 * has entries.
 */
#include "battle/scripting/waypoints/WayPointTrigger_Vehicle_TankShot.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "battle/actors/bases/ActionController.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/scripting/vehicles/VehicleMoveAgent.h"
#include "battle/weapons/effects/MaterialAnimations.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_WayPointTrigger_Vehicle_TankShot =
    engine::ComponentRegistry::Register<WayPointTrigger_Vehicle_TankShot>("WayPointTrigger_Vehicle_TankShot");

constexpr float kShellDamage = 100;
constexpr float kGunAngleCap = 35;  // degrees
constexpr float kBetweenShots = 3;  // seconds
}  // namespace

void WayPointTrigger_Vehicle_TankShot::Serialize(engine::Fields& f) {
    f.Field("TargetIsPlayer", TargetIsPlayer);
    f.Field("TargetIsVechicle", TargetIsVechicle);
    f.Field("HitTarget", HitTarget);
    f.Field("per_second_rotate", per_second_rotate);
}

void WayPointTrigger_Vehicle_TankShot::Awake() {
    // Fire schedules NextTarget by this string, so the name here and the one given to Invoke must
    // stay equal.
    RegisterMethod("NextTarget", [this] { NextTarget(); });
}

float WayPointTrigger_Vehicle_TankShot::AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    // A quaternion and its negation are the same rotation, so the sign of the dot is dropped. Two
    // rotations 90 degrees apart give a dot of about 0.707, whose acos is 45 degrees, doubled to
    // 90.
    const float dot = std::abs(glm::dot(a, b));
    if (dot > 1.0f - 1e-6f) return 0;
    return glm::degrees(2 * std::acos(std::min(dot, 1.0f)));
}

bool WayPointTrigger_Vehicle_TankShot::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    if (!sender) return true;
    _vehicleObject = sender;
    if (auto* mover = sender->GetComponent<VehicleMoveAgent>()) mover->Pause();
    _vehicleController = sender->GetComponent<VehicleController>();
    if (engine::Transform* tracks = sender->transform().Find("T64_lvdai"))
        if (auto* scroll = tracks->gameObject()->GetComponent<ScrollUV>()) scroll->setEnabled(false);
    VehicleController* tank = _vehicleController.get();
    Tank_up = tank ? tank->Tank_up.get() : nullptr;
    Tank_gun = tank ? tank->Tank_gun.get() : nullptr;
    // A further trigger starts from a fresh list instead of adding to what the last one left.
    targets.clear();
    for (int id : HitTarget) {
        std::string path;
        // The vehicle table is asked first, so an id found in both tables means the vehicle.
        if (const auto* info = Wexlo::DAO<Wexlo::VehicleInfo>::GetById(id)) path = info->szPrefabPath;
        else if (const auto* bb = Wexlo::DAO<Wexlo::BotBase>::GetById(id)) path = bb->szPrefabPath;
        // Objects are looked up once, at trigger time; a target absent from the scene at that
        // moment is left out and the rest keep their order.
        if (engine::SceneObject* o = engine::SceneObject::Find(path + "(Clone)")) targets.emplace_back(o);
    }
    // Without a turret or a target no aim starts, yet the vehicle has already been paused above.
    if (!Tank_up || !CurrentTarget()) return true;
    PrepareTurn(Tank_up->transform(), true);
    isTankUpRotateEnd = isInitTankGunRotate = false;
    isTrigger = true;
    engine::Trace::Line("battle", "vehicle " + sender->name() + " aims its gun");
    return true;
}

engine::SceneObject* WayPointTrigger_Vehicle_TankShot::CurrentTarget() {
    if (TargetIsPlayer) {
        if (!player) player = engine::SceneObject::Find("Soldier");
        return player.get();
    }
    return targets.empty() ? nullptr : targets.front().get();
}

void WayPointTrigger_Vehicle_TankShot::PrepareTurn(engine::Transform& part, bool level) {
    engine::SceneObject* target = CurrentTarget();
    raw_rotation = part.rotation();
    engine::Vector3 aim = target ? target->transform().position() : part.position();
    // Raising the aim point to the part's own height leaves the turret a purely horizontal
    // direction; the gun keeps the height difference.
    if (level) aim.y = part.position().y;
    const engine::Vector3 to = aim - part.position();
    // A target exactly at the part's position gives no direction to look in, so the part keeps its
    // rotation.
    lookat_rotation = glm::length(to) > 0 ? engine::LookRotation(to) : raw_rotation;
    float angle = AngleBetween(raw_rotation, lookat_rotation);
    // The cap enters only the timing below, not lookat_rotation: a 70 degree gun turn is timed as
    // 35 degrees and still ends on the target.
    if (!level) angle = std::min(angle, kGunAngleCap);
    // Progress per second: 40 degrees at 80 degrees a second gives 2, a turn of half a second.
    // With no angle to cover, the huge value ends the turn on the first step that has any frame
    // time.
    lerp_speed = angle > 0 ? per_second_rotate / angle : 1e9f;
    lerp_tm = 0;
}

bool WayPointTrigger_Vehicle_TankShot::TurnStep(engine::Transform& part) {
    lerp_tm += engine::Time::deltaTime() * lerp_speed;
    if (lerp_tm >= 1) {
        // The exact end rotation is set, so overshoot from a long frame leaves no error.
        part.setRotation(lookat_rotation);
        return true;
    }
    // A linear blend of two quaternions is shorter than unit length, hence the normalize.
    part.setRotation(glm::normalize(glm::lerp(raw_rotation, lookat_rotation, std::clamp(lerp_tm, 0.0f, 1.0f))));
    return false;
}

void WayPointTrigger_Vehicle_TankShot::Update() {
    if (!isTrigger) return;
    engine::SceneObject* up = Tank_up.get();
    engine::SceneObject* gun = Tank_gun.get();
    // Losing either part during an aim cancels it; no shot follows.
    if (!up || !gun) {
        isTrigger = false;
        return;
    }
    if (!isTankUpRotateEnd) {
        isTankUpRotateEnd = TurnStep(up->transform());
        return;
    }
    if (!isInitTankGunRotate) {
        // The gun's start rotation and direction are read only once the turret has finished,
        // because its turn would make earlier values stale.
        PrepareTurn(gun->transform(), false);
        isInitTankGunRotate = true;
    }
    if (TurnStep(gun->transform())) {
        // Cleared before firing so that the next frame does not fire again; NextTarget sets it for
        // the following target.
        isTrigger = false;
        Fire();
    }
}

void WayPointTrigger_Vehicle_TankShot::Fire() {
    VehicleController* tank = _vehicleController.get();
    if (!tank) return;
    if (tank->TankBulletEffect) tank->TankBulletEffect->SetActive(true);
    engine::SceneObject* target = targets.empty() ? player.get() : targets.front().get();
    // With no listed targets, a player reference that is empty or gone is looked up once more
    // before the shot.
    if (!target && targets.empty()) {
        player = engine::SceneObject::Find("Soldier");
        target = player.get();
    }
    if (target) {
        if (tank->TankShotEffect) tank->TankShotEffect->transform().setPosition(target->transform().position());
        Pawn* victim = target->GetComponent<ActionController>();
        if (!victim && !targets.empty()) victim = target->GetComponent<VehicleController>();
        const engine::Vector3 here = transform().position();
        if (victim) {
            engine::Trace::Line("battle", "vehicle " + tank->gameObject()->name() + " shells " + target->name() + " for " +
                                              std::to_string(static_cast<int>(kShellDamage)));
            victim->OnHit(tank, kShellDamage, here, here, static_cast<Wexlo::BodyType>(-1), nullptr, false);
        }
    }
    if (tank->TankShotEffect) tank->TankShotEffect->SetActive(true);
    // The pause also sets how long both effects stay visible, since NextTarget switches them off.
    Invoke("NextTarget", kBetweenShots);
}

void WayPointTrigger_Vehicle_TankShot::NextTarget() {
    if (VehicleController* tank = _vehicleController.get()) {
        if (tank->TankShotEffect) tank->TankShotEffect->SetActive(false);
        if (tank->TankBulletEffect) tank->TankBulletEffect->SetActive(false);
    }
    // A shot at the player with no listed targets ends here, after one shell.
    if (targets.empty() || !targets.front()) return;  // the tank stays paused
    targets.erase(targets.begin());
    if (targets.empty() || !Tank_up) return;
    PrepareTurn(Tank_up->transform(), true);
    isTankUpRotateEnd = isInitTankGunRotate = false;
    isTrigger = true;
}
