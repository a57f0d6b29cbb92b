/*
 * Moves the boss through three phases as its health falls. Update waits for the phase's limit,
 * then calls PlayStageShow once a frame until it reports the end, and ChangeBehavior swaps the
 * trees. The shooting phases share one entry routine that arms the grenade timer and hands over
 * the bunkers; phase 3 hands over the route instead, and reaching its end calls Boom. Scene
 * objects are looked up by name beforehand, so a tree is offered whatever those lookups found,
 * null included.
 */
#include "battle/actors/units/bosses/AIBoss_Killer.h"

#include <nlohmann/json.hpp>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HEventTimer.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/actors/units/bosses/BossSceneLookup.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/TaskManager.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

// An entry that lacks a key keeps the struct's default, so a missing duration means a show of 0
// seconds.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StageShowInfo, audioClip, stageShowDuration)

namespace {
const bool registered = engine::ComponentRegistry::Register<AIBoss_Killer>("AIBoss_Killer");

}  // namespace

void AIBoss_Killer::Serialize(engine::Fields& f) {
    BotAgent::Serialize(f);
    f.Field("stageShowInfos", stageShowInfos);
    f.Field("throwGrenadeTime", throwGrenadeTime);
    f.Field("useGrenadeCycle", useGrenadeCycle);
    f.Field("p2HPRate", p2HPRate);
    f.Field("p3HPRate", p3HPRate);
    f.Field("playerBunkerName01", playerBunkerName01);
    f.Field("playerBunkerName02", playerBunkerName02);
}

void AIBoss_Killer::OnEnable() {
    BotAgent::OnEnable();
    if (!_found) FindSceneObjects();
}

void AIBoss_Killer::FindSceneObjects() {
    // Set even when nothing is found: it records the attempt, not success.
    _found = true;
    playerBunker01 = bosses::FindNamed(playerBunkerName01);
    playerBunker02 = bosses::FindNamed(playerBunkerName02);
    ActionController* owner = AcOwner();
    const ActorData* data = owner ? owner->ConfigData().get() : nullptr;
    // The route's name comes from the bot's table row, reached through owner, record and id; a gap
    // in that chain leaves the route null.
    const auto* row = data ? Wexlo::DAO<Wexlo::BotBase>::GetById(data->dbid) : nullptr;
    routeObject = row ? bosses::FindNamed(row->szRoute) : nullptr;
}

void AIBoss_Killer::OnBorn() {
    // The record arrives after the object is first enabled, and with it the route's name.
    if (!routeObject) FindSceneObjects();
    BotAgent::OnBorn();
    if (_botAIConfig) ScheduleTimer(HAIEventFlag::CycleAssault, 0, _botAIConfig->fSeekAttackBunkerInterval, true);
    _currentBehaviorType = BehaviorType::Phase1;
}

void AIBoss_Killer::Update() {
    AIBehaviorAgent::Update();
    ActionController* owner = AcOwner();
    if (!owner || !owner->IsAlived() || _currentBehaviorType == BehaviorType::Phase3) return;
    const bool first = _currentBehaviorType == BehaviorType::Phase1;
    // The left side is tested first, so the show advances only in frames with health under the
    // limit: 0.49 of the maximum leaves phase 1 at the default rate, exactly 0.5 does not.
    if (bosses::HealthRate(owner) < (first ? p2HPRate : p3HPRate) && PlayStageShow())
        ChangeBehavior(first ? BehaviorType::Phase2 : BehaviorType::Phase3);
}

void AIBoss_Killer::ShowStep(PlayShowState next) {
    playShowState = next;
    // Each step stamps its start, but only the Update step measures from it.
    showStageStartTime = engine::Time::time();
}

bool AIBoss_Killer::PlayStageShow() {
    switch (playShowState) {
        case PlayShowState::None: {
            // The old tree is stopped before the turn, otherwise it could go on steering the boss
            // during the show.
            if (engine::BehaviorTree* tree = CurBt()) {
                engine::BehaviorManager::DisableBehavior(tree, true);
                tree->setEnabled(false);
            }
            ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
            engine::Vector3 to = local ? local->transform().position() - transform().position() : engine::Vector3(0);
            // Without a player, or with one on the same spot, there is no direction to look in;
            // the present rotation is kept and the turn ends at the next check.
            rotation = engine::Distance(to, engine::Vector3(0)) > 0 ? engine::LookRotation(to) : transform().rotation();
            engine::Trace::Line("battle", "boss " + gameObject()->name() + " show " +
                                              std::to_string(static_cast<int>(_currentBehaviorType) + 1));
            ShowStep(PlayShowState::RotateTowards);
            return false;
        }
        case PlayShowState::RotateTowards:
            // A 90 degree turn at 5 degrees a frame takes 18 frames; the check after it finds less
            // than 0.5 left and moves on.
            if (engine::Angle(transform().rotation(), rotation) < rotationEpsilon) ShowStep(PlayShowState::PlayAnim);
            else transform().setRotation(engine::RotateTowards(transform().rotation(), rotation, maxLookAtRotationDelta));
            return false;
        case PlayShowState::PlayAnim: {
            // The phase being left picks the entry; with no such entry the wait is 0 seconds.
            const size_t i = static_cast<size_t>(_currentBehaviorType);
            showDuration = i < stageShowInfos.size() ? stageShowInfos[i].stageShowDuration : 0;
            ShowStep(PlayShowState::Update);
            return false;
        }
        case PlayShowState::Update:
            if (engine::Time::time() - showStageStartTime >= showDuration) ShowStep(PlayShowState::StopAnim);
            return false;
        case PlayShowState::StopAnim:
            // Back to None so the next phase change plays the show from its beginning.
            ShowStep(PlayShowState::None);
            if (BotMoveAgent* move = _botMoveAgent.get()) move->EnableNavMesh();
            return true;
    }
    return false;
}

bool AIBoss_Killer::ChangeBehavior(BehaviorType phase) {
    if (phase == _currentBehaviorType) return true;
    ActionController* owner = AcOwner();
    if (!owner || !owner->IsAlived()) return false;
    if (engine::BehaviorTree* tree = CurBt()) {
        engine::BehaviorManager::DisableBehavior(tree, true);
        tree->setEnabled(false);
    }
    OnChangeBehavior();
    engine::Trace::Line("battle", "boss " + gameObject()->name() + " phase " + std::to_string(static_cast<int>(phase) + 1));
    switch (phase) {
        case BehaviorType::Phase1: Change2Phase1(); break;
        case BehaviorType::Phase2: Change2Phase2(); break;
        case BehaviorType::Phase3: Change2Phase3(); break;
    }
    return false;
}

void AIBoss_Killer::EnterShootingPhase(BehaviorType phase) {
    if (HEventTimer* t = Timer(HAIEventFlag::CycleUseSkill)) {
        t->Enable(true);
        t->ScheduleAfterDelay(0, throwGrenadeTime, false, nullptr);
    }
    if (HEventTimer* t = Timer(HAIEventFlag::PlayerCrouching)) t->Enable(false);
    engine::BehaviorTree* tree = TreeOfGroup(static_cast<int>(phase));
    if (tree) {
        tree->setEnabled(true);
        engine::BehaviorManager::RestartBehavior(tree);
        tree->EnableBehavior();
        bosses::SetObjectIfPresent(tree, "PlayerBunker1", playerBunker01.get());
        bosses::SetObjectIfPresent(tree, "PlayerBunker2", playerBunker02.get());
    }
    // Remembered just for phase 2. A tree without the variable leaves the reference null, and then
    // UseSkillByType raises no flag and IsThrowPoison answers false.
    if (phase == BehaviorType::Phase2)
        _isThrowPoison = tree && tree->variables().Has("IsThrowPoison") ? tree : nullptr;
    _currentBehaviorType = phase;
    CurBt(tree);
}

void AIBoss_Killer::Change2Phase3() {
    // The grenade timer armed by the shooting phases would otherwise stay enabled along the route.
    for (HAIEventFlag off : {HAIEventFlag::CycleUseSkill, HAIEventFlag::PlayerCrouching})
        if (HEventTimer* t = Timer(off)) t->Enable(false);
    engine::BehaviorTree* tree = TreeOfGroup(2);
    if (tree) {
        tree->setEnabled(true);
        engine::BehaviorManager::RestartBehavior(tree);
        tree->EnableBehavior();
        bosses::SetObjectIfPresent(tree, "Route", routeObject.get());
    }
    _currentBehaviorType = BehaviorType::Phase3;
    CurBt(tree);
}

float AIBoss_Killer::UseSkillByType(SkillType type, engine::SceneObject* target) {
    if (_currentBehaviorType == BehaviorType::Phase2 && type == SkillType::Grenade) {
        ++throwGrenadeCount;
        // With a cycle of 3, grenade 6 gives 6 / 2 = 3 and 3 % 3 = 0, so it is marked, as is 12;
        // grenade 4 gives 2 and is not. Testing for a positive cycle first avoids a division by
        // zero.
        if (throwGrenadeCount % 2 == 0 && useGrenadeCycle > 0 && (throwGrenadeCount / 2) % useGrenadeCycle == 0)
            if (engine::BehaviorTree* tree = _isThrowPoison.get()) {
                tree->SetVariable("IsThrowPoison", true);
                engine::Trace::Line("battle", "boss " + gameObject()->name() + " poison grenade " +
                                                  std::to_string(throwGrenadeCount));
            }
    }
    return BotAgent::UseSkillByType(type, target);
}

bool AIBoss_Killer::IsThrowPoison() const {
    const engine::BehaviorTree* tree = _isThrowPoison.get();
    return tree && tree->GetVariable<bool>("IsThrowPoison");
}

void AIBoss_Killer::OnPathMoveEnd() {
    Boom();
}

void AIBoss_Killer::Boom() {
    // The level-end check is held off just while killSelf runs, then set to true whatever it was
    // before.
    TaskManager::enableCheckLevelEnd = false;
    if (ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer()) local->killSelf();
    TaskManager::enableCheckLevelEnd = true;
}
