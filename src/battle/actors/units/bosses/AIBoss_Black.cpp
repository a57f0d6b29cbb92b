/*
 * Passes the boss's first death on to the other enemies through BossAgent's shared kill routine.
 */
#include "battle/actors/units/bosses/AIBoss_Black.h"

#include "battle/actors/units/bosses/BossAgent.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_AIBoss_Black = engine::ComponentRegistry::Register<AIBoss_Black>("AIBoss_Black");
}  // namespace

void AIBoss_Black::OnDie(bool isSuicide) {
    // Read ahead of the base call, so the base's own death handling cannot change the answer.
    const bool first = !DeathDone();
    BotAgent::OnDie(isSuicide);
    if (first) MakeAllBotsDie();
}

void AIBoss_Black::MakeAllBotsDie() {
    BossAgent::KillEveryOtherEnemyOutsideChallenge();
}
