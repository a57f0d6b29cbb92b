// Navigation agents: straight walks on game time, stop and resume, the walkable area and links.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/ExpectNear.h"

using namespace engine;
using engine_test::ExpectNear;

namespace {

NavMeshAgent* Walker(Vector3 at, float speed = 6, float stopping = 0) {
    auto* o = SceneObject::Create("walker");
    o->transform().setPosition(at);
    auto* a = o->AddComponent<NavMeshAgent>();
    a->speed = speed;
    a->stoppingDistance = stopping;
    return a;
}

TEST(NavMeshAgent, WalksStraightAndStopsWithinTheStoppingDistance) {
    NavMeshAgent* a = Walker({0, 0, 0}, 6, 1.5f);
    ASSERT_TRUE(a->SetDestination({0, 0, 10}));
    EXPECT_FALSE(a->pathPending());
    EXPECT_FLOAT_EQ(a->remainingDistance(), 10);
    Engine::RunFrames(30);  // half a second at 6 m/s
    ExpectNear(a->transform().position(), {0, 0, 3});
    EXPECT_NEAR(a->velocity().z, 6, 1e-3);
    ExpectNear(a->transform().forward(), {0, 0, 1});
    Engine::RunFrames(120);
    EXPECT_LT(a->remainingDistance(), 1.5f);  // a step ending on the edge is not yet inside
    EXPECT_GT(a->remainingDistance(), 1.5f - 0.1f - 1e-4f);  // at most one step into the zone
    ExpectNear(a->velocity(), {0, 0, 0});
}

TEST(NavMeshAgent, StopHoldsThePathAndResumeWalksOn) {
    NavMeshAgent* a = Walker({0, 0, 0});
    a->SetDestination({10, 0, 0});
    Engine::RunFrames(10);
    a->Stop();
    Vector3 held = a->transform().position();
    Engine::RunFrames(30);
    ExpectNear(a->transform().position(), held);
    EXPECT_TRUE(a->hasPath());
    a->Resume();
    Engine::RunFrames(10);
    ExpectNear(a->transform().position(), {2, 0, 0});
    // Game time: nothing moves at time scale 0.
    Time::setTimeScale(0);
    Engine::RunFrames(10);
    ExpectNear(a->transform().position(), {2, 0, 0});
    Time::setTimeScale(1);
}

TEST(NavMeshAgent, DisabledOrOffTheAreaStaysPut) {
    auto* ground = SceneObject::Create("ground");
    ground->AddComponent<NavMeshSurface>()->size = {4, 2, 4};
    NavMeshAgent* off = Walker({10, 0, 10});
    EXPECT_FALSE(off->isOnNavMesh());
    EXPECT_FALSE(off->SetDestination({0, 0, 0}));
    NavMeshAgent* on = Walker({0, 0, 0});
    ASSERT_TRUE(on->SetDestination({1, 0, 0}));
    on->setEnabled(false);
    Engine::RunFrames(30);
    ExpectNear(on->transform().position(), {0, 0, 0});
    EXPECT_FALSE(on->hasPath());
    EXPECT_FALSE(on->SetDestination({1, 0, 0}));
}

TEST(NavMeshAgent, LinkCrossingIsHeldUntilCompleted) {
    auto* link = SceneObject::Create("gap")->AddComponent<OffMeshLink>();
    link->startPoint = {0, 0, 2};
    link->endPoint = {0, -1, 4};
    NavMeshAgent* a = Walker({0, 0, 0});
    a->autoTraverseOffMeshLink = false;
    a->SetDestination({0, -1, 8});
    Engine::RunFrames(60);
    ASSERT_TRUE(a->isOnOffMeshLink());
    ExpectNear(a->transform().position(), {0, 0, 2});
    ExpectNear(a->currentOffMeshLinkData().endPos, {0, -1, 4});
    a->CompleteOffMeshLink();
    EXPECT_FALSE(a->isOnOffMeshLink());
    ExpectNear(a->transform().position(), {0, -1, 4});
    Engine::RunFrames(120);
    EXPECT_FALSE(a->isOnOffMeshLink());  // the crossed link is not taken again
    ExpectNear(a->transform().position(), {0, -1, 8});
}

TEST(NavMeshAgent, LinkLeadingAwayFromTheGoalIsNotTaken) {
    auto* back = SceneObject::Create("back")->AddComponent<OffMeshLink>();
    back->startPoint = {0, 0, 2};
    back->endPoint = {0, 0, -5};  // leads away from the goal
    NavMeshAgent* a = Walker({0, 0, 0});
    a->autoTraverseOffMeshLink = false;
    a->SetDestination({0, 0, 6});
    Engine::RunFrames(90);
    EXPECT_FALSE(a->isOnOffMeshLink());
    ExpectNear(a->transform().position(), {0, 0, 6});

}

TEST(NavMeshAgent, SelfTraversingAgentCrossesTheLinkAtItsSpeed) {
    auto* jump = SceneObject::Create("jump")->AddComponent<OffMeshLink>();
    jump->startPoint = {3, 0, 1};
    jump->endPoint = {4, 0, 2};
    NavMeshAgent* a = Walker({0, 0, 0});
    a->SetDestination({6, 0, 2});
    ASSERT_TRUE(Engine::RunUntil([&] { return a->isOnOffMeshLink(); }, 60));
    ASSERT_TRUE(Engine::RunUntil([&] { return !a->isOnOffMeshLink(); }, 60));
    ExpectNear(a->transform().position(), {4, 0, 2});
    Engine::RunFrames(60);
    ExpectNear(a->transform().position(), {6, 0, 2});
}

}  // namespace
