/*
 * Turns the death of an elevator into a guided fall and a landing. OnDead fixes the aim and
 * direction once and raises the falling flag; OnLateUpdate then steps the fall or ends it on
 * timeout, and Land clears the flag, swaps the meshes and schedules the removal. The direction is
 * not recomputed, so the fall is a straight line.
 */
#include "battle/scripting/vehicles/ElevatorController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/scripting/vehicles/Vehicle.h"
#include "battle/scripting/vehicles/VehicleMoveAgent.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/PVECameraController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "resources/PoolUtils.h"

namespace {
const bool registered_ElevatorController =
    engine::ComponentRegistry::Register<ElevatorController>("ElevatorController");
}

void ElevatorController::Serialize(engine::Fields& f) {
    VehicleController::Serialize(f);
    f.Ref("dropPoint", dropPoint);
    f.Field("maxDropTime", maxDropTime);
    f.Field("dropSpeed", dropSpeed);
}

void ElevatorController::Awake() {
    VehicleController::Awake();
    RotateSelf(false);
}

void ElevatorController::OnDead() {
    if (_dead) return;
    _dead = true;
    if (VehicleMoveAgent* mover = _moveAgent.get()) mover->Disable();
    if (Vehicle* v = _vehicle.get()) v->LeaveAllPassengers();
    RotateSelf(true);
    _falling = true;
    _dropStartTime = engine::Time::time();
    // Without a drop point the aim is the elevator's own position, so the first FallStep is
    // already within 0.1 and lands.
    _dropVector = dropPoint ? dropPoint->GetPosition() : transform().position();
    const engine::Vector3 to = _dropVector - transform().position();
    // Normalizing a zero vector would give NaN, so a zero distance falls back to straight down.
    _dropDirect = glm::length(to) > 0 ? glm::normalize(to) : engine::Vector3(0, -1, 0);
    PlayCrashAudio();
    // A wave that listed the elevator must see it go, or its all-dead never comes.
    auto& alive = AlivedPawns();
    if (std::any_of(alive.begin(), alive.end(), [this](const engine::Ref<Pawn>& p) { return p == this; })) {
        Despawn();
        if (TaskLevel* level = TaskLevel::Instance()) level->OnAIDead(gameObject());
    }
    engine::Trace::Line("battle", "vehicle " + gameObject()->name() + " falls");
}

void ElevatorController::OnLateUpdate() {
    if (!_falling) return;
    if (engine::Time::time() - _dropStartTime > maxDropTime) Land();
    else FallStep();
}

void ElevatorController::FallStep() {
    engine::Transform& t = transform();
    // Only height is compared, without an absolute value, so a step that overshoots also lands:
    // aiming at height 2, both 2.05 and 1.4 count as down.
    if (t.position().y - _dropVector.y < 0.1f) {
        Land();
        return;
    }
    t.setPosition(t.position() + _dropDirect * dropSpeed);
    // Growth is proportional to the current speed: 0.02 with frames of 0.1 s gives 0.022, then
    // 0.0242. A speed of 0 would stay 0 and leave the landing to the time limit.
    dropSpeed += dropSpeed * engine::Time::deltaTime();
}

void ElevatorController::Land() {
    _falling = false;
    _dropStartTime = 0;
    RotateSelf(false);
    // Without both meshes the wreck swap is skipped; the rest of the landing still happens.
    if (normalMesh && crashMesh) {
        normalMesh->SetActive(false);
        crashMesh->SetActive(true);
    }
    if (!crashEffect.empty())
        if (engine::SceneObject* fx = PoolUtils::Spawn(crashEffect, transform().position(), engine::Quaternion(1, 0, 0, 0),
                                                       EPoolType::Effect))
            PoolUtils::Despawn(fx, 4, EPoolType::Effect);
    if (PVECameraController* cam = PVECameraController::Instance()) cam->ShakeCamera(6, 0.5f, 6, 0.7f);
    engine::Trace::Line("battle", "vehicle " + gameObject()->name() + " landed");
    Invoke("Disapear", 4);
}
