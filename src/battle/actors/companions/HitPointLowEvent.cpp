/*
 * Compares the pawn's health with its limit on each physics step and sends the event while sends
 * remain.
 */
#include "battle/actors/companions/HitPointLowEvent.h"

#include "battle/actors/bases/Pawn.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_HitPointLowEvent =
    engine::ComponentRegistry::Register<HitPointLowEvent>("HitPointLowEvent");
}  // namespace

void HitPointLowEvent::Start() {
    LevelEventTrigger::Start();
    _pawn = GetComponent<Pawn>();
    _triggerCount = 1;
}

void HitPointLowEvent::FixedUpdate() {
    Pawn* pawn = _pawn.get();
    // The count is the number of the next send: with a maximum of 1, the first send raises it to 2
    // and ends the watch.
    if (_triggerCount > maxTriggerCount || lowHPRate <= 0 || !pawn) return;
    // With a maximum of 200 and a rate of 0.5, health of 100 or less passes.
    if (pawn->HitPoint().Value() > pawn->HitPoint().Max() * lowHPRate) return;
    ++_triggerCount;
    EventDispatcher::SendEvent("HitPointLowEvent", Options{});
}

void HitPointLowEvent::Serialize(engine::Fields& f) {
    f.Field("lowHPRate", lowHPRate);
    f.Field("maxTriggerCount", maxTriggerCount);
}
