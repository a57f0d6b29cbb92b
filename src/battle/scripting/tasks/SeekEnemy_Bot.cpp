/*
 * Makes a unit target the local player and reports the result after a set time. PlayerSeek holds
 * the shared part: Start makes the choice once, and the tasks' OnUpdate methods only wait and turn
 * _isFindTarget into a status. The soldier and boss versions differ in when they look at their
 * events.
 */
#include "battle/scripting/tasks/SeekEnemy_Bot.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayer.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace Wexlo {
namespace {
const bool registered_SeekEnemy_Bot =
    engine::TaskRegistry::Register<SeekEnemy_Bot>("Wexlo.SeekEnemy_Bot") &&
    engine::TaskRegistry::Register<SeekEnemyOnlySetPawn_Bot>("Wexlo.SeekEnemyOnlySetPawn_Bot") &&
    engine::TaskRegistry::Register<SeekEnemy_Boss>("Wexlo.SeekEnemy_Boss");

using engine::TaskStatus;
}  // namespace

void PlayerSeek::Serialize(engine::Fields& f) {
    f.Field("duraion", duraion);
    f.Field("shootPlayerOnly", shootPlayerOnly);
    f.Field("targetTags", targetTags);
    f.Field("hitChance", hitChance);
}

// The unit looks past the player only if shootPlayerOnly is off, the draw is within its chance and
// the player is not run by an AIPlayer agent. With a chance of 0.3, a draw of 0.2 passes him over
// and 0.6 targets him.
void PlayerSeek::Start(AIBehaviorAgent* agent, bool onlySetPawn) {
    ActionController* owner = agent ? agent->AcOwner() : nullptr;
    if (!owner) return;
    hitChance = owner->ConfigData() ? owner->ConfigData()->atkLansChance : 0;
    float r = engine::Random::value();
    ActionController* player = ActorManager::Instance().LocalPlayer();
    bool playerIsPlayer = player && dynamic_cast<AIPlayer*>(player->AIAgent());
    if (!shootPlayerOnly && r <= hitChance && !playerIsPlayer) return;
    // With no player in the stage there is nothing to find.
    if (player) {
        if (onlySetPawn) agent->SetTargetOnlySetPawn(player);
        else agent->SetTarget(player);
        _isFindTarget = true;
    }
    _startTime = engine::Time::time();
}

bool PlayerSeek::TimeIsOver() const { return engine::Time::time() - _startTime >= duraion; }

// Both bases have a Serialize of their own, and neither calls the other, so each is called by
// name.
void SeekEnemy_Bot::Serialize(engine::Fields& f) {
    HCanInterruptAction::Serialize(f);
    PlayerSeek::Serialize(f);
}

// Events are looked at only once the time is over; until then the task keeps running whatever
// happens.
TaskStatus SeekEnemy_Bot::OnUpdate() {
    if (!TimeIsOver()) return TaskStatus::Running;
    return CheckEventCondition() || !_isFindTarget ? TaskStatus::Failure : TaskStatus::Success;
}

void SeekEnemy_Boss::Serialize(engine::Fields& f) {
    HCanInterruptAction_Boss::Serialize(f);
    PlayerSeek::Serialize(f);
}

// Events are tested on every update, ahead of the clock, so a boss can break off before the time
// is over.
TaskStatus SeekEnemy_Boss::OnUpdate() {
    if (CheckBossEventCondition() || CheckEventCondition()) return TaskStatus::Failure;
    if (!TimeIsOver()) return TaskStatus::Running;
    return _isFindTarget ? TaskStatus::Success : TaskStatus::Failure;
}

}  // namespace Wexlo
