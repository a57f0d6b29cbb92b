/*
 * Records when an elevator was paused and pauses its tween if there is one. Pause is the one
 * movement call with an effect; starting, resuming and updating are empty in this class.
 */
#include "battle/scripting/vehicles/ElevatorMoveAgent.h"

#include "battle/scripting/vehicles/Elevator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace {
const bool registered_ElevatorMoveAgent =
    engine::ComponentRegistry::Register<ElevatorMoveAgent>("ElevatorMoveAgent");
}

void ElevatorMoveAgent::Serialize(engine::Fields& f) { f.Field("moveDuration", moveDuration); }

void ElevatorMoveAgent::Awake() { _helicopter = GetComponent<Elevator>(); }

void ElevatorMoveAgent::Pause() {
    _pause = true;
    _startPauseTime = engine::Time::time();
    if (_moveTweener) _moveTweener->Pause();
}
