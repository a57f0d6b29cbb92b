/*
 * Halts an arriving commander, puts it in the kill state and announces the nearest executioner
 * through the StartExecut event. A delayed call by name then brings the commander back to walking,
 * with _commander carrying the unit from one step to the other.
 */
#include "battle/scripting/waypoints/WayPointTriggerExecut.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_WayPointTriggerExecut =
    engine::ComponentRegistry::Register<WayPointTriggerExecut>("WayPointTriggerExecut");
constexpr float kResumeDelay = 3;  // seconds
}  // namespace

// Invoke finds the method by this name, so it has to be registered before the first arrival and
// spelt the same in both places.
void WayPointTriggerExecut::Awake() { RegisterMethod("Resume", [this] { Resume(); }); }

bool WayPointTriggerExecut::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    auto* commander = sender ? sender->GetComponent<Wexlo::AIBehaviorAgent>() : nullptr;
    Assert::Be(commander != nullptr, "way point {0}: an execution order needs a behaviour agent", name());
    _commander = commander;
    if (BotMoveAgent* mover = commander->_botMoveAgent.get()) mover->PauseMove();
    commander->StateMech().SetNextState(AI_STATE::Kill_Hostage, false);
    Pawn* executioner = commander->GetNearnestPawnByType(SPawnType::Executioner);
    EventDispatcher::SendEvent("StartExecut", Options{executioner});
    Invoke("Resume", kResumeDelay);
    return true;
}

void WayPointTriggerExecut::Resume() {
    Wexlo::AIBehaviorAgent* commander = _commander.get();
    const ActionController* pawn = commander ? commander->AcOwner() : nullptr;
    // The commander may have died or vanished during the three seconds; it is then left as it is.
    if (!pawn || !pawn->IsAlived()) return;
    commander->StateMech().SetNextState(AI_STATE::Walk, false);
    if (BotMoveAgent* mover = commander->_botMoveAgent.get()) mover->ContinueMove(0);
}
