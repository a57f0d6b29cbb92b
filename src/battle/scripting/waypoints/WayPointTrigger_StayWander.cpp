/*
 * Arrival pauses the unit, fades it into the idle numbered by its civilian type and starts the
 * stay timer. Continue then picks the way of moving and lets the mover go on, while Update cancels
 * the timer if the unit is warned first.
 */
#include "battle/scripting/waypoints/WayPointTrigger_StayWander.h"

#include <string>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "core/Assert.h"
#include "data/records/ActorRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_WayPointTrigger_StayWander =
    engine::ComponentRegistry::Register<WayPointTrigger_StayWander>("WayPointTrigger_StayWander");
}

void WayPointTrigger_StayWander::Awake() { RegisterMethod("Continue", [this] { Continue(); }); }

// A missing unit or config gives type 0, so the clip names then end in 0, as in
// "Base.Environment.Idle0".
int WayPointTrigger_StayWander::CivilianType() const {
    const Wexlo::AIBehaviorAgent* enemy = _enemy.get();
    return enemy && enemy->_botAIConfig ? enemy->_botAIConfig->fCivilianType : 0;
}

bool WayPointTrigger_StayWander::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    auto* enemy = sender ? sender->GetComponent<Wexlo::AIBehaviorAgent>() : nullptr;
    Assert::Be(enemy != nullptr, "way point {0}: a stay needs a behaviour agent", name());
    // Stored before the animation starts, because CivilianType reads the unit from this field.
    _enemy = enemy;
    if (AniAgent* ani = enemy->AniAgent())
        ani->CrossFade("Base.Environment.Idle" + std::to_string(CivilianType()), 0.1f);
    if (BotMoveAgent* mover = enemy->_botMoveAgent.get()) mover->PauseMove();
    Invoke("Continue", StayTime);
    return true;
}

void WayPointTrigger_StayWander::Continue() {
    Wexlo::AIBehaviorAgent* enemy = _enemy.get();
    // The warning is tested here too, so the result does not depend on whether Update has already
    // run since it was raised.
    if (!enemy || enemy->WarningTriger) {
        CancelInvoke();
        return;
    }
    // Mode 1 goes through the state machine. The other modes leave the state alone and only fade
    // to the walk clip, "Base.Environment.Walk3" for type 3.
    if (MoveMode == 1) {
        enemy->StateMech().SetNextState(AI_STATE::Move, true);
    } else if (AniAgent* ani = enemy->AniAgent()) {
        ani->CrossFade("Base.Environment.Walk" + std::to_string(CivilianType()), 0.1f);
    }
    if (BotMoveAgent* mover = enemy->_botMoveAgent.get()) mover->ContinueMove(NewSpeed);
}

void WayPointTrigger_StayWander::Update() {
    if (Wexlo::AIBehaviorAgent* enemy = _enemy.get(); enemy && enemy->WarningTriger) CancelInvoke();
}

void WayPointTrigger_StayWander::Serialize(engine::Fields& f) {
    f.Field("StayTime", StayTime);
    f.Field("MoveMode", MoveMode);
    f.Field("NewSpeed", NewSpeed);
}
