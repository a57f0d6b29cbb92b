// The behaviour agent: birth with and without a born animation, its trees, the event timers armed
// by its cycles and by the player's events; hits by zone, hurt reactions and a death that runs once;
// attack positions chosen, reserved and released on the test level.
#include <gtest/gtest.h>

#include "armory/WeaponData.h"
#include "battle/interface/PanelFixture.h"
#include "battle/BattleFixture.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HAIConfigHelper.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "engine/navigation/NavMeshAgent.h"
#include "battle/actors/companions/RagdollAgent.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/UIAgent.h"
#include "battle/scripting/waypoints/AIAttackPosition.h"
#include "battle/scripting/waypoints/SpawnPoint.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/DropDataManager.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/TaskManager.h"
#include "battle/scripting/waypoints/CoverPoint.h"
#include "battle/scripting/waypoints/JumpPoint.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/guns/Laser.h"
#include "battle/weapons/guns/Weapon_Snipe.h"
#include "engine/media/LineRenderer.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/records/ActorRecords.h"
#include "data/records/StageRecords.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "resources/PoolUtils.h"
#include "engine/device/Paths.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using battletest::BattleTest;
using Agent_AiBehaviorAgent = Wexlo::AIBehaviorAgent;
using F_AiBehaviorAgent = HAIEventFlag;

// Base fixture for the behaviour agent. Soldier gives a pawn with 100 hit points and one behaviour
// tree but leaves OnBorn to the test, since birth is what picks between the born animation and
// starting the tree.
class BehaviorAgentTest : public BattleTest {
protected:
    battletest::Character<Agent_AiBehaviorAgent> Soldier(bool bornAnim) {
        auto c = MakeCharacter<Agent_AiBehaviorAgent>(
            "Soldier", Wexlo::GROUP_ID::Enemy, [](engine::SceneObject* o) {
                auto* tree = o->AddComponent<engine::BehaviorTree>();
                // The tree must not start by itself, or tests could not tell whether the agent
                // started it. Its single Wait task of 1000 keeps it running for longer than the
                // tests last.
                tree->startWhenEnabled = false;
                tree->Load({{"root", {{"task", "Wait"}, {"fields", {{"waitTime", 1000}}}}}});
            });
        auto data = Record(100);
        data->needBornAnim(bornAnim);
        c.pawn->InitWithData(data);
        return c;
    }
    static bool On(const Agent_AiBehaviorAgent* a, F_AiBehaviorAgent flag) {
        // A flag whose timer does not exist counts as off, so tests can ask about flags that were
        // never armed.
        return a->Timer(flag) && a->Timer(flag)->IsTrigger();
    }
};

TEST_F(BehaviorAgentTest, ABornAnimationHoldsTheTreeUntilItEnds) {
    auto c = Soldier(true);
    engine::BehaviorTree* zero = c.agent->TreeOfGroup(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->state(), engine::BehaviorTree::State::Inactive);
    c.agent->OnBorn();
    // Two frames pass to show that the Born state holds on its own and that no tree becomes
    // current before the animation ends.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::Born);
    EXPECT_EQ(c.agent->CurBt(), nullptr);
    // The end of the animation is reported by hand. It makes group 0 the current tree, starts it
    // and moves the state on to Idle.
    c.agent->OnAniOver();
    EXPECT_EQ(c.agent->CurBt(), zero);
    EXPECT_EQ(zero->state(), engine::BehaviorTree::State::Running);
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::Idle);
    c.agent->OnAniOver();  // no longer Born and a tree runs: nothing
    // Disabling stops the tree altogether, back to Inactive rather than Paused, and enabling
    // starts the same tree again.
    c.agent->DisableAI();
    EXPECT_EQ(zero->state(), engine::BehaviorTree::State::Inactive);
    c.agent->EnableAI();
    EXPECT_EQ(zero->state(), engine::BehaviorTree::State::Running);
}

TEST_F(BehaviorAgentTest, TheBornEffectHangsOnTheUnitForTheBornTime) {
    // The prefab has to be in the effect pool before OnBorn asks for it. It is loaded from a Test
    // path while the agent names an Effects path; what the two share is the last part, born_flash,
    // which also names the clone.
    engine::Templates::Register("Test/born_flash", {{"name", "born_flash"}});
    PoolUtils::GetPool(EPoolType::Effect)
        ->CreatePrefabPool(std::make_shared<engine::PrefabPool>(engine::Templates::Load("Test/born_flash")));
    auto c = Soldier(true);
    // The effect lives as long as BornAnimTime, here 1 second, so a run of 1.125 seconds ends just
    // after it was handed back.
    c.pawn->ConfigData()->BornAnimTime = 1;
    c.agent->_bornEffect = "Effects/born_flash";
    c.agent->OnBorn();
    engine::Transform* effect = c.obj->transform().Find("born_flash(Clone)");
    ASSERT_NE(effect, nullptr);
    engine::Engine::RunSeconds(1.125);
    EXPECT_FALSE(effect->gameObject()->activeSelf());  // back in the pool
}

TEST_F(BehaviorAgentTest, WithoutABornAnimationGroupZeroStartsAtBirth) {
    auto c = Soldier(false);
    c.agent->OnBorn();
    ASSERT_NE(c.agent->CurBt(), nullptr);
    EXPECT_EQ(c.agent->CurBt()->state(), engine::BehaviorTree::State::Running);
}

TEST_F(BehaviorAgentTest, CyclesFireEveryTenAndFifteenSeconds) {
    auto c = Soldier(false);
    // The skill type and the helper's config are in place before OnBorn, which sets the cycles
    // going. The config is a local reached through a plain pointer, so it has to outlive the
    // frames run below.
    c.agent->_curSkillType = SkillType::Grenade;
    Wexlo::BotAIConfig config;
    auto helper = std::make_shared<HAIConfigHelper>();
    helper->aiConfig = &config;
    c.agent->_aiHelper = helper;
    c.agent->OnBorn();
    // The clock is read at 9.5, 10.5 and 15.5 seconds, half a second to either side of a cycle's
    // end, so that frame rounding cannot decide the result.
    engine::Engine::RunSeconds(9.5);
    EXPECT_FALSE(On(c.agent, F_AiBehaviorAgent::ActiveThrowGrenade));
    engine::Engine::RunSeconds(1);
    EXPECT_TRUE(On(c.agent, F_AiBehaviorAgent::ActiveThrowGrenade));  // the 10 s cycle
    EXPECT_FALSE(On(c.agent, F_AiBehaviorAgent::ActiveAssault));
    engine::Engine::RunSeconds(5);
    EXPECT_TRUE(On(c.agent, F_AiBehaviorAgent::ActiveAssault));  // the 15 s cycle
}

// One row of the event test: the events are sent in order to a fresh soldier, then the flags in
// `on` must be triggered and those in `off` must not be.
struct EventCase {
    const char* name;
    std::vector<PlayerEvent> events;
    std::vector<F_AiBehaviorAgent> on;
    std::vector<F_AiBehaviorAgent> off;
};

TEST_F(BehaviorAgentTest, PlayerEventsArmTheirTimers) {
    // Later events can undo earlier ones: AimingEnd clears AvoidAim, and Stand clears
    // PlayerCrouching. The health flags build up: InHealth2 leaves flags 1 and 2 on and 3 off, and
    // InHealth0 leaves all three off.
    const std::vector<EventCase> cases = {
        {"aiming",
         {PlayerEvent::AimingStart},
         {F_AiBehaviorAgent::AvoidAim},
         {F_AiBehaviorAgent::AvoidShooting}},
        {"aiming ended",
         {PlayerEvent::AimingStart, PlayerEvent::AimingEnd},
         {},
         {F_AiBehaviorAgent::AvoidAim}},
        {"shooting",
         {PlayerEvent::StartShootting, PlayerEvent::ShootingSound},
         {F_AiBehaviorAgent::AvoidShooting, F_AiBehaviorAgent::PlayerAttack},
         {}},
        {"grenade and rocket",
         {PlayerEvent::ThrowGrenade, PlayerEvent::LaunchRocket},
         {F_AiBehaviorAgent::AvoidGrenade, F_AiBehaviorAgent::AvoidRocket},
         {}},
        {"crouch then stand",
         {PlayerEvent::Crouch, PlayerEvent::Stand},
         {},
         {F_AiBehaviorAgent::PlayerCrouching}},
        {"health 2 after 3",
         {PlayerEvent::InHealth3, PlayerEvent::InHealth2},
         {F_AiBehaviorAgent::InHealth1, F_AiBehaviorAgent::InHealth2},
         {F_AiBehaviorAgent::InHealth3}},
        {"health 0",
         {PlayerEvent::InHealth3, PlayerEvent::InHealth0},
         {},
         {F_AiBehaviorAgent::InHealth1, F_AiBehaviorAgent::InHealth2, F_AiBehaviorAgent::InHealth3}},
        {"lansquenet order then end",
         {PlayerEvent::OrderLansquenetAttack, PlayerEvent::EndLansquenetAttack},
         {F_AiBehaviorAgent::EndLansquenetAttack},
         {F_AiBehaviorAgent::OrderLansquenetAttack}},
        {"warning", {PlayerEvent::TrigerWarning}, {F_AiBehaviorAgent::PlayerTrigerWarning}, {}},
        {"weapon change does nothing",
         {PlayerEvent::StartChangeWeapon},
         {},
         {F_AiBehaviorAgent::AvoidAim, F_AiBehaviorAgent::AvoidShooting}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A new soldier for each row keeps the timers armed by one case out of the next.
        auto c = Soldier(false);
        c.agent->OnBorn();
        for (auto e : k.events) c.agent->OnPlayerEvent(nullptr, e);
        // The timers get one frame to run out. No reaction time is configured by this test, so
        // that is enough; with a configured delay the flag would come up later.
        engine::Engine::RunFrames(1);
        for (auto f : k.on) EXPECT_TRUE(On(c.agent, f)) << static_cast<int>(f);
        for (auto f : k.off) EXPECT_FALSE(On(c.agent, f)) << static_cast<int>(f);
    }
}

TEST_F(BehaviorAgentTest, AnAvoidFlagPassesOnlyItsChanceAndWaitsItsReaction) {
    auto c = Soldier(false);
    Wexlo::BotAIConfig config;
    config.fAvoidAimingReactionTime = 1.5f;
    config.fAvoidAimingProbability = 0;  // never passes
    // The agent keeps a pointer to this config, so the probability changed further down takes
    // effect without assigning it again.
    c.agent->_botAIConfig = &config;
    c.agent->OnBorn();
    c.agent->OnPlayerEvent(nullptr, PlayerEvent::AimingStart);
    // At 1 second the reaction time of 1.5 has not passed, so the check is false because the timer
    // is not up yet. At 2 seconds the timer is up and the check fails on the draw instead.
    engine::Engine::RunSeconds(1);
    EXPECT_FALSE(c.agent->CheckEventIsTrigger(F_AiBehaviorAgent::AvoidAim));
    engine::Engine::RunSeconds(1);
    EXPECT_TRUE(On(c.agent, F_AiBehaviorAgent::AvoidAim));
    EXPECT_FALSE(c.agent->CheckEventIsTrigger(F_AiBehaviorAgent::AvoidAim));
    EXPECT_FALSE(On(c.agent, F_AiBehaviorAgent::AvoidAim));  // the failed draw reset it
    config.fAvoidAimingProbability = 1;
    // The failed draw reset the timer, so the event has to be sent again, and another 1.5 seconds
    // must pass, before the flag can be seen.
    c.agent->OnPlayerEvent(nullptr, PlayerEvent::AimingStart);
    engine::Engine::RunSeconds(2);
    EXPECT_TRUE(c.agent->CheckEventIsTrigger(F_AiBehaviorAgent::AvoidAim));
    EXPECT_TRUE(c.agent->CheckEventIsTrigger(F_AiBehaviorAgent::AvoidAim));  // not reset by a pass
    EXPECT_FLOAT_EQ(c.agent->GetReactionTime(F_AiBehaviorAgent::AvoidAim), 1.5f);
    // A flag without a reaction setting gives 0 rather than the delay of some other flag.
    EXPECT_FLOAT_EQ(c.agent->GetReactionTime(F_AiBehaviorAgent::Idle), 0);
}

// --- hits, damage and death ---

// Stands in for the level's spawner: notes every unit it is told died.
class SpawnerRecorder : public TaskLevel {
public:
    // The call is recorded and not passed on to TaskLevel, so the list shows exactly how often,
    // and for which units, the level was told.
    void OnAIDead(engine::SceneObject* unit) override { dead.push_back(unit); }
    std::vector<engine::SceneObject*> dead;
};

// Fixture for hits and deaths. It sets up the parties a death reports to, namely the battle UI, a
// recording level and a listener for OnUnitDead, plus a player to shoot with. Target builds the
// victim and Shoot sends a hit straight to its agent.
class BehaviorAgentHitTest : public BehaviorAgentTest {
protected:
    void SetUp() override {
        BehaviorAgentTest::SetUp();
        ui = engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();
        spawner = engine::SceneObject::Create("Level")->AddComponent<SpawnerRecorder>();
        EventDispatcher::RegEvent("OnUnitDead", onUnitDead);
        player = MakeCharacter<battletest::NotingPlayer>("Player", Wexlo::GROUP_ID::LocalPlayer);
        player.pawn->InitWithData(Record(100));
        // The panel prefab must be registered before a test calls Target, which names it as the
        // panel of the unit's UIAgent.
        paneltest::RegisterPanel();
    }
    // A soldier of 100 hit points that doubles head shots; `bones` gives it a ragdoll.
    battletest::Character<Agent_AiBehaviorAgent> Target(bool bones = false, bool deathAnimation = true) {
        auto c = MakeCharacter<Agent_AiBehaviorAgent>(
            "Soldier", Wexlo::GROUP_ID::Enemy, [&](engine::SceneObject* o) {
                auto* tree = o->AddComponent<engine::BehaviorTree>();
                tree->startWhenEnabled = false;
                tree->Load({{"root", {{"task", "Wait"}, {"fields", {{"waitTime", 1000}}}}}});
                o->AddComponent<engine::NavMeshAgent>();
                o->AddComponent<BotMoveAgent>()->SetMoveSpeed(2);
                o->AddComponent<UIAgent>()->panelPrefab = paneltest::kPanel;
                // Without bones the unit gets no rigid body, chest collider or RagdollAgent, so
                // most tests run without a ragdoll.
                if (!bones) return;
                // The nested calls build the chain Bip01, Pelvis, Spine, Spine1 under the unit.
                // The agent is added after the bones so that it can find the chest, whose body the
                // ragdoll test reads back.
                auto* chest = engine::SceneObject::Create(
                    "Bip01 Spine1",
                    engine::SceneObject::Create(
                        "Bip01 Spine", engine::SceneObject::Create("Bip01 Pelvis",
                                                                   engine::SceneObject::Create("Bip01", o))));
                chest->AddComponent<engine::Rigidbody>();
                chest->AddComponent<engine::BoxCollider>();
                o->AddComponent<RagdollAgent>();
            });
        c.agent->_hasDeadAni = deathAnimation;
        c.pawn->Type(SPawnType::Assault);  // keeps the zone's death state
        // These factors make the expected numbers easy to follow: head damage counts double, limb
        // damage 0.6 times and chest damage as it is. DropRate 1 and drop id 77 give the drop that
        // the death test looks for.
        auto data = Record(100);
        data->heatBeHit = 2;
        data->limbBeHit = 0.6f;
        data->chestBeHit = 1;
        data->DropRate = 1;
        data->killDropId = 77;
        c.pawn->InitWithData(data);
        // The order matters: the pawn gets its data, then the UI agent is initialised for that
        // pawn, and the unit is born last.
        c.obj->GetComponent<UIAgent>()->Init(c.pawn);
        c.agent->OnBorn();
        return c;
    }
    static void Shoot(Pawn* attacker, battletest::Character<Agent_AiBehaviorAgent>& victim, float damage,
                      Wexlo::BodyType zone, bool lockBlood = false) {
        // The hit goes directly to the agent with no collider or bullet involved, so the zone and
        // the raw damage are exactly what the test states.
        victim.agent->OnHit(attacker, damage, {}, {0, 0, 1}, zone, nullptr, false, StrikeType::None, 0, lockBlood);
    }

    void TearDown() override {
        // The handler captures this fixture, so it must be taken off the bus before the fixture
        // goes away, or a later death would call into a destroyed object.
        EventDispatcher::UnRegEvent("OnUnitDead", onUnitDead);
        BehaviorAgentTest::TearDown();
    }

    PVEUIManager* ui = nullptr;
    SpawnerRecorder* spawner = nullptr;
    std::vector<Pawn*> deadEvents;
    EventDispatcher::OnEvent onUnitDead{[this](bool, const MaybeOptions& o) {
        // An event without arguments is noted as a null pawn, so it shows up as a wrong entry in
        // the comparison instead of being lost.
        deadEvents.push_back(o && !o->empty() ? std::any_cast<Pawn*>((*o)[0]) : nullptr);
        return MaybeOptions{};
    }};
    battletest::Character<battletest::NotingPlayer> player;
};

TEST_F(BehaviorAgentHitTest, ZonesWeightTheDamage) {
    auto c = Target();
    Shoot(player.pawn, c, 30, Wexlo::BodyType::Head);
    // The head factor doubles 30 to 60, which leaves 40 of 100.
    EXPECT_FLOAT_EQ(c.pawn->HitPoint().Value(), 40);
    auto other = MakeCharacter<Agent_AiBehaviorAgent>("Other", Wexlo::GROUP_ID::Enemy);
    // The attacker's own damage of 10 is weighted by the limb factor 0.6, so 6 points go and 34
    // remain.
    Shoot(other.pawn, c, 10, Wexlo::BodyType::Limb);  // 6 from a soldier
    EXPECT_FLOAT_EQ(c.pawn->HitPoint().Value(), 34);
    EXPECT_TRUE(c.agent->WarningTriger);

    auto car = Target();
    car.pawn->Type(SPawnType::Car);  // the player's rounds do not harm it, but it still flinches
    Shoot(player.pawn, car, 30, Wexlo::BodyType::Chest);
    EXPECT_FLOAT_EQ(car.pawn->HitPoint().Value(), 100);
    EXPECT_EQ(car.agent->StateMech().CurrentState(), AI_STATE::BodyBeHit);
}

TEST_F(BehaviorAgentHitTest, DeathRunsOnceALife) {
    auto c = Target();
    // The panel is held by Ref because it is destroyed during the death; a Ref then tests false,
    // where a plain pointer would dangle.
    engine::Ref<engine::SceneObject> panel = c.obj->GetComponent<UIAgent>()->Panel();
    ASSERT_TRUE(panel);
    // The kill count belongs to a singleton and may already hold kills from other tests, so the
    // test compares the difference.
    const int killsBefore = PVEGameManager::Instance().DataManager().KillCount();
    Shoot(player.pawn, c, 60, Wexlo::BodyType::Head);  // 120: lethal
    ASSERT_FALSE(c.pawn->IsAlived());
    EXPECT_TRUE(c.agent->IsHeadshot());
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::HeadDead);
    EXPECT_TRUE(c.agent->StateMech().LockState);
    // The unit is now hit while dead and then killed through its pawn. Neither may add a second
    // event, kill, drop or call to the level.
    Shoot(player.pawn, c, 60, Wexlo::BodyType::Chest);  // on the dead unit
    c.pawn->killSelf();                                 // the pawn's own death again
    EXPECT_EQ(deadEvents, std::vector<Pawn*>{c.pawn});
    EXPECT_EQ(PVEGameManager::Instance().DataManager().KillCount(), killsBefore + 1);
    EXPECT_EQ(DropDataManager::Instance().DropIds(), std::vector<int>{77});
    EXPECT_EQ(spawner->dead, std::vector<engine::SceneObject*>{c.obj});
    EXPECT_FALSE(panel && panel->activeSelf());  // hidden with everything, and destroyed

    engine::Engine::RunSeconds(3 + 13.5 + 0.5);  // the disappear time, then the destroy animation
    EXPECT_FALSE(c.obj->activeSelf());
    // Once the unit is gone its pawn must also have left the list of living pawns, which would
    // otherwise still offer it to others.
    for (auto& p : Pawn::AlivedPawns()) EXPECT_NE(p.get(), c.pawn);

    c.agent->Reborn();  // a revived unit dies again
    // Death left the state machine locked, so besides Reborn the test opens the lock and restores
    // the health from 0 to 100. The chest shot of 200 then kills again, and every count goes from
    // 1 to 2.
    c.agent->StateMech().LockState = false;
    c.pawn->HPChange(100);
    Shoot(player.pawn, c, 200, Wexlo::BodyType::Chest);
    EXPECT_EQ(deadEvents.size(), 2u);
    EXPECT_EQ(spawner->dead.size(), 2u);
}

// An objective that is always met, so the kill camera may take the last kill.
class MetTask : public Task {
public:
    bool IsComplete() override { return true; }
};

// A weapon holding an owned-weapon record, as the player's weapons do.
class OwnedWeapon : public HWeapon {
public:
    // Puts the record into the weapon's _detail from outside, which the bomber needs for its
    // shotgun to have a chosen round type.
    void Owned(std::shared_ptr<WeaponData> detail) { _detail = std::move(detail); }
};

TEST_F(BehaviorAgentHitTest, AHurtMarksmanHidesItsLaserAndShowsItAgainWhenItAimsOnceMore) {
    auto soldier = Target();
    auto* holder = soldier.obj->AddComponent<PVEWeaponManager>();
    // The manager is added after the character was built, so the agent is handed it directly.
    soldier.agent->_weaponManager = holder;
    auto* rifle = engine::SceneObject::Create("Rifle")->AddComponent<Weapon_Snipe>();
    engine::SceneObject* beam = engine::SceneObject::Create("laser", rifle->gameObject());
    beam->AddComponent<engine::LineRenderer>();
    rifle->laser = beam->AddComponent<Laser>();
    holder->AddWeapon(rifle);
    // The first weapon added becomes the master weapon without a further call; the rifle must hold
    // that place for the agent to reach its laser.
    ASSERT_EQ(holder->MasterWeapon(), rifle);
    rifle->setLaserRayVisible(true);
    soldier.agent->StateMech().SetNextState(AI_STATE::Aim, true);
    // The hurt reaction interrupts Aim, and the agent returns to the interrupted state when it is
    // over. The laser has to follow both steps, or the marksman would aim on without a visible
    // beam.
    soldier.agent->ShowHurtState("Body");
    EXPECT_FALSE(beam->activeSelf());
    engine::Engine::RunFrames(8);  // the hurt pose's half second and more
    EXPECT_EQ(soldier.agent->StateMech().CurrentState(), AI_STATE::Aim);
    EXPECT_TRUE(beam->activeSelf());
}

TEST_F(BehaviorAgentHitTest, AUnitWithoutADeathAnimationFallsAsARagdoll) {
    // An owned shotgun fires bomb rounds unless the player chose otherwise.
    auto bomber = MakeCharacter<battletest::NotingPlayer>(
        "Bomber", Wexlo::GROUP_ID::LocalPlayer, [](engine::SceneObject* o) { o->AddComponent<PVEWeaponManager>(); });
    bomber.pawn->InitWithData(Record(100));
    auto* shotgun = engine::SceneObject::Create("Shotgun")->AddComponent<OwnedWeapon>();
    auto owned = std::make_shared<WeaponData>();
    owned->type = static_cast<int>(WeaponType::Shotgun);
    shotgun->Owned(owned);
    bomber.agent->_weaponManager->AddWeapon(shotgun);
    // A precondition for the rows with a bomb round: the record was given just its type, and the
    // bomb must follow from that as the default.
    ASSERT_EQ(owned->_BulletType(), static_cast<int>(BulletType::Bomb));

    using Mode = GlobalMiscData::GameMode;
    struct Case {
        const char* name;
        bool deathAnimation;
        bool closeUp;  // the stage's last needed kill, shown by the kill camera
        bool bombRound;
        Mode mode;
        bool loose;
        bool locked;  // unlocked: the kill camera plays the death
    };
    // Two things are decided separately. The ragdoll falls if there is no death animation and the
    // kill camera does not take over. The state is locked unless the camera plays the death, and a
    // bomb round takes the kill away from the camera in both modes.
    const Case cases[] = {
        {"ragdoll", false, false, false, Mode::SinglePVE, true, true},
        {"death animation", true, false, false, Mode::SinglePVE, false, true},
        {"close-up kill", false, true, false, Mode::SinglePVE, false, false},
        {"close-up, a bomb round in the main mode", false, true, true, Mode::SinglePVE, true, true},
        // Elsewhere a bomb round still spares the ragdoll but not the death.
        {"close-up, a bomb round in the raid", false, true, true, Mode::RewardMode, false, true},
    };
    // The game mode is global, so the old value is kept and put back after the loop, and the tasks
    // are cleared, to leave nothing behind for other tests.
    const Mode before = GlobalMiscData::Instance()._gameMode;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GlobalMiscData::Instance()._gameMode = k.mode;
        auto& tm = TaskManager::Instance();
        // Tasks added by an earlier row would still be counted, so each row starts with an empty
        // manager and adds its own met task.
        tm.Clear();
        tm.IsNeedClose_Up = k.closeUp;
        // A close-up needs the kill to be the stage's last: the camera is wanted, all waves are
        // finished and the one task is already complete. Rows without a close-up switch off the
        // first two.
        spawner->isAllWaveFinish = k.closeUp;
        Wexlo::LevelResult row;
        row.type = 1;
        row.ctype = 1;
        tm.AddTask<MetTask>(row);
        auto c = Target(true, k.deathAnimation);
        int told = 0;
        // Counts the agent's own onDied event. It fires during the shot when there is no death
        // animation, and has not fired by then when there is one.
        c.agent->onDied += engine::Event<engine::SceneObject*>::Slot([&](engine::SceneObject*) { ++told; });
        auto* chest = c.obj->GetComponent<RagdollAgent>()->_chestRigidbody.get();
        ASSERT_NE(chest, nullptr);
        // While the unit lives its bones are kinematic and follow the animation; the ragdoll is
        // recognised by the chest being handed to the physics.
        EXPECT_TRUE(chest->isKinematic);
        // The damage of 200 is lethal to a unit of 100, so every row is decided by this single
        // shot. The attacker determines the round type.
        Shoot(k.bombRound ? bomber.pawn : player.pawn, c, 200, Wexlo::BodyType::Chest);
        EXPECT_EQ(!chest->isKinematic, k.loose);
        EXPECT_EQ(told, k.deathAnimation ? 0 : 1);
        EXPECT_EQ(c.agent->StateMech().LockState, k.locked);
    }
    GlobalMiscData::Instance()._gameMode = before;
    TaskManager::Instance().Clear();
}

TEST_F(BehaviorAgentHitTest, LockBloodKeepsASliverOfLife) {
    auto c = Target();
    // The unit is given a new record with 1000 hit points, and the chest factor is set again
    // because it belongs to the record that was replaced.
    auto data = Record(1000);
    data->chestBeHit = 1;
    c.pawn->InitWithData(data);
    // The shot equals the full health and would kill, but lockBlood leaves 11 points and makes the
    // pawn invincible. The following shot of 500, sent without the flag, therefore takes nothing.
    Shoot(player.pawn, c, 1000, Wexlo::BodyType::Chest, true);
    EXPECT_FLOAT_EQ(c.pawn->HitPoint().Value(), 11);
    EXPECT_TRUE(c.pawn->IsInvincible());
    EXPECT_TRUE(deadEvents.empty());
    Shoot(player.pawn, c, 500, Wexlo::BodyType::Chest);
    EXPECT_FLOAT_EQ(c.pawn->HitPoint().Value(), 11);
}

TEST_F(BehaviorAgentHitTest, HeadShotsBelowAThousandShowTheMarkAndAThousandIsAnExecution) {
    int executions = 0;
    // The slot is kept in a variable so that the same one can be removed at the end. It captures a
    // local counter and must not stay on the singleton's event after the test.
    const Task::EventHandler::Slot counter([&](TaskEventData*) { ++executions; });
    TaskManager::Instance().onExecute += counter;
    auto weak = Target();
    // Both shots far exceed the 100 hit points, so both units die; what separates them is the
    // weighted damage, 999 against the limit of 1000.
    Shoot(player.pawn, weak, 499.5f, Wexlo::BodyType::Head);  // 999 weighted
    auto strong = Target();
    Shoot(player.pawn, strong, 500, Wexlo::BodyType::Head);  // 1000 weighted
    EXPECT_EQ(executions, 1);
    TaskManager::Instance().onExecute -= counter;
}

TEST_F(BehaviorAgentHitTest, AHurtWalkerPausesThenWalksOn) {
    auto c = Target();
    auto* move = c.obj->GetComponent<BotMoveAgent>();
    // The unit has to be walking when it is hit, because the reaction returns to the state it
    // interrupted.
    c.agent->StateMech().SetNextState(AI_STATE::Move, false);
    Shoot(player.pawn, c, 10, Wexlo::BodyType::Chest);
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::BodyBeHit);
    // Speed and tree are both halted during the reaction; otherwise the unit would slide on, or
    // its tree would start something new under the hurt pose.
    EXPECT_FLOAT_EQ(move->CurrentMoveSpeed(), 0);
    EXPECT_EQ(c.agent->CurBt()->state(), engine::BehaviorTree::State::Paused);
    Shoot(player.pawn, c, 10, Wexlo::BodyType::Head);  // no second reaction while one plays
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::BodyBeHit);
    // Slightly longer than the half second a hurt lasts by default, after which the state, the
    // speed of 2 set in Target and the tree all come back.
    engine::Engine::RunSeconds(0.625);
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::Move);
    EXPECT_FLOAT_EQ(move->CurrentMoveSpeed(), 2);
    EXPECT_EQ(c.agent->CurBt()->state(), engine::BehaviorTree::State::Running);

    c.agent->_hurtAnimDuration = 3;  // capped at 1.5 s, for later hurts too
    // A head shot now does get its own reaction, since the previous one is over. The unit survives
    // the whole test: 10, 20 and 20 points leave 50.
    Shoot(player.pawn, c, 10, Wexlo::BodyType::Head);
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::HeadBeHit);
    engine::Engine::RunSeconds(1.625);
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::Move);
    // The cap is written back into the field, so the 3 set above is gone for good.
    EXPECT_FLOAT_EQ(c.agent->_hurtAnimDuration, 1.5f);
}

// --- skills and poses ---

TEST_F(BehaviorAgentTest, SkillsAreDrawnByWeight) {
    auto skill = [](int id, int weight) {
        auto s = std::make_shared<EquipSkill>(1, id, 99, 0);
        s->SkillWeight = weight;
        return s;
    };
    const EquipSkillList skills = {skill(1, 1), skill(2, 0), skill(3, 3)};
    // The weights 1, 0 and 3 add up to 4. A draw of 0 falls to skill 1, draws 1 to 3 fall to skill
    // 3, and skill 2 with weight 0 is never reached. A draw of 4 lies past the total and gives -1,
    // as does an empty list.
    const std::vector<std::pair<int, int>> cases = {{0, 1}, {1, 3}, {2, 3}, {3, 3}, {4, -1}};
    for (auto [r, id] : cases) EXPECT_EQ(Agent_AiBehaviorAgent::PickSkillByWeight(skills, r), id) << r;
    EXPECT_EQ(Agent_AiBehaviorAgent::PickSkillByWeight({}, 0), -1);
}

TEST_F(BehaviorAgentTest, AShootingPoseIsKeptThirtySeconds) {
    auto c = Soldier(false);
    engine::Engine::RunSeconds(1);
    EXPECT_TRUE(c.agent->ChooseShootingPose(EHiddenPoseType::Stand_R, true, false));
    const float changed = c.agent->changeTime;
    // At 29 seconds after the change the pose is still held: the call returns false and leaves
    // changeTime alone, so refused calls do not extend the wait. The next run brings it to 30.125
    // seconds and the pose may change.
    engine::Engine::RunSeconds(29);
    EXPECT_FALSE(c.agent->ChooseShootingPose(EHiddenPoseType::None, true, true));
    EXPECT_FLOAT_EQ(c.agent->changeTime, changed);
    engine::Engine::RunSeconds(1.125);
    EXPECT_TRUE(c.agent->ChooseShootingPose(EHiddenPoseType::None, true, true));
}

// --- attack positions on the test level ---

class AttackPositionTest : public BehaviorAgentTest {
public:
    // The members are public because the cases below are plain lambdas that reach the units
    // through a reference to the fixture. The level is loaded and given one frame before its
    // objects are looked up.
    void SetUp() override {
        BehaviorAgentTest::SetUp();
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
        engine::SceneManager::LoadScene("Test_AttackLevel");
        engine::Engine::Frame();
        spawn = Find("Spawn")->GetComponent<SpawnPoint>();
        ASSERT_NE(spawn, nullptr);
        // One set for each level, 0 to 2; the position names carry the level as their first digit.
        ASSERT_EQ(spawn->attackPositionSets.size(), 3u);
        auto p = MakeCharacter<battletest::NotingPlayer>("Player", Wexlo::GROUP_ID::LocalPlayer);
        // The player has to be in the registry, because choosing on the last level compares
        // positions by their distance to the player.
        Wexlo::ActorManager::Instance().RegisterActor(p.pawn, Wexlo::GROUP_ID::LocalPlayer);
        a = Unit();
        b = Unit();
    }
    static engine::SceneObject* Find(const std::string& path) {
        return engine::SceneObject::Find("Test_AttackLevel/" + path);
    }
    static AIAttackPosition* Pos(const std::string& name) {
        return Find("Positions/" + name)->GetComponent<AIAttackPosition>();
    }
    Agent_AiBehaviorAgent* Unit() {
        auto c = Soldier(false);
        // All units get the same spawn point and so compete for the same positions. OnBorn is not
        // called, so no tree runs and moves them on its own.
        c.agent->spawnPos = spawn;
        return c.agent;
    }
    static void Occupy(Agent_AiBehaviorAgent* unit, AIAttackPosition* pos) {
        // The three steps have to come in this order: reserve, start moving, arrive. Starting is
        // refused without a reservation, as a case below shows.
        ASSERT_TRUE(unit->OnWillOccupyBunker(pos));
        ASSERT_TRUE(unit->OnMoveStart(pos));
        unit->OnMoveEnd(pos);
    }
    // For choices where several positions on a level are equally acceptable, the test accepts any
    // of the named ones.
    static bool In(AIAttackPosition* pos, std::initializer_list<const char*> names) {
        for (auto* n : names)
            if (pos == Pos(n)) return true;
        return false;
    }

    SpawnPoint* spawn = nullptr;
    Agent_AiBehaviorAgent* a = nullptr;
    Agent_AiBehaviorAgent* b = nullptr;
};

TEST_F(AttackPositionTest, PositionsAreChosenByLevelReservedOnceAndReleased) {
    struct Case {
        const char* name;
        std::function<void(AttackPositionTest&)> run;
    };
    const std::vector<Case> cases = {
        {"the next level after an occupied one",
         [](AttackPositionTest& t) {
             // After taking a place on level 0 the unit looks one level further, and the choice
             // itself already moves currentLevel to 1, before it has walked there.
             Occupy(t.a, Pos("L0a"));
             EXPECT_EQ(Pos("L0a")->Owner.get(), t.a->AcOwner());
             AIAttackPosition* next = t.a->ChooseSuitableAttackPos(false);
             EXPECT_TRUE(In(next, {"L1a", "L1b"}));
             EXPECT_EQ(t.a->currentLevel, 1);
         }},
        {"a reserved level is skipped",
         [](AttackPositionTest& t) {
             Occupy(t.a, Pos("L0a"));
             // Level 1 has two ordinary positions; one is reserved by the other unit and one is
             // just flagged. With neither free the search goes on to level 2.
             ASSERT_TRUE(t.b->OnWillOccupyBunker(Pos("L1a")));
             Pos("L1b")->WillBeUsed(true);
             EXPECT_TRUE(In(t.a->ChooseSuitableAttackPos(false), {"L2a", "L2b"}));
             EXPECT_EQ(t.a->currentLevel, 2);
         }},
        {"nothing nearer the player on the last level",
         [](AttackPositionTest& t) {
             // The level is set by hand to put the unit on the last one at once. With no level
             // beyond it, the search stays there and accepts just a position nearer the player.
             t.a->currentLevel = 2;
             Occupy(t.a, Pos("L2b"));  // the nearest ordinary position already
             EXPECT_EQ(t.a->ChooseSuitableAttackPos(true), nullptr);
             EXPECT_EQ(t.a->currentLevel, 2);
         }},
        {"a nearer free position on the last level",
         [](AttackPositionTest& t) {
             t.a->currentLevel = 2;
             Occupy(t.a, Pos("L2a"));
             EXPECT_EQ(t.a->ChooseSuitableAttackPos(true), Pos("L2b"));
         }},
        {"retreat goes down a level",
         [](AttackPositionTest& t) {
             t.a->currentLevel = 2;
             // With level 2 and L1a flagged, L1b is the one free position below, so the result
             // does not depend on how the unit chooses among several.
             Pos("L2a")->WillBeUsed(true);
             Pos("L2b")->WillBeUsed(true);
             Pos("L1a")->WillBeUsed(true);
             EXPECT_EQ(t.a->GetRetreatBunker(), Pos("L1b"));
             EXPECT_EQ(t.a->currentLevel, 1);
         }},
        {"no retreat when level 0 is taken",
         [](AttackPositionTest& t) {
             // A fresh unit is on level 0 and has nowhere lower to go, so a full level gives null
             // and leaves the level unchanged instead of dropping below 0.
             Pos("L0a")->WillBeUsed(true);
             Pos("L0b")->WillBeUsed(true);
             EXPECT_EQ(t.a->GetRetreatBunker(), nullptr);
             EXPECT_EQ(t.a->currentLevel, 0);
         }},
        {"grenade cover skips the current level and reserved positions",
         [](AttackPositionTest& t) {
             Pos("L1a")->WillBeUsed(true);
             // From level 0 the search skips L0a and L0b though both are free, then skips the
             // reserved L1a and takes L1b. Repeated from level 1 with that level full, it finds
             // level 2.
             EXPECT_EQ(t.a->GetAvoidGrenadeBunker(), Pos("L1b"));
             EXPECT_EQ(t.a->currentLevel, 1);
             Pos("L1b")->WillBeUsed(true);
             t.a->currentLevel = 1;
             EXPECT_EQ(t.a->GetAvoidGrenadeBunker(), Pos("L2a"));
         }},
        {"a special position is found though reserved, and refused",
         [](AttackPositionTest& t) {
             // Finding and reserving are separate steps: the special position is returned and the
             // level moves to 2, but the reservation is still refused while the other unit holds
             // it.
             ASSERT_TRUE(t.b->OnWillOccupyBunker(Pos("L2special")));
             EXPECT_EQ(t.a->ChooseSpecialPos(), Pos("L2special"));
             EXPECT_EQ(t.a->currentLevel, 2);
             EXPECT_FALSE(t.a->OnWillOccupyBunker(Pos("L2special")));
         }},
        {"the same unit reserves twice, a second unit is refused",
         [](AttackPositionTest& t) {
             EXPECT_TRUE(t.a->OnWillOccupyBunker(Pos("L0b")));
             // Reserving again by the holder succeeds and changes nothing, so an agent may repeat
             // the request while it is on its way.
             EXPECT_TRUE(t.a->OnWillOccupyBunker(Pos("L0b")));
             EXPECT_EQ(Pos("L0b")->WillUsedObj(), t.a->gameObject());
             EXPECT_FALSE(t.b->OnWillOccupyBunker(Pos("L0b")));
             EXPECT_FALSE(t.b->OnMoveStart(Pos("L0a")));  // free, not reserved by anyone
         }},
        {"a new reservation frees the old one, cancel frees both",
         [](AttackPositionTest& t) {
             Occupy(t.a, Pos("L0a"));
             // A unit holds one reservation at a time: taking L1a gives up L0a at once, though the
             // unit is still standing there.
             ASSERT_TRUE(t.a->OnWillOccupyBunker(Pos("L1a")));
             EXPECT_FALSE(Pos("L0a")->WillBeUsed());
             t.a->OnCancelMove();
             EXPECT_FALSE(Pos("L1a")->WillBeUsed());
             EXPECT_EQ(t.a->CurMovBunker(), nullptr);
             EXPECT_TRUE(t.b->OnWillOccupyBunker(Pos("L1a")));
         }},
        {"death releases the held positions",
         [](AttackPositionTest& t) {
             Occupy(t.a, Pos("L0a"));
             // Dying gives back both marks, the one for being used and the one for being reserved;
             // if either stayed, no other unit could take the place again.
             t.a->AcOwner()->killSelf();
             EXPECT_FALSE(Pos("L0a")->Used() || Pos("L0a")->WillBeUsed());
             EXPECT_TRUE(t.b->OnWillOccupyBunker(Pos("L0a")));
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The level is loaded once for all cases, so marks left by the previous one are cleared
        // from every position before new units are made.
        for (auto& set : spawn->attackPositionSets)
            for (auto& obj : set.attackPositions) obj->GetComponent<AIAttackPosition>()->Clear();
        a = Unit();
        b = Unit();
        k.run(*this);
    }
}

TEST_F(AttackPositionTest, TheLevelGivesTheSpawnPointsGroupsAndLastPoints) {
    EXPECT_EQ(a->GetPatrolPoints(), Find("Patrol"));
    EXPECT_EQ(a->GetFleePoints(), Find("Escape"));
    EXPECT_EQ(a->GetAllAttackPoints().size(), 3u);
    EXPECT_EQ(a->GetLastAttackPoint(), engine::Vector3(0, 0, 5));
    Occupy(a, Pos("L1b"));
    EXPECT_EQ(a->GetCurAttackPosPose(), EHiddenPoseType::Stand_R);
    // The hurt state depends on the position as well as on the part hit: a hidden unit in a
    // Stand_R position gets Stand_R_BeHit instead of the general body reaction.
    a->StateMech().SetNextState(AI_STATE::Hiding, false);
    a->ShowHurtState("Body");
    EXPECT_EQ(a->StateMech().CurrentState(), AI_STATE::Stand_R_BeHit);
    auto* cover = Find("Cover")->GetComponent<Wexlo::CoverPoint>();
    ASSERT_NE(cover, nullptr);
    const int i = cover->RandomPointIndex();
    // The index is drawn at random, so the test accepts either of the two points.
    EXPECT_TRUE(i == 0 || i == 1);
    EXPECT_EQ((*cover)[1], engine::Vector3(-1, 0, 12));
    // Index 2 is one past the last point and gives the zero vector instead of reading outside the
    // list.
    EXPECT_EQ((*cover)[2], engine::Vector3(0));
    EXPECT_NE(Find("Jump")->GetComponent<JumpPoint>(), nullptr);
}

}  // namespace
