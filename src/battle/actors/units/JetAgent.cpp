/*
 * Sets up and animates an enemy that fights through skills. Its move speed, name bar and skill
 * list all come from the owner's actor data, and a missing owner or data skips those steps. It
 * enters the shared list of living pawns at birth and leaves it on death. After that, OnTaskEnter
 * answers state changes with an animation or a turn towards the target.
 */
#include "battle/actors/units/JetAgent.h"

#include <algorithm>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/HAIConfigHelper.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/interface/UIAgent.h"
#include "battle/stage/ActorData.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_JetAgent = engine::ComponentRegistry::Register<JetAgent>("JetAgent");
}

void JetAgent::Awake() {
    // Set before the base Awake, so the group is already in place when that runs.
    _groupId = Wexlo::GROUP_ID::Enemy;
    AIBehaviorAgent::Awake();
}

void JetAgent::InitBot() {
    AIBehaviorAgent::InitBot();
    _aiHelper = std::make_shared<HAIConfigHelper>();
    _aiHelper->aiConfig = _botAIConfig;
    ActionController* owner = AcOwner();
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    if (BotMoveAgent* move = _botMoveAgent.get(); move && data) move->SetMoveSpeed(data->speed);
}

void JetAgent::OnBorn() {
    ActionController* owner = AcOwner();
    if (owner && _groupId == Wexlo::GROUP_ID::Enemy) {
        auto& alive = Pawn::AlivedPawns();
        // The search keeps a repeated birth from listing the same pawn twice.
        if (std::find(alive.begin(), alive.end(), owner) == alive.end()) alive.push_back(owner);
    }
    AIBehaviorAgent::OnBorn();
    if (UIAgent* bar = owner ? owner->SelfUIAgent() : nullptr)
        if (const ActorData* data = owner->ConfigData().get()) {
            bar->SetBotName(Wexlo::Localization::GetText(data->name), data->level, data->titleColor);
            bar->SetBotIcon(data->headIcon);
        }
    setHidingPostureWhenMoveEnd = false;
}

void JetAgent::InitWeapons() {
    ActionController* owner = AcOwner();
    std::shared_ptr<ActorData> data = owner ? owner->ConfigData() : nullptr;
    PVEWeaponManager* wm = _weaponManager.get();
    if (!data || !wm || !data->skills) return;
    // Copies the list but not the skills: the EquipSkill objects are still shared with the actor
    // data.
    std::vector<std::shared_ptr<EquipSkill>> copy(data->skills->begin(), data->skills->end());
    wm->InitBotSkill(copy, static_cast<int>(data->skillPower));
}

void JetAgent::LeaveAlive() {
    ActionController* owner = AcOwner();
    if (!owner) return;
    auto& alive = Pawn::AlivedPawns();
    alive.erase(std::remove(alive.begin(), alive.end(), owner), alive.end());
}

void JetAgent::OnDie(bool isSuicide) {
    // Leaves the list first, so code run by the base death no longer finds the jet among the
    // living.
    LeaveAlive();
    AIBehaviorAgent::OnDie(isSuicide);
}

void JetAgent::OnTaskEnter(AI_STATE state) {
    ::AniAgent* ani = AniAgent();
    switch (state) {
        case AI_STATE::Idle:
        case AI_STATE::Hiding:
            if (ani) ani->CrossFade("Base.Idle.Default", 0.1f);
            break;
        case AI_STATE::Move:
            if (ani) ani->CrossFade("Base.Move.Default", 0.1f);
            break;
        case AI_STATE::Firing:
            if (ani) ani->CrossFade("Base.Attack.Default", 0.1f);
            break;
        case AI_STATE::Detecting:
        case AI_STATE::Aim:
            if (Pawn* target = Target()) {
                const engine::Vector3 dir = target->transform().position() - transform().position();
                // At zero distance there is no direction to look in, so the jet keeps its
                // rotation.
                if (engine::SqrMagnitude(dir) > 0) transform().setRotation(engine::LookRotation(dir));
            }
            break;
        default: break;
    }
}
