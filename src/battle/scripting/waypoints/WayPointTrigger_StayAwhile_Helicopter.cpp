/*
 * Arrival pauses the helicopter and enters it in a timer list, and Update resumes the ones whose
 * time is up. `startStay` lets Update return early while none is waiting.
 */
#include "battle/scripting/waypoints/WayPointTrigger_StayAwhile_Helicopter.h"

#include "battle/scripting/vehicles/HelicopterMoveAgent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_WayPointTrigger_StayAwhile_Helicopter =
    engine::ComponentRegistry::Register<WayPointTrigger_StayAwhile_Helicopter>(
        "WayPointTrigger_StayAwhile_Helicopter");
}

void WayPointTrigger_StayAwhile_Helicopter::Serialize(engine::Fields& f) { f.Field("stayTime", stayTime); }

bool WayPointTrigger_StayAwhile_Helicopter::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    auto* mover = sender ? sender->GetComponent<HelicopterMoveAgent>() : nullptr;
    // An object without a HelicopterMoveAgent passes without any effect on the timers.
    if (!mover) return true;
    moveAgent = mover;
    mover->Pause();
    startTime = engine::Time::time();
    startStay = true;
    // With a stay of 10, helicopters arriving at seconds 0 and 4 leave at about 10 and 14.
    _staying.Add(sender, stayTime);
    engine::Trace::Line("battle", "vehicle " + sender->name() + " stays " + engine::Format::General(stayTime) + " s");
    return true;
}

void WayPointTrigger_StayAwhile_Helicopter::Update() {
    if (!startStay) return;
    for (auto& v : _staying.TakeDue())
        if (auto* mover = v->GetComponent<HelicopterMoveAgent>()) mover->Resume();
    // The flag stays set while another helicopter waits; otherwise its timer would no longer be
    // looked at.
    startStay = !_staying.Empty();
}
