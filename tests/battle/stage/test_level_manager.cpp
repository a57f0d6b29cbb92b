// The battle's time-scale setter and the versus scene's level manager and cover registry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/Bunker.h"
#include "battle/stage/LevelManager.h"
#include "battle/stage/PvpGameRoutine.h"
#include "battle/weapons/PVECameraController.h"
#include "core/EventDispatcher.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

namespace {

using Wexlo::LevelManager;

// Notes every send of the named bus events with their options.
class BusNotes {
public:
    // The loop reads names_ and not the parameter, which has been moved from by then. Objects of
    // this class must stay where they are, because the handlers keep their address.
    explicit BusNotes(std::vector<std::string> names) : names_(std::move(names)) {
        for (const auto& n : names_) EventDispatcher::RegEvent(n, engine::Handler::Of(this, &BusNotes::On));
    }
    // Unregisters the same names, so no handler points at a listener that went out of scope at the
    // end of a test.
    ~BusNotes() {
        for (const auto& n : names_) EventDispatcher::UnRegEvent(n, engine::Handler::Of(this, &BusNotes::On));
    }
    // A send without options is kept as an empty list, so the size of sends still counts it.
    MaybeOptions On(bool, const MaybeOptions& options) {
        sends.push_back(options.value_or(Options{}));
        return std::nullopt;
    }
    // In order of arrival. With several names in one listener the entries don't say which event
    // they came from, so tests that need to know use one listener for each event.
    std::vector<Options> sends;

private:
    std::vector<std::string> names_;
};

class LevelManagerTest : public battletest::BattleTest {
protected:
    // The manager keeps static state, which would otherwise pass from one test to the next. It is
    // cleared on both sides of a test, and the engine's clock starts at normal speed.
    void SetUp() override {
        BattleTest::SetUp();
        LevelManager::ResetStatics();
        engine::Time::setTimeScale(1);
    }
    void TearDown() override {
        LevelManager::ResetStatics();
        BattleTest::TearDown();
    }
};

// The step shrinks with the scale: at 0.2 it is 0.2 / 30 game seconds, and as the game clock runs
// at a fifth of real time, that is still thirty steps a real second.
TEST_F(LevelManagerTest, TheScaleKeepsThirtyPhysicsStepsARealSecond) {
    LevelManager::TimeScale(0.2f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.2f / 30);
    LevelManager::TimeScale(1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 30);
    // The engine refuses a zero step: a stopped clock keeps the last one.
    LevelManager::TimeScale(0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 1.0f / 30);
}

TEST_F(LevelManagerTest, APauseHoldsTheScaleAskedMeanwhileAndTheFirstPauseIsRemembered) {
    LevelManager::TimeScale(0.8f);
    LevelManager::Pause(true);
    LevelManager::Pause(true);  // the second pause must not remember the paused 0
    EXPECT_TRUE(LevelManager::Pause());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    LevelManager::Pause(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.8f);

    // The scale asked for during a pause is only stored: the clock stays at 0, and the end of the
    // pause brings 0.5, not the 0.8 that was running before.
    LevelManager::Pause(true);
    LevelManager::TimeScale(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    LevelManager::Pause(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
}

TEST_F(LevelManagerTest, TheSceneManagerComesAndGoesWithItsEnterAndLeaveEvents) {
    // The listener is made before the manager, so the enter event can't be missed.
    BusNotes notes({"OnEnterPvpGame", "OnLeavePvpGame"});
    auto* obj = engine::SceneObject::Create("Level");
    auto* manager = obj->AddComponent<LevelManager>();
    EXPECT_EQ(LevelManager::Instance(), manager);
    engine::Engine::Frame();
    ASSERT_EQ(notes.sends.size(), 1u);
    engine::SceneObject::Destroy(obj);
    // Destruction takes effect with the frame, after which the leave event has been sent and
    // Instance is null again.
    engine::Engine::Frame();
    EXPECT_EQ(notes.sends.size(), 2u);
    EXPECT_EQ(LevelManager::Instance(), nullptr);
    // Its handlers went with it.
    EXPECT_FALSE(EventDispatcher::SendEvent("LockAllControll", Options{true}).has_value());
}

TEST_F(LevelManagerTest, TheLastEnemyDeathSlowsTimeLocksTheControlsAndEndsTheLevel) {
    // One listener for each event, so that index 0 of each list is known to belong to that event.
    BusNotes slow({"SlowTime"}), lock({"LockAllControll"}), look({"LookAtTarget"});
    auto* ui = engine::SceneObject::Create("BattleUI");
    auto* manager = engine::SceneObject::Create("Level")->AddComponent<LevelManager>();
    manager->_battleUI = ui;
    auto hero = MakeCharacter("Hero", Wexlo::GROUP_ID::LocalPlayer);
    // The camera event carries the transform of this object, so the pawn needs a spine before the
    // death is reported.
    hero.pawn->_spine = engine::SceneObject::Create("Spine", hero.obj);
    // std::any gives a value back only under the exact type it was stored with, so the agent is
    // cast to AIAgent* before it goes into the options.
    EventDispatcher::SendEvent("LastEnemyDie", Options{true, static_cast<Wexlo::AIAgent*>(hero.agent)});
    ASSERT_EQ(slow.sends.size(), 1u);
    // The slow motion is asked for with two floats, 0.2 and 1.5. They are read as float because a
    // double would make the cast throw.
    EXPECT_FLOAT_EQ(std::any_cast<float>(slow.sends[0][0]), 0.2f);
    EXPECT_FLOAT_EQ(std::any_cast<float>(slow.sends[0][1]), 1.5f);
    ASSERT_EQ(lock.sends.size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(lock.sends[0][0]));
    EXPECT_FALSE(ui->activeSelf());  // the manager hears its own lock
    ASSERT_EQ(look.sends.size(), 1u);
    EXPECT_EQ(std::any_cast<engine::Transform*>(look.sends[0][0]), &hero.pawn->_spine->transform());
    EXPECT_TRUE(manager->LevelEnd());
}

// Three frames with the enemy out on the left give a single send, with true for the left and false
// for the other side. Coming into view is the next change and gives the second send.
TEST_F(LevelManagerTest, TheEnemyWarningIsSentOnlyWhenTheSidesChange) {
    // A fixed screen size keeps the edges of the view the same wherever the test runs.
    engine::Device::SetScreenSize(800, 600);
    auto* rig = engine::SceneObject::Create("Camera");
    rig->AddComponent<engine::Camera>();
    rig->AddComponent<PVECameraController>();
    engine::SceneObject::Create("Level")->AddComponent<LevelManager>();
    BusNotes warn({"ShowEnemyWarning"});
    auto enemy = MakeCharacter("Enemy", Wexlo::GROUP_ID::Enemy);
    enemy.pawn->InitWithData(Record(100));
    Wexlo::ActorManager::Instance().RegisterActor(enemy.pawn, Wexlo::GROUP_ID::Enemy);
    enemy.obj->transform().setPosition({-50, 0, 10});  // far left of the view
    engine::Engine::RunFrames(3);
    ASSERT_EQ(warn.sends.size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(warn.sends[0][0]));
    EXPECT_FALSE(std::any_cast<bool>(warn.sends[0][1]));
    enemy.obj->transform().setPosition({0, 0, 10});  // in view
    engine::Engine::RunFrames(2);
    ASSERT_EQ(warn.sends.size(), 2u);
    EXPECT_FALSE(std::any_cast<bool>(warn.sends[1][0]));
}

// The numbers run on from one side to the next in the order of the objects: Bunkers00 gets 401 to
// 404 and Bunkers10 gets 405 to 408.
TEST_F(LevelManagerTest, CoversAreNumberedFrom401AcrossBothSides) {
    auto* config = engine::SceneObject::Create("LevelConfig");
    // The routine sits on the parent of the scene object, and the manager created later has to
    // find it by itself.
    auto* routine = config->AddComponent<PvpGameRoutine>();
    std::vector<Bunker*> bunkers;
    auto* scene = engine::SceneObject::Create("Scene_1", config);
    for (const char* side : {"Bunkers00", "Bunkers10"}) {
        auto* sideObj = engine::SceneObject::Create(side, scene);
        for (int i = 0; i < 4; ++i)
            bunkers.push_back(engine::SceneObject::Create("Bunker" + std::to_string(i), sideObj)->AddComponent<Bunker>());
    }
    auto* manager = engine::SceneObject::Create("Level")->AddComponent<LevelManager>();
    EXPECT_EQ(manager->GameRoutine(), routine);
    manager->StartLevel(1);
    // The list was filled side by side, so index 5 is the second bunker of Bunkers10 and must be
    // 406.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(bunkers[i]->NetID(), 401 + i) << i;
    // Asking for covers that don't exist gives an empty list.
    EXPECT_TRUE(routine->GetBunkers(2, 0).empty());
    EXPECT_FALSE(manager->LevelEnd());
}

}  // namespace
