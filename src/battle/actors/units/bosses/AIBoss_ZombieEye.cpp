/*
 * Fits the shared boss to this unit by adding the boss skill cycle after the base timers and by
 * using the common animation-end handling and the announcing death sequence.
 */
#include "battle/actors/units/bosses/AIBoss_ZombieEye.h"

#include "battle/actors/bases/ActionController.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_AIBoss_ZombieEye =
    engine::ComponentRegistry::Register<AIBoss_ZombieEye>("AIBoss_ZombieEye");
}  // namespace

void AIBoss_ZombieEye::Awake() {
    _groupId = Wexlo::GROUP_ID::Enemy;
    BossAgent::Awake();
}

void AIBoss_ZombieEye::InitEventTimers() {
    BossAgent::InitEventTimers();
    InitBossSkillTimers(*this);
}

void AIBoss_ZombieEye::OnAniOver() {
    OwnAniOver();
}

void AIBoss_ZombieEye::OnDie(bool isSuicide) {
    DieAnnouncing(isSuicide);
}
