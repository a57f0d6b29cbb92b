// Object pools: spawn and reuse, despawn now, later or under a parent, despawn all, misuse.
#include <gtest/gtest.h>

#include "engine/assets/ObjectPool.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Exercises a named SpawnPool obtained from PoolManager with a template whose one component counts
// its wake-ups and enables, so reuse shows up in numbers. The fixture registers and loads the
// template and creates the pool before each test, then destroys the pool by name. The tests
// compare pointers to tell a reused instance from a new one, and run frames or seconds by hand
// where a delay, a destroy or a scene change has to take effect.
int awakes = 0;
int enables = 0;

struct Spark : Behaviour {
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
};
// Runs during static initialisation, so the type is known by name before SetUp registers a
// template that refers to it.
const bool registered_Pools = ComponentRegistry::Register<Spark>("Spark");

class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(registered_Pools);
        Log::SetEcho(false);
        // The counters are globals shared by the tests, so they restart here and a test can expect
        // exact totals.
        awakes = enables = 0;
        Templates::Register("Effects/spark", nlohmann::json::parse(R"({"name": "spark",
            "components": [{"type": "Spark"}]})"));
        spark = Templates::Load("Effects/spark");
        pool = PoolManager::Create("_Effect");
    }
    void TearDown() override {
        PoolManager::Destroy("_Effect");
        Engine::Frame();
    }
    TemplatePtr spark;
    SpawnPool* pool = nullptr;
};

}  // namespace

TEST_F(PoolTest, DespawnedInstanceIsReusedAndWokenOnlyOnce) {
    auto* a = pool->Spawn(spark, Vector3(1, 2, 3), Quaternion(1, 0, 0, 0));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name(), "spark(Clone)");
    EXPECT_EQ(a->transform().parent(), &pool->group()->transform());
    EXPECT_EQ(a->transform().position(), Vector3(1, 2, 3));
    EXPECT_TRUE(pool->IsSpawned(a));
    EXPECT_EQ(pool->GetPrefab("spark"), spark);

    pool->Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(pool->IsSpawned(a));
    EXPECT_EQ(pool->DespawnedCount(), 1);

    auto* parent = SceneObject::Create("Holder");
    parent->transform().setPosition(Vector3(10, 0, 0));
    auto* b = pool->Spawn(spark, parent);
    EXPECT_EQ(b, a);
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(b->transform().parent(), &parent->transform());
    // Spawned under a parent with no position given, the instance sits at the parent's place and
    // not at the (1, 2, 3) of its first spawn.
    EXPECT_EQ(b->transform().position(), Vector3(10, 0, 0));
    EXPECT_EQ(awakes, 1);
    // One enable for the first spawn and one for the reuse, while Awake ran just once.
    EXPECT_EQ(enables, 2);

    auto* c = pool->Spawn(spark);  // a second one while the first is out
    EXPECT_NE(c, b);
    EXPECT_EQ(pool->SpawnedCount(), 2);
    EXPECT_EQ(pool->GetPrefabPool("spark")->SpawnedCount(), 2);
}

TEST_F(PoolTest, DelayedDespawnRunsOnGameTimeAndCanReparent) {
    auto* a = pool->Spawn(spark);
    auto* b = pool->Spawn(spark);
    auto* shelf = SceneObject::Create("Shelf");
    pool->Despawn(a, 0.5f);
    pool->Despawn(b, 0.5f, shelf);
    Time::setTimeScale(0);
    Engine::RunFrames(60);
    EXPECT_TRUE(pool->IsSpawned(a));  // game time stood still
    Time::setTimeScale(1);
    // With the scale back at 1, 0.6 seconds carry both requests past their 0.5 second delay.
    Engine::RunSeconds(0.6);
    EXPECT_FALSE(pool->IsSpawned(a));
    EXPECT_FALSE(pool->IsSpawned(b));
    EXPECT_EQ(a->transform().parent(), &pool->group()->transform());
    EXPECT_EQ(b->transform().parent(), &shelf->transform());
    EXPECT_FALSE(b->activeSelf());
}

// A delayed despawn belongs to the spawn it was asked for: once the instance went back and came out
// again, the old request leaves the new spawn alone.
TEST_F(PoolTest, ADelayedDespawnLeavesTheInstancesNextSpawnAlone) {
    auto* a = pool->Spawn(spark);
    pool->Despawn(a, 5.0f);
    pool->DespawnAll();
    auto* again = pool->Spawn(spark);
    // The test rests on getting the same object back; with a different one, the old request could
    // not touch it anyway.
    ASSERT_EQ(again, a);
    pool->Despawn(again, 8.0f);
    Engine::RunSeconds(6);
    // At 6 seconds the first request (due at 5) has passed and the second (due at 8) has not;
    // three more seconds reach 9.
    EXPECT_TRUE(pool->IsSpawned(again));
    Engine::RunSeconds(3);
    EXPECT_FALSE(pool->IsSpawned(again));  // its own request still runs
}

TEST_F(PoolTest, DespawnAllAndMisuseAreHarmless) {
    for (int i = 0; i < 3; ++i) pool->Spawn(spark);
    pool->DespawnAll();
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(pool->DespawnedCount(), 3);

    auto* foreign = SceneObject::Create("Foreign");
    pool->Despawn(foreign);
    EXPECT_TRUE(foreign->activeSelf());
    EXPECT_TRUE(Log::Contains("was not spawned by this pool"));
    auto* a = pool->Spawn(spark);
    // Taken while the object is still live, so the later despawn goes through the Ref and not
    // through the raw pointer, which is stale after the frame.
    Ref<SceneObject> ref(a);
    SceneObject::Destroy(a);
    Engine::Frame();
    pool->Despawn(ref.get());
    EXPECT_TRUE(Log::Contains("despawn of a destroyed object ignored"));
    EXPECT_EQ(pool->SpawnedCount(), 0);
    EXPECT_EQ(pool->Spawn(nullptr), nullptr);
}

TEST_F(PoolTest, PoolsOutliveScenesAndARemovedNameGetsANewPool) {
    auto* a = pool->Spawn(spark);
    pool->Despawn(a);
    SceneManager::Register("Next", nlohmann::json::parse(R"({"objects": []})"));
    SceneManager::LoadScene("Next");
    Engine::Frame();
    ASSERT_EQ(PoolManager::Get("_Effect"), pool);
    // The despawned instance came through the scene change as well, not just the pool.
    EXPECT_EQ(pool->Spawn(spark), a);

    PoolManager::Destroy("_Effect");
    Engine::Frame();
    EXPECT_FALSE(PoolManager::ContainsKey("_Effect"));
    // The new pool starts without prefabs. TearDown goes by name, so this is the one it destroys.
    auto* fresh = PoolManager::Create("_Effect");
    EXPECT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->prefabs().empty());
}

// Enough spawns, despawns and a destroy that the list of instances out is closed up on the way:
// each is still known to be out, and despawning all hands them back in the order they came out.
TEST_F(PoolTest, ACrowdOfEffectsKeepsItsOrderThroughManyDespawns) {
    std::vector<SceneObject*> first, out;
    for (int i = 0; i < 40; ++i) first.push_back(pool->Spawn(spark));
    SceneObject::Destroy(first[5]);
    Engine::Frame();
    for (int i = 0; i < 40; ++i) {
        // This instance was destroyed above, so its pointer must not be used again.
        if (i == 5) continue;
        if (i % 3 == 0) pool->Despawn(first[i]);
        else out.push_back(first[i]);
    }
    EXPECT_FALSE(pool->IsSpawned(first[3]));
    // Of the 39 left, the 14 with an index divisible by 3 went back and 25 stayed out. These 30
    // spawns therefore take the 14 and create 16, which makes 55 out.
    for (int i = 0; i < 30; ++i) out.push_back(pool->Spawn(spark));  // the despawned ones first, then new
    EXPECT_EQ(pool->SpawnedCount(), static_cast<int>(out.size()));
    for (auto* o : out) EXPECT_TRUE(pool->IsSpawned(o));
    pool->DespawnAll();
    EXPECT_EQ(pool->SpawnedCount(), 0);
    // The instance handed back last is spawned first, so walking the list from its end proves the
    // order in which DespawnAll returned them.
    for (size_t i = out.size(); i-- > 0;) ASSERT_EQ(pool->Spawn(spark), out[i]) << i;
}
