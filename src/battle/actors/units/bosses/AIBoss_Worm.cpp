/*
 * Specialises the shared boss with diving, surfacing and a breakable head. Entering Dive or
 * CameOut plays a clip with the birth effect, while states it does not handle go on to BossAgent.
 * Breaking the head sets a flag that GetRandomSkillID reads, so rocket skills drop out of the draw
 * from then on. Skill timers, animation ends and the death sequence come from BossAgent's shared
 * helpers.
 */
#include "battle/actors/units/bosses/AIBoss_Worm.h"

#include "battle/actors/units/bosses/BossSceneLookup.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/scripting/skills/SkillType.h"
#include "battle/stage/ActorData.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_AIBoss_Worm = engine::ComponentRegistry::Register<AIBoss_Worm>("AIBoss_Worm");
constexpr float kFade_AIBoss_Worm = 0.1f;
// Looked up from the boss's own transform, so the string must match the model's hierarchy exactly.
// If a bone is renamed, BrokenLimb still drops the rockets but finds no hit zone to break.
constexpr const char* kHeadNode =
    "Dummy001/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1/Bone001/Bone002/Bone003/Bone004/Bone005/"
    "Bone006/Bone007/Bone008/Bone009/Bone010/head_node02";
}  // namespace

void AIBoss_Worm::Awake() {
    _groupId = Wexlo::GROUP_ID::Enemy;
    BossAgent::Awake();
}

void AIBoss_Worm::InitEventTimers() {
    BossAgent::InitEventTimers();
    InitBossSkillTimers(*this);
}

void AIBoss_Worm::OnAniOver() {
    OwnAniOver();
}

void AIBoss_Worm::OnDie(bool isSuicide) {
    DieAnnouncing(isSuicide);
}

void AIBoss_Worm::OnTaskEnter(AI_STATE state) {
    ::AniAgent* ani = AniAgent();
    switch (state) {
        case AI_STATE::Idle:
            if (ani)
                ani->CrossFade(engine::Random::value() < 0.5f ? "Base.Idle.Default" : "Base.Idle.Idle01",
                               kFade_AIBoss_Worm);
            break;
        case AI_STATE::Dive:
            if (ani) ani->CrossFade("Base.Dive.Default", kFade_AIBoss_Worm);
            PlayBornEffect();
            break;
        case AI_STATE::CameOut:
            if (ani) ani->CrossFade("Base.Born.Default", kFade_AIBoss_Worm);
            PlayBornEffect();
            break;
        default: BossAgent::OnTaskEnter(state); break;
    }
}

void AIBoss_Worm::CurrBossAttackPoint(AIAttackPosition* point) {
    // The member is updated even when no tree is running or the tree lacks the variable. A null
    // point also clears the variable, so the tree does not keep an old position.
    currAttackPoint = point;
    engine::BehaviorTree* tree = CurBt();
    bosses::SetObjectIfPresent(tree, "BossAttackPos", point ? point->gameObject() : nullptr);
}

void AIBoss_Worm::BrokenLimb() {
    if (hasBroken) return;
    // Set before the zone's OnBroken, so a call that comes back here from the zone returns at
    // once.
    hasBroken = true;
    engine::Trace::Line("battle", "boss " + gameObject()->name() + " head broken");
    engine::Transform* node = transform().Find(kHeadNode);
    auto* zone = node ? node->gameObject()->GetComponent<Wexlo::HitTriggerAgent>() : nullptr;
    if (zone) zone->OnBroken(node->position());
}

int AIBoss_Worm::GetRandomSkillID() {
    // The list is a member rebuilt on each call, so an early return of -1 leaves it empty, not
    // stale.
    CanUseSkill.clear();
    ActionController* owner = AcOwner();
    PVEWeaponManager* wm = _weaponManager.get();
    if (!owner || !owner->ConfigData() || !wm) return -1;
    for (const auto& skill : *owner->ConfigData()->skills) {
        if (!skill || !wm->CanUseSkillById(skill->skillId)) continue;
        if (hasBroken && skill->skillType == static_cast<int>(SkillType::RPG)) continue;
        CanUseSkill.push_back(skill);
    }
    int total = 0;
    for (const auto& skill : CanUseSkill) total += skill->SkillWeight;
    // Weights are relative to the skills still in the list. With weights 20, 30 and a rocket skill
    // of 50 the total is 100; once the head is broken it is 50, and the other two keep their 20 to
    // 30 ratio. A total of 0 skips the random draw and passes 0.
    return PickSkillByWeight(CanUseSkill, total > 0 ? engine::Random::Range(0, total) : 0);
}
