/*
 * Drives the flying enemy's clips and sounds from its state changes and swaps it for a pooled
 * explosion on death. The state hook does not call the base version, so a state without a case
 * leaves the current clip as it is. Dying runs the base death first, then hides the unit, then
 * spawns the effect.
 */
#include "battle/actors/units/BotAgent_Fly.h"

#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "resources/PoolUtils.h"

namespace {
const bool registered_BotAgent_Fly = engine::ComponentRegistry::Register<BotAgent_Fly>("BotAgent_Fly");
constexpr float kExplosionSeconds = 1.5f;
}

void BotAgent_Fly::Awake() {
    // Set before the base Awake, so whatever runs in there already finds the unit in the Enemy
    // group.
    _groupId = Wexlo::GROUP_ID::Enemy;
    BotAgent::Awake();
}

void BotAgent_Fly::Serialize(engine::Fields& f) {
    BotAgent::Serialize(f);
    f.Field("explodeEffectPrefab", explodeEffectPrefab);
}

void BotAgent_Fly::OnBorn() {
    BotAgent::OnBorn();
    if (BotSndEffect* snd = botSndEffect.get()) snd->PlaySpawnSound();
}

void BotAgent_Fly::OnTaskEnter(AI_STATE state) {
    ::AniAgent* ani = AniAgent();
    BotSndEffect* snd = botSndEffect.get();
    switch (state) {
        case AI_STATE::Idle:
            if (ani) ani->CrossFade("Base.Idle", 0.1f);
            break;
        case AI_STATE::Move:
            if (snd) snd->PlayStep();
            if (ani) ani->CrossFade("Base.Move.Default", 0.1f);
            break;
        case AI_STATE::Dead:
            if (snd) snd->StopStep();
            break;
        case AI_STATE::UseSkill:
            if (ani) ani->CrossFade("Base.UseSkill.Prepare", 0.1f);
            break;
        default: break;
    }
}

void BotAgent_Fly::OnDie(bool isSuicide) {
    BotAgent::OnDie(isSuicide);
    gameObject()->SetActive(false);
    if (explodeEffectPrefab.empty()) return;
    // The explosion is an object of its own, so hiding the unit above does not hide it; it is due
    // back in the Effect pool after 1.5 seconds.
    if (engine::SceneObject* boom = PoolUtils::Spawn(explodeEffectPrefab, transform().position(),
                                                     engine::Quaternion(1, 0, 0, 0), EPoolType::Effect))
        PoolUtils::Despawn(boom, kExplosionSeconds, EPoolType::Effect);
}
