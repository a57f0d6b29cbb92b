// The ambient scene: traffic routes on the shared caches, the train, and the one-channel scene
// sounds.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/ambient/SceneCarRun.h"
#include "battle/stage/ambient/SceneSoundEffectManager.h"
#include "battle/stage/ambient/ShowTrain.h"
#include "data/LocalDataManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Renderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "resources/PoolUtils.h"

namespace {

using battletest::BattleTest;

// Runs the traffic, train and sound components frame by frame and reads their state after a
// counted number of frames. Frame counts stand for time: 152 frames are 19 s, so one frame is 1/8
// s. Clips, templates and materials are registered in memory under the paths the components load.
// The traffic tests also clear the static caches of SceneCarRun on both sides of each test,
// because all routes share them.
class AmbientSceneTest : public BattleTest {
protected:
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float length = 1) {
        auto c = std::make_shared<engine::AudioClip>(name);
        c->length = length;
        return c;
    }
};

class TrafficTest : public AmbientSceneTest {
protected:
    void SetUp() override {
        AmbientSceneTest::SetUp();
        // The caches are static and outlive a test. Without this, the sizes checked below would
        // also count what earlier tests loaded.
        SceneCarRun::ClearCaches();
        // A car with its body as the second child.
        const nlohmann::json car = {{"name", "car"},
                                    {"children", {{{"name", "wheels"}},
                                                  {{"name", "body"}, {"components", {{{"type", "MeshRenderer"}}}}}}}};
        // Both kinds of car use the same template, so a difference in their look can come only
        // from the route.
        engine::Templates::Register("SceneCar/jiaoche_friend", car);
        engine::Templates::Register("SceneCar/police_car", car);
        for (int i = 1; i <= 4; ++i) {
            const std::string path = "Materials/Car/Car_" + std::to_string(i);
            engine::Resources::Register(path, std::make_shared<engine::Material>("Car_" + std::to_string(i)));
        }
    }
    void TearDown() override {
        SceneCarRun::ClearCaches();
        AmbientSceneTest::TearDown();
    }
    static SceneCarRun* Route(std::vector<SceneCarRun::E_CarType> types) {
        auto* obj = engine::SceneObject::Create("CarRoute1");
        // The route stays inactive until its points, speeds and car types are set, so that it does
        // not wake up half configured.
        obj->SetActive(false);
        auto* route = obj->AddComponent<SceneCarRun>();
        auto* born = engine::SceneObject::Create("born", obj);
        route->mBornPoint = born;
        for (float x : {5.0f, 10.0f, 15.0f}) {
            auto* p = engine::SceneObject::Create("p", obj);
            p->transform().setPosition({x, 0, 0});
            route->mPaths.emplace_back(p);
        }
        // Equal bounds leave nothing to chance: a car runs at 10, and the 100 s interval is far
        // longer than a test, so no second car joins the first.
        route->mSpeedMin = route->mSpeedMax = 10;
        route->mBornIntervalMin = route->mBornIntervalMax = 100;
        route->mCarTypes = std::move(types);
        obj->SetActive(true);
        return route;
    }
};

TEST_F(TrafficTest, ACarDrivesItsRouteAndGoesBackToThePool) {
    SceneCarRun* route = Route({SceneCarRun::E_CarType::Car});
    route->Init();
    route->StartRun();
    route->StartRun();  // a running route starts nothing more
    engine::Engine::Frame();
    ASSERT_EQ(route->mCars.size(), 1u);
    engine::NavMeshAgent* agent = route->mCars.front().get();
    EXPECT_FLOAT_EQ(agent->speed, 10);
    auto* body = agent->transform().GetChild(1)->gameObject()->GetComponent<engine::Renderer>();
    // Only the prefix is compared, since any of the four registered materials will do.
    EXPECT_EQ(body->material()->name().rfind("Car_", 0), 0u);
    std::vector<engine::Vector3> destinations;
    // The last point is 15 units away, about 1.5 s or 12 frames at speed 10, so 80 frames leave
    // ample room. The loop ends once the car leaves the list, and the agent is not read after
    // that.
    for (int i = 0; i < 80 && !route->mCars.empty(); ++i) {
        // A destination is recorded only when it changes, so the three route points give three
        // entries however many frames each leg takes.
        if (destinations.empty() || destinations.back() != agent->destination())
            destinations.push_back(agent->destination());
        engine::Engine::Frame();
    }
    EXPECT_TRUE(route->mCars.empty());
    EXPECT_EQ(destinations.size(), 3u);
    // An empty list alone would not show where the car went; a spawned count of 0 shows that it
    // was handed back to the pool.
    EXPECT_EQ(PoolUtils::GetPool(EPoolType::Default)->SpawnedCount(), 0);
    // The loaded template stays cached after its car is gone, one entry for the one kind used.
    EXPECT_EQ(SceneCarRun::mCarResources.size(), 1u);
}

TEST_F(TrafficTest, RoutesShareTheCachesAndPoliceCarsKeepTheirLook) {
    SceneCarRun* police = Route({SceneCarRun::E_CarType::PoliceCar});
    police->StartRun();
    engine::Engine::Frame();
    ASSERT_EQ(police->mCars.size(), 1u);
    auto* body = police->mCars.front()->transform().GetChild(1)->gameObject()->GetComponent<engine::Renderer>();
    // The template's renderer names no material, so null means the route put none on. The empty
    // material cache below shows that none was even loaded.
    EXPECT_EQ(body->sharedMaterial(), nullptr);
    EXPECT_TRUE(SceneCarRun::mCarMaterial.empty());

    SceneCarRun* empty = Route({});
    empty->StartRun();  // no car types: the route does not start
    EXPECT_TRUE(empty->mIsStop);
}

TEST_F(AmbientSceneTest, TheTrainCrossesInItsTimeOnlyWhenTheStageAsks) {
    for (bool show : {false, true}) {
        auto* config = engine::SceneObject::Create("LevelConfig");
        auto* level = config->AddComponent<TaskLevel>();
        level->ShowTrain = show;
        // moveSpeed works as the crossing time in seconds: 100 units at 20 per second would take 5
        // s, yet the train is still short of the end after 19 s.
        level->moveSpeed = 20;
        engine::Templates::Register("ai/Train", {{"name", "Train"}});
        auto* track = engine::SceneObject::Create("Track");
        engine::SceneObject::Create("start", track)->transform().setPosition({0, 0, 0});
        engine::SceneObject::Create("end", track)->transform().setPosition({100, 0, 0});
        auto* train = track->AddComponent<ShowTrain>();
        engine::Engine::RunFrames(3);
        ASSERT_EQ(train->Train() != nullptr, show);
        if (show) {
            engine::Engine::RunFrames(152);  // 19 s: still on its way
            EXPECT_LT(train->Train()->transform().position().x, 100);
            // 3 + 152 + 9 = 164 frames are 20.5 s, past the 20 s crossing, and the train rests
            // exactly on the end point without overshooting.
            engine::Engine::RunFrames(9);
            EXPECT_FLOAT_EQ(train->Train()->transform().position().x, 100);
        }
        // Both rounds use the same object names, so the first round's objects are destroyed and a
        // frame is run before the second set is made.
        engine::SceneObject::Destroy(config);
        engine::SceneObject::Destroy(track);
        engine::Engine::Frame();
    }
}

TEST_F(AmbientSceneTest, SceneSoundsTakeTurnsOnOneChannel) {
    // Sound is switched on first, because with the setting at 0 nothing plays, as the end of this
    // test shows.
    LocalDataManager::Instance().SaveSettingSound(1);
    engine::Resources::Register("Sound/Boom_02", Clip("Boom_02", 2));
    auto* sse = engine::SceneObject::Create("Root")->AddComponent<SceneSoundEffectManager>();
    ASSERT_EQ(SceneSoundEffectManager::Instance.get(), sse);
    sse->_EnemyShockSE = Clip("shock", 0.5f);

    sse->PlaySceneSEBySoundType(SceneSoundEffect::CarBoomSE);  // the built-in fallback
    EXPECT_EQ(sse->EffectSource()->clip->name(), "Boom_02");
    engine::Engine::RunFrames(4);  // half a second later the boom still plays: the shock is dropped
    sse->PlaySceneSEBySoundType(SceneSoundEffect::EnemyShockSE);
    EXPECT_EQ(sse->CurrentSE()->name(), "Boom_02");
    // 4 + 13 = 17 frames are 2.125 s, just past the boom's 2 s.
    engine::Engine::RunFrames(13);
    EXPECT_EQ(sse->CurrentSE(), nullptr);  // cleared once silent

    sse->PlaySceneSEBySoundType(SceneSoundEffect::CivilianShockSE);  // no clip and no fallback
    EXPECT_FALSE(sse->EffectSource()->isPlaying());
    sse->_CivilianShockSE = Clip("civilian", 0.5f);
    sse->PlaySceneSEBySoundType(SceneSoundEffect::CivilianShockSE);
    engine::Engine::RunFrames(7);  // 7/8 s: still waiting its second, yet it holds the channel
    // The waiting clip has not sounded yet, but the new request is dropped all the same.
    sse->PlaySceneSEBySoundType(SceneSoundEffect::EnemyShockSE);
    EXPECT_EQ(sse->CurrentSE()->name(), "civilian");

    LocalDataManager::Instance().SaveSettingSound(0);
    // 16 frames are 2 s, enough for the last 1/8 s of waiting and the half-second clip. The
    // channel is free by then, so a null clip after the next request comes from the sound setting.
    engine::Engine::RunFrames(16);
    sse->PlaySceneSEBySoundType(SceneSoundEffect::EnemyShockSE);
    EXPECT_EQ(sse->CurrentSE(), nullptr);
    // The registration is global, so it is taken back here to keep the fallback clip out of later
    // tests.
    engine::Resources::Unregister("Sound/Boom_02");
}

}  // namespace
