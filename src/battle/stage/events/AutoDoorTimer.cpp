/*
 * Moves its object at a steady velocity for a set time after the inherited trigger hears its
 * event. OnWaveDeadTrigger only sets the flag and the start time; Update does the moving.
 */
#include "battle/stage/events/AutoDoorTimer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_AutoDoorTimer = engine::ComponentRegistry::Register<AutoDoorTimer>("AutoDoorTimer");
}

void AutoDoorTimer::Start() {
    // Registers the listener; without this call no event would reach the door.
    WaveEventTrigger::Start();
    _cacheTrs = &transform();
}

void AutoDoorTimer::OnWaveDeadTrigger() {
    _triggered = true;
    _startTime = engine::Time::time();
    engine::Trace::Line("battle", "door " + gameObject()->name() + " slides");
}

void AutoDoorTimer::Update() {
    if (!_triggered || !_cacheTrs) return;
    // With MoveDir (0, 2, 0) and stopDelay 1 the door rises about 2 units. The time is tested
    // after the move, so it may go slightly further.
    _cacheTrs->setPosition(_cacheTrs->position() + MoveDir * engine::Time::deltaTime());
    if (engine::Time::time() - _startTime > stopDelay) _triggered = false;
}

void AutoDoorTimer::Serialize(engine::Fields& f) {
    WaveEventTrigger::Serialize(f);
    f.Field("MoveDir", MoveDir);
    f.Field("stopDelay", stopDelay);
}
