/*
 * Arrival pauses the unit's mover and fades it into the chosen idle, then two chained timers lead
 * through the random idle state back to walking. The second timer starts only when the first one
 * fires. Update watches the same unit and cancels whatever is pending once it is warned or dead.
 */
#include "battle/scripting/waypoints/WayPointTrigger_StayAwhile.h"

#include <string>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "core/Assert.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_WayPointTrigger_StayAwhile =
    engine::ComponentRegistry::Register<WayPointTrigger_StayAwhile>("WayPointTrigger_StayAwhile");
}

// Static, with the trigger passed in, so that another trigger type can use it and have its own
// timers cancelled. The state changes to RandomWalk before the mover starts again.
void WayPointTrigger_StayAwhile::ContinueStep(WayPointTrigger& trigger, Wexlo::AIBehaviorAgent* enemy, float speed) {
    if (!enemy || enemy->WarningTriger) {
        trigger.CancelInvoke();
        return;
    }
    enemy->StateMech().SetNextState(AI_STATE::RandomWalk, false);
    if (BotMoveAgent* mover = enemy->_botMoveAgent.get()) mover->ContinueMove(speed);
}

void WayPointTrigger_StayAwhile::Awake() {
    RegisterMethod("RandomIdle", [this] { RandomIdle(); });
    RegisterMethod("Continue", [this] { ContinueStep(*this, _enemy.get(), NewSpeed); });
}

bool WayPointTrigger_StayAwhile::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    auto* enemy = sender ? sender->GetComponent<Wexlo::AIBehaviorAgent>() : nullptr;
    Assert::Be(enemy != nullptr, "way point {0}: a stay needs a behaviour agent", name());
    _enemy = enemy;
    // The enum's number completes the clip name: Phone is 3, which gives "Base.Environment.Idle3".
    if (AniAgent* ani = enemy->AniAgent())
        ani->CrossFade("Base.Environment.Idle" + std::to_string(static_cast<int>(stayAction)), 0.1f);
    if (BotMoveAgent* mover = enemy->_botMoveAgent.get()) mover->PauseMove();
    // The integer range leaves out its upper bound, so this wait is 1 or 2 seconds.
    if (UseRandomIdle) Invoke("RandomIdle", static_cast<float>(engine::Random::Range(1, 3)));
    return true;
}

void WayPointTrigger_StayAwhile::RandomIdle() {
    if (Wexlo::AIBehaviorAgent* enemy = _enemy.get()) enemy->StateMech().SetNextState(AI_STATE::RandomIdle, false);
    // This wait comes on top of the first one: with StayTime at 10 the unit walks on 11 or 12
    // seconds after arrival.
    Invoke("Continue", UseSpecificTime ? static_cast<float>(engine::Random::Range(3, 6)) : StayTime);
}

void WayPointTrigger_StayAwhile::Update() {
    Wexlo::AIBehaviorAgent* enemy = _enemy.get();
    if (!enemy) return;
    const ActionController* pawn = enemy->AcOwner();
    // A unit without a pawn is not taken for dead; only a warning cancels its steps.
    if (enemy->WarningTriger || (pawn && !pawn->IsAlived())) CancelInvoke();
}

void WayPointTrigger_StayAwhile::Serialize(engine::Fields& f) {
    f.Field("StayTime", StayTime);
    f.Field("MoveMode", MoveMode);
    f.Field("NewSpeed", NewSpeed);
    f.Field("UseSpecificTime", UseSpecificTime);
    f.Field("UseRandomIdle", UseRandomIdle);
    f.Field("stayAction", stayAction);
}
