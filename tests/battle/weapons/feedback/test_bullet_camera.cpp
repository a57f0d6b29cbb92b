// The final-kill bullet camera in a loaded stage: the objective manager's camera win sends the rig
// from the player's muzzle to the victim while the world stands still, the impact slows the world,
// puts the victim into its death pose and hands the stage back; the close-up view ends it.
#include <cmath>
#include <vector>

#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/scripting/objects/BombPawnCtrl.h"
#include "battle/scripting/vehicles/PickupAINum.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/StageFixture.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/feedback/BulletFlyEffect_CameraMovePhase.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "resources/PoolUtils.h"

namespace {

constexpr int kTag_BulletCamera = 9;

class BulletCameraTest : public stagetest::StageTest {
protected:
    // One objective: kill one unit of tag 9, the stage's win.
    std::string extraConfig() const override {
        return "INSERT INTO LevelResult (id, level_id, \"desc\", type, param1, param2, ctype) VALUES "
               "(1, 100199, 'a', 13, 9, 1, 1);";
    }
    int stageId() const override { return 100199; }
    void SetUp() override {
        StageTest::SetUp();
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::SinglePVE;
        LoadStage();
        level = PVELevelManager::Instance();
        ASSERT_NE(level, nullptr);
        // The last wave has left the spawner.
        engine::SceneObject::Create("Spawner")->AddComponent<TaskLevel>()->isAllWaveFinish = true;
        player = Wexlo::ActorManager::Instance().LocalPlayer();
        ASSERT_NE(player, nullptr);
        Frames(0.5f);
        PVEWeaponManager* holder = player->AIAgent()->_weaponManager.get();
        ASSERT_NE(holder, nullptr);
        if (!holder->MasterWeapon()) {  // the player's own set-up arms it once it exists
            holder->Init(player, &player->transform());
            holder->CreateWeapon(1001);
            Frames(0.25f);
        }
        weapon = holder->MasterWeapon();
        ASSERT_NE(weapon, nullptr);
        ASSERT_TRUE(weapon->_port);
        EventDispatcher::RegEvent("Battle_Win_Event", engine::Handler::Of(this, &BulletCameraTest::OnVerdict));
    }
    void TearDown() override {
        EventDispatcher::UnRegEvent("Battle_Win_Event", engine::Handler::Of(this, &BulletCameraTest::OnVerdict));
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::NONE;
        engine::Time::setTimeScale(1);
        StageTest::TearDown();
    }

    // A soldier 30 m ahead of the muzzle.
    template <class Body = ActionController>
    Body* MakeVictim(bool deathAnimation) {
        auto* obj = engine::SceneObject::Create("Victim");
        obj->transform().setPosition(Muzzle() + engine::Vector3(0, 0, 30));
        obj->SetActive(false);
        auto* agent = obj->AddComponent<BotAgent>();
        agent->_groupId = Wexlo::GROUP_ID::Enemy;
        agent->_hasDeadAni = deathAnimation;
        auto* pawn = obj->AddComponent<Body>();
        obj->SetActive(true);
        auto data = std::make_shared<ActorData>();
        data->hp(100);
        data->tag = kTag_BulletCamera;
        data->heatBeHit = data->chestBeHit = 1;
        pawn->InitWithData(data);
        return pawn;
    }
    // The player's last shot: the weapon's hit on the victim, a lethal head shot.
    void Kill(ActionController* victim) {
        const engine::Vector3 at = victim->gameObject()->transform().position();
        weapon->_hitPoint = at;
        weapon->finalpawn = victim;
        victim->OnHit(player, 1000, at, engine::Vector3(0, 0, 1), Wexlo::BodyType::Head, nullptr, false);
        ASSERT_FALSE(victim->IsAlived());
    }
    engine::Vector3 Muzzle() const { return weapon->_port->transform().position(); }
    static BulletFlyEffect_CameraMovePhase* Rig() {
        auto* obj = engine::SceneObject::Find("BulletCamera_Phase(Clone)");
        return obj ? obj->GetComponent<BulletFlyEffect_CameraMovePhase>() : nullptr;
    }
    static int Count(const std::string& text) {
        int n = 0;
        for (const auto& l : engine::Trace::Captured()) n += l.find(text) != std::string::npos;
        return n;
    }
    // Frames until the predicate holds, at most `seconds` of real time; false when it never did.
    // Each frame notes a new time scale.
    template <class Pred>
    bool RunUntil(Pred pred, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.125f); ++i) {
            if (pred()) return true;
            engine::Engine::Frame();
            if (scales.empty() || scales.back() != engine::Time::timeScale()) scales.push_back(engine::Time::timeScale());
        }
        return pred();
    }
    MaybeOptions OnVerdict(bool, const MaybeOptions&) {
        verdicts.push_back(engine::Time::time());
        return std::nullopt;
    }

    std::vector<float> scales;    // the time scales seen, in order
    std::vector<float> verdicts;  // game times of "Battle_Win_Event"
    PVELevelManager* level = nullptr;
    ActionController* player = nullptr;
    HWeapon* weapon = nullptr;
};

TEST_F(BulletCameraTest, TheFinalKillFliesToTheVictimSlowsTheWorldAndHandsTheStageOver) {
    auto* victim = MakeVictim(true);
    // The victim leaves its death to the camera when its close-up rule holds, which reads this flag.
    TaskManager::Instance().IsNeedClose_Up = true;
    Kill(victim);
    RunUntil([] { return false; }, 0.125f);  // the objective manager's check: a camera win
    BulletFlyEffect_CameraMovePhase* rig = Rig();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(scales, std::vector<float>{0});
    EXPECT_TRUE(level->IsBulletFlyTime());
    EXPECT_FALSE(player->gameObject()->activeSelf());  // the player's character hides for the flight
    EXPECT_LT(engine::Distance(rig->transform().position(), Muzzle()), 1.0f);
    EXPECT_FLOAT_EQ(rig->MostSpeed, 30);                  // the whole flight in one second at top speed
    EXPECT_FLOAT_EQ(rig->FirstChangeSpeedDistance, 1);    // 10 m of 300, rescaled to 30 m
    EXPECT_EQ(Count("Battle_Win_Event"), 0);

    // Ten seconds of the application paused mid-flight leave the rig where it was.
    Frames(0.5f);
    const engine::Vector3 before = rig->transform().position();
    EXPECT_GT(before.z, Muzzle().z);
    engine::Engine::Pause(true);
    Frames(10);
    engine::Engine::Pause(false);
    engine::Engine::Frame();
    EXPECT_NEAR(rig->transform().position().z, before.z + 0.125f, 1e-4f) << "one frame's step at 1 m/s, no more";
    EXPECT_TRUE(rig->isMove);

    // The world stands still while the rig flies on real time.
    ASSERT_TRUE(RunUntil([&] { return !rig->isMove; }, 10));
    EXPECT_LT(engine::Distance(rig->transform().position(), victim->gameObject()->transform().position()), 6.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_FALSE(level->IsBulletFlyTime());
    auto* agent = dynamic_cast<BotAgent*>(victim->AIAgent());
    EXPECT_EQ(agent->StateMech().CurrentState(), AI_STATE::HeadDead);
    ASSERT_TRUE(rig->Effect);
    EXPECT_TRUE(rig->Effect->activeSelf());
    EXPECT_FALSE(rig->BulletGameObj->activeSelf());

    // Half a second of game time at 0.3 later the world runs again; the win's verdict is handed over
    // 1.4 s of game time after it came.
    ASSERT_TRUE(RunUntil([] { return Count("hand-over: EndGame(true)") == 1; }, 5));
    EXPECT_EQ(scales, (std::vector<float>{0, 0.3f, 1}));
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_NEAR(engine::Time::time() - verdicts[0], 1.4f, 0.15f);
    EXPECT_EQ(Count("report sent to StageEndService"), 1);

    // The impact settled the camera on the victim; a second verdict is absorbed by the stage's end.
    EventDispatcher::SendEvent("Battle_Win_Event", Options{true});
    Frames(2);
    EXPECT_EQ(Count("hand-over: EndGame(true)"), 2);
    EXPECT_EQ(Count("report sent to StageEndService"), 1);
}

TEST_F(BulletCameraTest, EveryImpactEndsTheBulletFlyTime) {
    struct Case {
        const char* name;
        bool explodes, gone;
    };
    for (const Case& c : {Case{"explosive victim", true, false}, Case{"victim already gone", false, true}}) {
        SCOPED_TRACE(c.name);
        Pawn* victim = c.explodes ? static_cast<Pawn*>(MakeVictim<BombPawnCtrl>(false)) : MakeVictim(false);
        weapon->_hitPoint = victim->gameObject()->transform().position();
        weapon->finalpawn = victim;
        bool ended = false;
        weapon->GenerateBulletFlyAnimationEffect(weapon->HitPoint(), [&] { ended = true; });
        auto* rig = Rig();
        ASSERT_NE(rig, nullptr);
        EXPECT_TRUE(level->IsBulletFlyTime());
        if (c.gone) engine::SceneObject::Destroy(victim->gameObject());
        ASSERT_TRUE(RunUntil([&] { return !rig->isMove; }, 10));
        EXPECT_TRUE(ended);
        EXPECT_FALSE(level->IsBulletFlyTime());
        EXPECT_EQ(rig->ExplodeEffect->activeSelf(), c.explodes);
        EXPECT_EQ(rig->Effect->activeSelf(), !c.explodes);
        engine::SceneObject::Destroy(rig->gameObject());
        engine::Engine::Frame();
    }
}

TEST_F(BulletCameraTest, ARigTheEffectPoolHandsOutAgainFliesAsANewOne) {
    auto* victim = MakeVictim(false);
    weapon->_hitPoint = victim->gameObject()->transform().position();
    weapon->finalpawn = victim;
    int ended = 0;
    weapon->GenerateBulletFlyAnimationEffect(weapon->HitPoint(), [&] { ++ended; });
    BulletFlyEffect_CameraMovePhase* rig = Rig();
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !rig->isMove; }, 10));
    PoolUtils::DespawnAll();  // the loading page, on leaving the battle
    engine::Time::setTimeScale(1);

    player->gameObject()->SetActive(true);
    weapon->GenerateBulletFlyAnimationEffect(weapon->HitPoint(), [&] { ++ended; });
    ASSERT_EQ(Rig(), rig) << "the same rig, not woken again";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(rig->FirstChangeSpeedDistance, 1);
    EXPECT_TRUE(rig->IsCSpeed);
    EXPECT_FALSE(rig->Effect->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return !rig->isMove; }, 10));
    EXPECT_EQ(ended, 2);
}

TEST_F(BulletCameraTest, TheWinPlaysTheCameraOnlyForTheLastNeededKillOfAnOrdinaryRound) {
    using Mode = GlobalMiscData::GameMode;
    struct Case {
        const char* name;
        bool closeUp, lastKill, wavesDone;
        Mode mode;
        WeaponBulletType round;
        bool bombTarget;
        bool camera;
    };
    const Case cases[] = {
        {"the last wave's last kill", true, true, true, Mode::SinglePVE, WeaponBulletType::None, false, true},
        {"waves still to come", true, true, false, Mode::SinglePVE, WeaponBulletType::None, false, false},
        {"waves to come, many targets", true, true, false, Mode::MultipleHit, WeaponBulletType::None, false, true},
        {"waves to come, the raid", true, true, false, Mode::RewardMode, WeaponBulletType::None, false, true},
        {"an armour-piercing round", true, true, true, Mode::SinglePVE, WeaponBulletType::ArmorPiercing, false, false},
        {"no close-up wanted", false, true, true, Mode::SinglePVE, WeaponBulletType::None, false, false},
        {"no kill of the player's", true, false, true, Mode::SinglePVE, WeaponBulletType::None, false, false},
        {"aiming at a bomb", false, false, false, Mode::SinglePVE, WeaponBulletType::None, true, true},
    };
    auto* victim = MakeVictim(false);
    auto* bomb = MakeVictim<BombPawnCtrl>(false);
    auto& tm = TaskManager::Instance();
    Wexlo::AIAgent* agent = player->AIAgent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tm.IsNeedClose_Up = c.closeUp;
        agent->DieTarget(c.lastKill ? victim : nullptr);
        agent->Target(c.bombTarget ? bomb : nullptr);
        TaskLevel::Instance()->isAllWaveFinish = c.wavesDone;
        GlobalMiscData::Instance()._gameMode = c.mode;
        weapon->_WeaponBulletType = c.round;
        EXPECT_EQ(tm.CameraWinWeapon(), c.camera ? weapon : nullptr);
    }
    // The last kill a pick-up's crew member (the pick-up counts its crew): a plain win.
    tm.IsNeedClose_Up = true;
    agent->DieTarget(victim);
    agent->Target(nullptr);
    TaskLevel::Instance()->isAllWaveFinish = true;
    GlobalMiscData::Instance()._gameMode = Mode::SinglePVE;
    weapon->_WeaponBulletType = WeaponBulletType::None;
    ASSERT_EQ(tm.CameraWinWeapon(), weapon);
    auto* pickup = engine::SceneObject::Create("Pickup");
    victim->transform().SetParent(&pickup->transform());
    pickup->AddComponent<PickupAINum>();
    EXPECT_EQ(tm.CameraWinWeapon(), nullptr);
}

}  // namespace
