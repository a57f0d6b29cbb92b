// Navigation agents: paths on a built mesh around what stands in the way, walking them on game time,
// stop and resume, destinations off the mesh, off-mesh links, and straight walks without a surface.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ExpectNear.h"

using namespace engine;
using engine_test::ExpectNear;

namespace {

// Each test's level goes when it ends: surfaces and links are found among all live ones.
class NavMeshAgentTest : public testing::Test {
protected:
    // Remembers the roots that stood before the test, so that Clear() destroys only what the test
    // itself made.
    void SetUp() override { before_ = SceneObject::RootObjects(); }
    void TearDown() override { Clear(); }
    // Also called between the cases of a loop, so that no ground, obstacle, link or agent of one
    // case is still there for the next. The frame run at the end lets the engine finish with the
    // destroyed objects.
    void Clear() {
        for (SceneObject* root : SceneObject::RootObjects())
            if (std::find(before_.begin(), before_.end(), root) == before_.end()) SceneObject::DestroyImmediate(root);
        Engine::RunFrames(1);
    }

private:
    std::vector<SceneObject*> before_;
};

// With the default stopping distance of 0 the agent walks right up to its destination, which is
// what lets tests wait for remainingDistance() == 0.
NavMeshAgent* Walker(Vector3 at, float speed = 6, float stopping = 0) {
    auto* o = SceneObject::Create("walker");
    o->transform().setPosition(at);
    auto* a = o->AddComponent<NavMeshAgent>();
    a->speed = speed;
    a->acceleration = 1e6f;  // at full speed from the first frame, unless a test says otherwise
    a->stoppingDistance = stopping;
    return a;
}

// The position is the centre of the box: a 1 m high box at y -0.5 has its top at y 0.
BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size) {
    auto* o = SceneObject::Create(name);
    o->transform().setPosition(at);
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    return box;
}

// Ground 20 m square, its top at y 0, and a surface around it.
NavMeshSurface* Ground_NavMeshAgent() {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    auto* surface = SceneObject::Create("surface")->AddComponent<NavMeshSurface>();
    surface->size = {22, 6, 22};
    return surface;
}

// A wall 8 m wide and 2 m high across the way from z -5 to z 5.
void Wall() {
    Box("wall", {0, 1, 0}, {8, 2, 0.4f});
}

// Starting at 1 makes an empty or one-corner path come out as 0 without subtracting from an
// unsigned size.
float Length(const std::vector<Vector3>& corners) {
    float sum = 0;
    for (size_t i = 1; i < corners.size(); ++i) sum += Distance(corners[i - 1], corners[i]);
    return sum;
}

// The footprint of Wall(): half of 8 m in x and half of 0.4 m in z. Height is ignored, since the
// agents walk on the ground.
bool InWall(const Vector3& p) {
    return std::abs(p.x) < 4 && std::abs(p.z) < 0.2f;
}

TEST_F(NavMeshAgentTest, PathGoesAroundAWallAndRemainingDistanceFollowsIt) {
    Ground_NavMeshAgent();
    Wall();
    NavMeshAgent* a = Walker({0, 0, -5});
    ASSERT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination({0, 0, 5}));
    // The path is there as soon as SetDestination returns, so its corners can be read without
    // running a frame.
    EXPECT_FALSE(a->pathPending());
    const std::vector<Vector3> corners = a->pathCorners();
    // Start, goal and at least one bend between them.
    ASSERT_GE(corners.size(), 3u);
    ExpectNear(corners.front(), {0, 0, -5});
    ExpectNear(a->destination(), {0, 0, 5}, 0.1f);
    for (size_t i = 1; i + 1 < corners.size(); ++i)  // round an end of the wall, kept off it
        EXPECT_GT(std::abs(corners[i].x), 4.2f) << i;
    const float length = Length(corners);
    // The shortest way round passes x 4.2 at z 0, two legs of hypot(4.2, 5) = 6.53 m, about 13.06
    // m together; the straight line would be 10 m.
    EXPECT_GT(length, 2 * std::hypot(4.2f, 5.0f) - 0.1f);
    EXPECT_NEAR(a->remainingDistance(), length, 1e-3);

    Engine::RunFrames(30);  // half a second at 6 m/s
    // Half a second at 6 m/s is 3 m, measured along the path, so bends make no difference.
    EXPECT_NEAR(a->remainingDistance(), length - 3, 1e-3);
    EXPECT_NEAR(std::hypot(a->velocity().x, a->velocity().z), 6, 1e-2);
    bool crossed = false;
    ASSERT_TRUE(Engine::RunUntil([&] {
        // Latched while the walk goes on, because the position at the end alone would not show a
        // walk through the wall.
        crossed = crossed || InWall(a->transform().position());
        return a->remainingDistance() == 0;
    }, 240));
    EXPECT_FALSE(crossed);
    ExpectNear(a->transform().position(), a->destination());
    Engine::RunFrames(5);
    ExpectNear(a->velocity(), {0, 0, 0});
    // Arriving does not drop the path; only the velocity goes to zero.
    EXPECT_TRUE(a->hasPath());
}

TEST_F(NavMeshAgentTest, SolidStaticCollidersInsideTheSurfaceAreBuiltIn) {
    // Only the plain cases bend the path; each other obstacle is left out of the mesh.
    struct Case {
        const char* name;
        // A plain function pointer is enough because none of the lambdas captures anything.
        void (*make)(SceneObject*);
        bool bends;
    };
    const Case cases[] = {
        {"box", [](SceneObject* o) { o->AddComponent<BoxCollider>()->size = {8, 2, 0.4f}; }, true},
        {"sphere", [](SceneObject* o) { o->AddComponent<SphereCollider>()->radius = 2; }, true},
        {"capsule", [](SceneObject* o) { o->AddComponent<CapsuleCollider>()->radius = 2; }, true},
        {"scaled box", [](SceneObject* o) {
             // 1 m wide times a scale of 8 gives the same 8 m wall as the plain box, so the
             // transform's scale has to count.
             o->transform().setLocalScale({8, 1, 1});
             o->AddComponent<BoxCollider>()->size = {1, 2, 0.4f};
         }, true},
        {"trigger", [](SceneObject* o) {
             auto* b = o->AddComponent<BoxCollider>();
             b->size = {8, 2, 0.4f};
             b->isTrigger = true;
         }, false},
        {"with a body", [](SceneObject* o) {
             o->AddComponent<BoxCollider>()->size = {8, 2, 0.4f};
             // Even a kinematic body, which physics does not move by itself, keeps its collider
             // out of the mesh.
             o->AddComponent<Rigidbody>()->isKinematic = true;
         }, false},
        {"disabled", [](SceneObject* o) { o->AddComponent<BoxCollider>()->setEnabled(false); }, false},
        {"inactive", [](SceneObject* o) {
             o->AddComponent<BoxCollider>()->size = {8, 2, 0.4f};
             o->SetActive(false);
         }, false},
        {"other layer", [](SceneObject* o) {
             o->AddComponent<BoxCollider>()->size = {8, 2, 0.4f};
             o->setLayer(5);
         }, false},
    };
    for (const Case& c : cases) {
        NavMeshSurface* surface = Ground_NavMeshAgent();
        // Every layer but 5, the one the last case uses. The mask and the obstacle are set after
        // the surface is added, so the mesh must not be fixed before the agent first needs it.
        surface->layerMask = ~(1 << 5);
        auto* obstacle = SceneObject::Create("obstacle");
        obstacle->transform().setPosition({0, 1, 0});
        c.make(obstacle);
        NavMeshAgent* a = Walker({0, 0, -5}, 6, 0);
        ASSERT_TRUE(a->SetDestination({0, 0, 5})) << c.name;
        // An unhindered way has just two corners, start and goal; any more mean that the obstacle
        // bent it.
        EXPECT_EQ(a->pathCorners().size() > 2, c.bends) << c.name;
        Clear();
    }
}

TEST_F(NavMeshAgentTest, StopHoldsThePathAndResumeWalksOn) {
    Ground_NavMeshAgent();
    Wall();
    NavMeshAgent* a = Walker({0, 0, -5});
    ASSERT_TRUE(a->SetDestination({0, 0, 5}));
    const std::vector<Vector3> corners = a->pathCorners();
    Engine::RunFrames(20);
    // Takes hold at once: the position read on the next line is still the agent's position 30
    // frames later.
    a->Stop();
    const Vector3 held = a->transform().position();
    const float left = a->remainingDistance();
    Engine::RunFrames(30);
    ExpectNear(a->transform().position(), held);
    EXPECT_TRUE(a->hasPath());
    EXPECT_FLOAT_EQ(a->remainingDistance(), left);
    // Game time: nothing moves at time scale 0.
    a->Resume();
    Time::setTimeScale(0);
    Engine::RunFrames(10);
    ExpectNear(a->transform().position(), held);
    // The time scale is global, so it has to go back to 1 for this walk and for the tests after
    // it.
    Time::setTimeScale(1);
    Engine::RunFrames(10);
    // Ten frames at 6 m/s are 1 m. The ten frames at time scale 0 add nothing, and the huge
    // acceleration means no distance is lost in starting again.
    EXPECT_NEAR(a->remainingDistance(), left - 1, 1e-3);
    EXPECT_EQ(a->pathCorners(), corners);  // the same path, walked on
    ASSERT_TRUE(Engine::RunUntil([&] { return a->remainingDistance() == 0; }, 240));
    ExpectNear(a->transform().position(), corners.back());
}

TEST_F(NavMeshAgentTest, OffTheMeshNothingIsSetAndADisabledAgentForgetsItsWay) {
    Ground_NavMeshAgent();
    Wall();
    NavMeshAgent* a = Walker({0, 0, -5});
    // Gives the agent a path first, so that the refused destinations below can be seen to leave it
    // unchanged.
    ASSERT_TRUE(a->SetDestination({3, 0, -3}));
    const std::vector<Vector3> corners = a->pathCorners();
    struct Case {
        const char* where;
        Vector3 target;
    };
    // The ground ends at x 10, so 15 is outside it; the others lie beneath the wall, 3 m up in the
    // air, and on the wall's top at y 2.
    for (const Case& c : {Case{"under the wall", {0, 0, 0}}, Case{"past the ground", {15, 0, 0}},
                          Case{"high above it", {0, 3, 5}}, Case{"on the wall", {0, 2, 0}}}) {
        EXPECT_FALSE(a->SetDestination(c.target)) << c.where;
        EXPECT_EQ(a->pathCorners(), corners) << c.where;
    }
    NavMeshAgent* off = Walker({30, 0, 30});
    EXPECT_FALSE(off->isOnNavMesh());
    // The target is on the mesh, but the agent is not, and that alone is enough for a refusal.
    EXPECT_FALSE(off->SetDestination({0, 0, -5}));
    EXPECT_FALSE(off->hasPath());

    // Disabled before any frame has run, so the agent must still be at its start after 30 frames,
    // which would otherwise have taken it 3 m along.
    a->setEnabled(false);
    Engine::RunFrames(30);
    ExpectNear(a->transform().position(), {0, 0, -5});
    EXPECT_FALSE(a->hasPath());
    // It still stands on the ground, yet a disabled agent counts as off the mesh and takes no
    // destination.
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->SetDestination({3, 0, -3}));
}

TEST_F(NavMeshAgentTest, AnOffMeshLinkIsTheOnlyWayAcrossAGap) {
    // Two grounds 1.5 m apart, a link from the near edge to the far one.
    struct Case {
        const char* name;
        bool linked, traverses;
    };
    for (const Case& c : {Case{"held until completed", true, false}, Case{"crossed by itself", true, true},
                          Case{"no link", false, false}}) {
        // The near ground covers z -10 to 0 and the far one 1.5 to 11.5, which leaves the 1.5 m
        // gap between them.
        Box("near", {0, -0.5f, -5}, {10, 1, 10});
        Box("far", {0, -0.5f, 6.5f}, {10, 1, 10});
        SceneObject::Create("surface")->AddComponent<NavMeshSurface>()->size = {12, 6, 26};
        auto* link = SceneObject::Create("gap")->AddComponent<OffMeshLink>();
        // Both ends lie 0.2 m in from the edges. The mesh stops short of an edge, so the agent
        // uses points about 0.4 m in: z -0.4 and 1.9.
        link->startPoint = {0, 0, -0.2f};
        link->endPoint = {0, 0, 1.7f};
        link->setEnabled(c.linked);
        NavMeshAgent* a = Walker({0, 0, -5}, 6, 0);
        a->autoTraverseOffMeshLink = c.traverses;
        // Succeeds without a link too: a goal that is on the mesh but cut off is accepted and
        // replaced by the nearest point the agent can reach.
        ASSERT_TRUE(a->SetDestination({0, 0, 6})) << c.name;
        if (!c.linked) {  // the nearest reachable point: the near ground's eroded edge
            EXPECT_NEAR(a->destination().z, -0.4f, 0.15f);
        } else if (c.traverses) {
            ASSERT_TRUE(Engine::RunUntil([&] { return a->isOnOffMeshLink(); }, 120)) << c.name;
            // From z -0.4 to 1.9 is 2.3 m, about 23 frames at 6 m/s, so 30 are enough for the
            // crossing.
            ASSERT_TRUE(Engine::RunUntil([&] { return !a->isOnOffMeshLink(); }, 30)) << c.name;
            EXPECT_NEAR(a->transform().position().z, 1.9f, 0.25f);
        } else {
            ASSERT_TRUE(Engine::RunUntil([&] { return a->isOnOffMeshLink(); }, 120)) << c.name;
            const Vector3 start = a->currentOffMeshLinkData().startPos, end = a->currentOffMeshLinkData().endPos;
            EXPECT_NEAR(start.z, -0.4f, 0.25f);
            EXPECT_NEAR(end.z, 1.9f, 0.25f);
            // With automatic crossing off, the agent waits at the link's start for as long as
            // nobody completes the link.
            Engine::RunFrames(60);
            ExpectNear(a->transform().position(), start);
            EXPECT_TRUE(a->isOnNavMesh());
            // The distance left counts the crossing itself and then the leg from the link's end to
            // the goal.
            EXPECT_NEAR(a->remainingDistance(), Distance(start, end) + Distance(end, a->destination()), 1e-3);
            // Puts the agent at the far end at once, without a frame in between; the walk goes on
            // from there.
            a->CompleteOffMeshLink();
            EXPECT_FALSE(a->isOnOffMeshLink());
            ExpectNear(a->transform().position(), end);
        }
        ASSERT_TRUE(Engine::RunUntil([&] { return a->remainingDistance() == 0; }, 240)) << c.name;
        ExpectNear(a->transform().position(), a->destination());
        // The unlinked agent has also arrived by now, but at its shortened destination on the near
        // side.
        EXPECT_EQ(a->transform().position().z > 5, c.linked) << c.name;
        Clear();
    }
}

TEST_F(NavMeshAgentTest, TheSampleLevelsPathFromBehindTheCratesToTheFirstPostVaultsThem) {
    // The stage level's geometry alone (its game objects need the game).
    std::ifstream in(std::string(LONGSHOT_SOURCE_DIR) + "/content/scenes/Level_1_1.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    // Picks the child named Geometry out of the first root object and registers it as a template;
    // its instance is the "Geometry(Clone)" looked up below.
    for (const auto& child : scene["objects"][0]["children"])
        if (child["name"] == "Geometry") Templates::Register("Test/level", child);
    ASSERT_NE(Instantiate(Templates::Load("Test/level")), nullptr);
    NavMeshAgent* a = Walker({0, 0, 39});
    a->autoTraverseOffMeshLink = false;
    ASSERT_TRUE(a->SetDestination({0, 0, 30}));  // Pos0
    ASSERT_TRUE(Engine::RunUntil([&] { return a->isOnOffMeshLink(); }, 120));
    ExpectNear(a->currentOffMeshLinkData().startPos, {0, 0, 37}, 0.1f);
    ExpectNear(a->currentOffMeshLinkData().endPos, {0, 0, 35}, 0.1f);
    a->CompleteOffMeshLink();
    ASSERT_TRUE(Engine::RunUntil([&] { return a->remainingDistance() == 0; }, 120));
    ExpectNear(a->transform().position(), {0, 0, 30}, 0.1f);
    // Without the link the way leads round the crates; the player's covers flank the bunkers.
    SceneObject::Find("Geometry(Clone)/WallVault")->SetActive(false);
    // Builds the mesh anew after the change to the level, so the next path is found without the
    // vault.
    SceneObject::Find("Geometry(Clone)/NavSurface")->GetComponent<NavMeshSurface>()->BuildNavMesh();
    a->transform().setPosition({0, 0, 39});
    ASSERT_TRUE(a->SetDestination({0, 0, 30}));
    EXPECT_GE(a->pathCorners().size(), 3u);
    // None of the corners may lie within 3 m of the middle and 0.3 m of z 36, the strip that the
    // link led across.
    for (const Vector3& c : a->pathCorners()) EXPECT_FALSE(std::abs(c.x) < 3 && std::abs(c.z - 36) < 0.3f);
    EXPECT_FALSE(a->SetDestination({0.9f, 0, 2.6f}));  // inside a cover of Bunker0
    EXPECT_TRUE(a->SetDestination({0, 0, 2}));         // Bunker0
}

// --- a level without any surface ---

TEST_F(NavMeshAgentTest, WithoutASurfaceTheWalkIsStraightSpeedingUpAndStopsWithinTheStoppingDistance) {
    NavMeshAgent* a = Walker({0, 0, 0}, 6, 1.5f);
    a->acceleration = 12;  // full speed after half a second
    Box("wall", {0, 1, 5}, {8, 2, 0.4f});  // no surface: nothing is in the way
    // Without any surface an agent counts as being on the mesh, so callers can use the same checks
    // in both kinds of level.
    ASSERT_TRUE(a->isOnNavMesh());
    ASSERT_TRUE(a->SetDestination({0, 0, 10}));
    EXPECT_EQ(a->pathCorners().size(), 2u);
    EXPECT_FLOAT_EQ(a->remainingDistance(), 10);
    Engine::RunFrames(30);  // 0.2 m/s more each frame: (1 + ... + 30) * 0.2 / 60
    EXPECT_NEAR(a->transform().position().z, 1.55f, 1e-3);
    // The speed reached 6 m/s after 30 frames; ten more show that it stays there instead of rising
    // further.
    Engine::RunFrames(10);
    EXPECT_NEAR(a->velocity().z, 6, 1e-3);
    ExpectNear(a->transform().forward(), {0, 0, 1});
    Engine::RunFrames(120);
    EXPECT_LT(a->remainingDistance(), 1.5f);  // a step ending on the edge is not yet inside
    // A step at full speed is 6 / 60 = 0.1 m, so the agent halts between 1.4 and 1.5 m from the
    // goal.
    EXPECT_GT(a->remainingDistance(), 1.5f - 0.1f - 1e-4f);  // at most one step into the zone
    ExpectNear(a->velocity(), {0, 0, 0});
}

TEST_F(NavMeshAgentTest, WithoutASurfaceALinkOnTheWayIsTakenOnlyTowardTheGoal) {
    struct Case {
        const char* name;
        Vector3 end;
        bool taken;
    };
    // From the link's start at z 2 and a goal at z 8, an end at z 4 brings the agent nearer and
    // one at z -5 takes it further off.
    for (const Case& c : {Case{"toward the goal", {0, -1, 4}, true}, Case{"away from it", {0, 0, -5}, false}}) {
        auto* link = SceneObject::Create("gap")->AddComponent<OffMeshLink>();
        link->startPoint = {0, 0, 2};
        link->endPoint = c.end;
        NavMeshAgent* a = Walker({0, 0, 0}, 6, 0);
        a->autoTraverseOffMeshLink = false;
        a->SetDestination({0, -1, 8});
        // 60 frames are 6 m of walking, well past the link at z 2, so an agent that is not on the
        // link by now has passed it by.
        Engine::RunFrames(60);
        ASSERT_EQ(a->isOnOffMeshLink(), c.taken) << c.name;
        if (c.taken) {
            ExpectNear(a->transform().position(), {0, 0, 2});
            ExpectNear(a->currentOffMeshLinkData().endPos, c.end);
            a->CompleteOffMeshLink();
            ExpectNear(a->transform().position(), c.end);
        }
        Engine::RunFrames(120);
        EXPECT_FALSE(a->isOnOffMeshLink()) << c.name;  // the crossed link is not taken again
        ExpectNear(a->transform().position(), {0, -1, 8});
        Clear();
    }
}

}  // namespace
