// The built-in wander: walks to points within its radius of where it began, pauses between walks,
// repeats with its seed, and fails without a navigation agent.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ai/BehaviorTree.h"
#include "engine/ai/WanderTask.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"

using namespace engine;

namespace {

class WanderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Time::setFrameStep(0.125f);
    }
    void TearDown() override { Time::setFrameStep(1.0f / 60); }
    // A walker at (10, 0, 10) wandering with the fields; the goals it chose in `seconds`.
    std::vector<Vector3> Wander(nlohmann::json fields, float seconds, bool withAgent = true) {
        unit = SceneObject::Create("walker");
        unit->transform().setPosition({10, 0, 10});
        if (withAgent) {
            auto* nav = unit->AddComponent<NavMeshAgent>();
            nav->acceleration = 1e6f;
            nav->speed = 4;
        }
        tree = unit->AddComponent<BehaviorTree>();
        EXPECT_TRUE(tree->Load({{"root", {{"task", "Wander"}, {"fields", fields}}}}, "test"));
        tree->EnableBehavior();
        std::vector<Vector3> goals;
        for (float t = 0; t < seconds; t += Time::frameStep()) {
            Engine::RunFrames(1);
            auto* task = dynamic_cast<WanderTask*>(tree->root());
            if (task && task->Goal() && (goals.empty() || goals.back() != *task->Goal())) goals.push_back(*task->Goal());
        }
        return goals;
    }
    SceneObject* unit = nullptr;
    BehaviorTree* tree = nullptr;
};

TEST_F(WanderTest, WalksWithinItsRadiusPausingBetweenWalks) {
    auto goals = Wander({{"wanderRadius", 3}, {"minPause", 1}, {"maxPause", 1}, {"seed", 7}}, 20);
    ASSERT_GE(goals.size(), 3u);
    for (const Vector3& g : goals) EXPECT_LE(Distance(g, Vector3(10, 0, 10)), 3.0001f);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Running);  // it never ends by itself
    // At most 6 m a walk at 4 m/s, then a pause of 1 s: no more walks than 20 s allow.
    EXPECT_LE(goals.size(), 20u);
}

TEST_F(WanderTest, TheSameSeedWandersTheSameWay) {
    auto first = Wander({{"seed", 3}}, 10);
    auto second = Wander({{"seed", 3}}, 10);
    auto other = Wander({{"seed", 4}}, 10);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
}

TEST_F(WanderTest, WithoutANavigationAgentItFails) {
    Wander({}, 0.2f, false);
    EXPECT_EQ(tree->state(), BehaviorTree::State::Completed);
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
}

}  // namespace
