/*
 * Arrival puts the unit in the random idle state, pauses its mover and starts one timer. When that
 * ends, the step shared with WayPointTrigger_StayAwhile either sends the unit walking or cancels.
 * There is no Update here, so a warning takes effect on the stay only when the timer ends.
 */
#include "battle/scripting/waypoints/WayPointTrigger_StayAwhile_Enemy.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/scripting/waypoints/WayPointTrigger_StayAwhile.h"
#include "core/Assert.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_WayPointTrigger_StayAwhile_Enemy =
    engine::ComponentRegistry::Register<WayPointTrigger_StayAwhile_Enemy>("WayPointTrigger_StayAwhile_Enemy");
}

void WayPointTrigger_StayAwhile_Enemy::Awake() {
    // `_enemy` is read when the timer fires, not when the method is registered, so the step acts
    // on the unit stored by then.
    RegisterMethod("Continue", [this] { WayPointTrigger_StayAwhile::ContinueStep(*this, _enemy.get(), 0); });
}

bool WayPointTrigger_StayAwhile_Enemy::OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) {
    auto* enemy = sender ? sender->GetComponent<Wexlo::AIBehaviorAgent>() : nullptr;
    Assert::Be(enemy != nullptr, "way point {0}: a stay needs a behaviour agent", name());
    _enemy = enemy;
    enemy->StateMech().SetNextState(AI_STATE::RandomIdle, false);
    if (BotMoveAgent* mover = enemy->_botMoveAgent.get()) mover->PauseMove();
    Invoke("Continue", StayTime);
    return true;
}

void WayPointTrigger_StayAwhile_Enemy::Serialize(engine::Fields& f) { f.Field("StayTime", StayTime); }
