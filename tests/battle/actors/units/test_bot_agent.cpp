// The soldier agent: its side and place among the living at birth, props, the shooting-pose
// limit, timers by weapon kind, its part of dying and the ends of its route.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleFixture.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/PVEGameEvents.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "data/records/ActorRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"

namespace {

using battletest::BattleTest;

// Soldiers made here share one `config` object and one `data` record, so a test fills both before
// it calls Soldier(), which passes them on. Soldier() stops short of OnBorn(): tests that need a
// born soldier call it themselves, while the route and aiming tests work on an unborn one.
class BotAgentTest : public BattleTest {
protected:
    // A soldier with a waiting tree, a gun of `gunType` (0: none) and the given AI row.
    battletest::Character<BotAgent> Soldier(SPawnType kind = SPawnType::Assault, int gunType = 0) {
        // The parts are added in the builder callback, and the code below depends on that:
        // `_weaponManager` is used a few lines on although nothing here assigns it.
        auto c = MakeCharacter<BotAgent>("Soldier", Wexlo::GROUP_ID::Enemy, [&](engine::SceneObject* o) {
            auto* tree = o->AddComponent<engine::BehaviorTree>();
            tree->startWhenEnabled = false;
            // One very long Wait keeps the tree busy without giving orders, so the state changes a
            // test sees come from its own calls and from timers.
            tree->Load({{"root", {{"task", "Wait"}, {"fields", {{"waitTime", 1000}}}}}});
            o->AddComponent<engine::Animator>();
            o->AddComponent<AniAgent>();
            o->AddComponent<PVEWeaponManager>();
            engine::SceneObject::Create("Shadow", o);
            engine::SceneObject::Create("Head", o);
            engine::SceneObject::Create("Back", o);
        });
        // Both props hang on these two objects. They are set by hand before OnBorn(), and the
        // co-op test counts the children of the same objects.
        c.pawn->_head = c.obj->transform().Find("Head")->gameObject();
        c.pawn->_back = c.obj->transform().Find("Back")->gameObject();
        c.pawn->Type(kind);
        if (gunType != 0) {
            auto* gun = engine::SceneObject::Create("Gun")->AddComponent<HWeapon>();
            // The kind is set before the gun is handed over, so the manager never receives a gun
            // of an unset kind.
            gun->_type = gunType;
            c.agent->_weaponManager->AddWeapon(gun);
        }
        c.agent->_botAIConfig = &config;
        c.pawn->InitWithData(data);
        return c;
    }

    Wexlo::BotAIConfig config;
    // 100 hit points, so HPChange(-100) takes exactly all of them.
    std::shared_ptr<ActorData> data = Record(100);
};

TEST_F(BotAgentTest, BirthSetsTheSideJoinsTheLivingAndLeavesThemAtDeath) {
    // Soldier() passes Enemy for this one too, yet it ends up among the FriendlyForces: the spawn
    // kind decides the side, not the group given at creation.
    auto informer = Soldier(SPawnType::Informer);
    informer.agent->OnBorn();
    EXPECT_EQ(informer.agent->_groupId, Wexlo::GROUP_ID::FriendlyForces);
    auto soldier = Soldier();
    soldier.agent->OnBorn();
    soldier.agent->OnBorn();  // listed once
    EXPECT_EQ(soldier.agent->_groupId, Wexlo::GROUP_ID::Enemy);
    // Held by reference, so the count after the death reads the current list and not a copy from
    // before it.
    auto& alive = Pawn::AlivedPawns();
    EXPECT_EQ(std::count(alive.begin(), alive.end(), soldier.pawn), 1);

    // The points go first and the agent's own part of dying follows. After both, the pawn is off
    // the list, the shadow is hidden and the tree is disabled.
    soldier.pawn->HPChange(-100);
    soldier.agent->OnDie(false);
    EXPECT_EQ(std::count(alive.begin(), alive.end(), soldier.pawn), 0);
    EXPECT_FALSE(soldier.obj->transform().Find("Shadow")->gameObject()->activeSelf());
    EXPECT_FALSE(soldier.agent->TreeOfGroup(0)->enabled());
}

TEST_F(BotAgentTest, TheGunFallsWithTheDeadSoldier) {
    auto c = Soldier(SPawnType::Assault, static_cast<int>(WeaponType::Rifle));
    c.agent->OnBorn();
    c.pawn->HPChange(-100);
    c.agent->OnDie(false);
    // Soldier() puts no Rigidbody on the gun, so finding one here shows that it was added in the
    // course of the death.
    EXPECT_NE(c.agent->MasterWeapon()->gameObject()->GetComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(BotAgentTest, CoopPropsUseThePartTemplatesOnHeadAndBack) {
    // The number in the record picks the template: 5 leads to "PVE/GVEProp/Part_5". It has to be
    // registered before OnBorn(), and one template serves both places.
    engine::Templates::Register("PVE/GVEProp/Part_5", {{"name", "Part_5"}});
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::GVE;
    data->head = 5;
    data->back = 5;
    auto c = Soldier();
    c.agent->OnBorn();
    auto* head = c.obj->transform().Find("Head");
    auto* back = c.obj->transform().Find("Back");
    ASSERT_EQ(head->childCount(), 1);
    ASSERT_EQ(back->childCount(), 1);
    // The name is searched and not compared whole, so an instance may carry more than the
    // template's name.
    EXPECT_NE(head->GetChild(0)->gameObject()->name().find("Part_5"), std::string::npos);
    EXPECT_NE(back->GetChild(0)->gameObject()->name().find("Part_5"), std::string::npos);
    // The head's copy is enlarged to 1.1 while the back's keeps scale 1, although both come from
    // the same template.
    EXPECT_FLOAT_EQ(head->GetChild(0)->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(back->GetChild(0)->localScale().x, 1);
}

TEST_F(BotAgentTest, ARandomShootingPoseAtMostEveryThirtySeconds) {
    auto c = Soldier();
    c.agent->OnBorn();
    // Moves the clock past the thirty-second limit, so the first Firing may already change the
    // pose even if the last change counts as time 0. The stored time is then about 31.
    engine::Engine::RunSeconds(31);
    c.agent->OnTaskEnter(AI_STATE::Firing);
    const float first = c.agent->changeAttackPosTime;
    EXPECT_GT(first, 30);
    EXPECT_TRUE(c.agent->AniAgent()->needUpdateRotation);
    // Five seconds later the clock stands near 36, well inside the thirty seconds after the first
    // change, so the second Firing must leave the stored time alone.
    engine::Engine::RunSeconds(5);
    c.agent->OnTaskEnter(AI_STATE::Firing);
    EXPECT_FLOAT_EQ(c.agent->changeAttackPosTime, first);
    // The rotation update is switched on by entering Firing and off by leaving it, so the two
    // calls have to stay paired.
    c.agent->OnTaskQuit(AI_STATE::Firing);
    EXPECT_FALSE(c.agent->AniAgent()->needUpdateRotation);
}

TEST_F(BotAgentTest, AMachineGunnerNeverSeeksANewPosition) {
    config.fSeekAttackBunkerInterval = 1;
    config.fCycleUseSkillInterval = 1;
    auto gunner = Soldier(SPawnType::Assault, static_cast<int>(WeaponType::MachineGun));
    // The rifleman is the control: same row, same frames, different gun. Without him, a timer that
    // never ran for anyone would pass as the gunner's restraint.
    auto rifleman = Soldier(SPawnType::Assault, static_cast<int>(WeaponType::Rifle));
    gunner.agent->OnBorn();
    rifleman.agent->OnBorn();
    EXPECT_TRUE(gunner.agent->IsMachineGun());
    EXPECT_TRUE(rifleman.agent->IsAssaultGun());
    bool gunnerSought = false, riflemanSought = false;
    for (int i = 0; i < 24; ++i) {
        engine::Engine::RunFrames(1);
        // Sampled after each frame and gathered with |=, so a trigger that shows for a single
        // frame is not missed.
        gunnerSought |= gunner.agent->Timer(HAIEventFlag::CycleAssault)->isWillTrigger();
        riflemanSought |= rifleman.agent->Timer(HAIEventFlag::CycleAssault)->isWillTrigger();
    }
    EXPECT_FALSE(gunnerSought);
    EXPECT_TRUE(riflemanSought);
}

TEST_F(BotAgentTest, AimingAtThePlayerFollowsTheScopeAndReachesTheGun) {
    auto player = MakeCharacter<battletest::NotingPlayer>("Player", Wexlo::GROUP_ID::LocalPlayer,
                                                         [](engine::SceneObject* o) { o->AddComponent<PVEWeaponManager>(); });
    auto* scope = engine::SceneObject::Create("Scope")->AddComponent<HWeapon>();
    player.agent->_weaponManager->AddWeapon(scope);
    auto* low = engine::SceneObject::Create("Aim1");
    auto* high = engine::SceneObject::Create("Aim2");
    // The two points differ only in height, so the y of the gun's aim point tells which one was
    // taken.
    low->transform().setPosition({0, 1, 0});
    high->transform().setPosition({0, 2, 0});
    player.pawn->_FalcrestAimingPoint1 = low;
    player.pawn->_FalcrestAimingPoint2 = high;

    auto c = Soldier(SPawnType::Assault, static_cast<int>(WeaponType::Rifle));
    HWeapon* gun = c.agent->MasterWeapon();
    // The target comes first, because the aim point is worked out from the target's pawn when
    // aiming starts.
    c.agent->SetTarget(player.pawn);
    c.agent->OnStartAim();
    EXPECT_EQ(gun->GetBotAimPoint(), engine::Vector3(0, 1, 0));  // scope closed
    scope->_isAiming = true;
    c.agent->OnStartAim();
    // The upper point lies at 2 and the aim 0.01 below it, which gives 1.99. The tolerance is far
    // smaller than that offset, so aiming at the point itself would fail.
    EXPECT_NEAR(gun->GetBotAimPoint().y, 1.99f, 1e-5);  // through the scope, a little lower
}

TEST_F(BotAgentTest, AtTheEndOfBattleTheLivingStopASecondLater) {
    auto c = Soldier();
    c.agent->OnBorn();
    engine::BehaviorTree* tree = c.agent->TreeOfGroup(0);
    ASSERT_TRUE(tree->enabled());
    PVEGameEvents::NotifyGameEnd(nullptr, nullptr);
    // The checks at 0.75 s and 1.25 s enclose the one-second delay from both sides.
    engine::Engine::RunSeconds(0.75);
    EXPECT_TRUE(tree->enabled());
    engine::Engine::RunSeconds(0.5);
    EXPECT_FALSE(tree->enabled());
}

TEST_F(BotAgentTest, RouteEndsByTheAfterArrivalText) {
    struct Case {
        const char* after;
        // None is a marker here and means that the state must stay what it was before the call.
        AI_STATE at;          // state right after the end
        float aimAfter;       // seconds until it aims; < 0 never
        bool logged;
    };
    // "3_2" idles for 2 s and then aims. "3" has no delay and "3_x" an unreadable one: both aim at
    // once and leave a log line. "2" only idles, and "7" changes nothing and logs nothing.
    for (const Case& k : {Case{"2", AI_STATE::Idle, -1, false}, Case{"3_2", AI_STATE::Idle, 2, false},
                          Case{"3", AI_STATE::Idle, 0, true}, Case{"3_x", AI_STATE::Idle, 0, true},
                          Case{"7", AI_STATE::None, -1, false}}) {
        config.fAfterArrival = k.after;
        // So long that whatever it times falls outside the few seconds of a case.
        config.fAimingDelay = 100;
        auto c = Soldier();
        // Cleared after the soldier is built, so neither an earlier case nor the setup can supply
        // the line searched for below.
        engine::Log::ClearLines();
        const AI_STATE before = c.agent->StateMech().CurrentState();
        c.agent->OnPathMoveEnd();
        EXPECT_EQ(c.agent->StateMech().CurrentState(), k.at == AI_STATE::None ? before : k.at) << k.after;
        const auto& lines = engine::Log::Lines();
        const bool logged = std::any_of(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.find("fAfterArrival") != std::string::npos; });
        EXPECT_EQ(logged, k.logged) << k.after;
        if (k.aimAfter > 0) {
            // For "3_2" this stops at 1.75 s, just before the aim is due. The next run adds 2.25 s
            // and ends at 4 s, well after it.
            engine::Engine::RunSeconds(k.aimAfter - 0.25);
            EXPECT_NE(c.agent->StateMech().CurrentState(), AI_STATE::Aim) << k.after;
        }
        // A negative `aimAfter` counts as 0, so the cases that never aim still get a quarter of a
        // second in which a wrong aim would show.
        engine::Engine::RunSeconds(std::max(k.aimAfter, 0.0f) + 0.25);
        EXPECT_EQ(c.agent->StateMech().CurrentState() == AI_STATE::Aim, k.aimAfter >= 0) << k.after;
        // The next case rewrites the shared row, so this soldier is put out of action first.
        c.obj->SetActive(false);
    }
}

}  // namespace
