// Physics queries, contacts on the fixed step, bodies, joints.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

SceneObject* Place(const std::string& name, Vector3 at, int layer = 0, SceneObject* parent = nullptr) {
    auto* o = SceneObject::Create(name, parent);
    o->transform().setPosition(at);
    o->setLayer(layer);
    return o;
}

SceneObject* Ground_Physics() {
    auto* g = Place("ground", {0, -0.5f, 0});
    g->transform().setLocalScale({40, 1, 40});
    g->AddComponent<BoxCollider>();
    return g;
}

std::vector<std::string> Names_Physics(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> n;
    for (const auto& h : hits) n.push_back(h.gameObject()->name());
    return n;
}

std::vector<std::string> Names_Physics(const std::vector<Collider*>& cs) {
    std::vector<std::string> n;
    for (auto* c : cs) n.push_back(c->name());
    return n;
}

// One scene along +Z for every query case.
struct QueryScene : ::testing::Test {
    void SetUp() override {
        Place("far", {0, 0, 10})->AddComponent<BoxCollider>();                        // face at 9.5
        Place("nearOtherLayer", {0, 0, 3}, 8)->AddComponent<SphereCollider>();         // surface at 2.5
        Place("capsule", {0, 0, 6})->AddComponent<CapsuleCollider>()->radius = 0.25f;  // tips at 5 and 7
        Place("ignored", {0, 0, 1}, Physics::IgnoreRaycastLayer)->AddComponent<BoxCollider>();
        auto* trigger = Place("trigger", {0, 0, 8})->AddComponent<SphereCollider>();
        trigger->isTrigger = true;                                                     // surface at 7.5
        disabled = Place("disabled", {0, 0, 2})->AddComponent<BoxCollider>();
        disabled->setEnabled(false);
        inactive = Place("inactive", {0, 0, 4});
        inactive->AddComponent<BoxCollider>();
        inactive->SetActive(false);
        Place("corner", {5, 0, 0})->AddComponent<BoxCollider>();  // x 4.5-5.5, y -0.5-0.5
    }
    Collider* disabled = nullptr;
    SceneObject* inactive = nullptr;
};

enum class Q { Ray, RayAll, Sphere, SphereAll, Overlap };
struct QueryCase {
    const char* what;
    Q q;
    Vector3 origin, dir;
    float radius, maxDistance;
    int mask;
    std::vector<std::string> names;
    std::vector<float> distances;  // per hit (not for overlaps)
};

constexpr int L0 = 1 << 0;
constexpr int All = Physics::AllLayers;
constexpr int Def = Physics::DefaultRaycastLayers;
constexpr float Inf = 1e30f;

const QueryCase kQueries[] = {
    {"ray: nearest on the mask, disabled and inactive skipped", Q::Ray, {0, 0, 0}, {0, 0, 1}, 0, Inf, L0, {"capsule"}, {5.75f}},
    {"ray: default mask skips Ignore Raycast", Q::Ray, {0, 0, 0}, {0, 0, 1}, 0, Inf, Def, {"nearOtherLayer"}, {2.5f}},
    {"ray: too short", Q::Ray, {0, 0, 0}, {0, 0, 1}, 0, 5.5f, L0, {}, {}},
    {"ray: from inside a shape passes out of it", Q::Ray, {0, 0, 6}, {0, 0, 1}, 0, Inf, L0, {"trigger"}, {1.5f}},
    {"ray all: creation order, triggers in", Q::RayAll, {0, 0, 0}, {0, 0, 1}, 0, Inf, All,
     {"far", "nearOtherLayer", "capsule", "ignored", "trigger"}, {9.5f, 2.5f, 5.75f, 0.5f, 7.5f}},
    {"ray all: mask and length", Q::RayAll, {0, 0, 0}, {0, 0, 1}, 0, 8, L0, {"capsule", "trigger"}, {5.75f, 7.5f}},
    {"sphere: nearest, a trigger met on its round side", Q::Sphere, {0.6f, 0, 0}, {0, 0, 1}, 0.3f, Inf, L0,
     {"trigger"}, {7.4708f}},
    {"sphere: box face", Q::Sphere, {5, 0, -5}, {0, 0, 1}, 0.5f, Inf, All, {"corner"}, {4.0f}},
    {"sphere: box corner rounded, a widened box would be hit", Q::Sphere, {5.9f, 0.9f, -5}, {0, 0, 1}, 0.5f, Inf,
     All, {}, {}},
    {"sphere all: what it starts against at 0, creation order", Q::SphereAll, {0, 0, 6.4f}, {0, 0, 1}, 0.3f, Inf, L0,
     {"far", "capsule", "trigger"}, {2.8f, 0, 0.8f}},
    {"sphere all: the mask", Q::SphereAll, {0, 0, -1}, {0, 0, 1}, 0.2f, 4, Def, {"nearOtherLayer"}, {3.3f}},
    {"overlap: on the mask, disabled skipped", Q::Overlap, {0, 0, 2.5f}, {}, 0.6f, 0, All, {"nearOtherLayer"}, {}},
    {"overlap: inactive skipped", Q::Overlap, {0, 0, 4}, {}, 2.5f, 0, L0, {"capsule"}, {}},
    {"overlap: triggers in", Q::Overlap, {0, 0, 8}, {}, 0.1f, 0, L0, {"trigger"}, {}},
    {"overlap: touching counts", Q::Overlap, {5, 0, -1}, {}, 0.5f, 0, All, {"corner"}, {}},
};

TEST_F(QueryScene, Cases) {
    for (const QueryCase& c : kQueries) {
        SCOPED_TRACE(c.what);
        std::vector<RaycastHit> hits;
        RaycastHit hit;
        switch (c.q) {
            case Q::Ray:
                if (Physics::Raycast(c.origin, c.dir, hit, c.maxDistance, c.mask)) hits.push_back(hit);
                break;
            case Q::RayAll: hits = Physics::RaycastAll(c.origin, c.dir, c.maxDistance, c.mask); break;
            case Q::Sphere:
                if (Physics::SphereCast(c.origin, c.radius, c.dir, hit, c.maxDistance, c.mask)) hits.push_back(hit);
                break;
            case Q::SphereAll: hits = Physics::SphereCastAll(c.origin, c.radius, c.dir, c.maxDistance, c.mask); break;
            case Q::Overlap:
                EXPECT_EQ(Names_Physics(Physics::OverlapSphere(c.origin, c.radius, c.mask)), c.names);
                continue;
        }
        ASSERT_EQ(Names_Physics(hits), c.names);
        for (size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i].distance, c.distances[i], 2e-3f) << i;
    }
}

TEST_F(QueryScene, HitPointAndNormal) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Inf, L0));
    EXPECT_NEAR(hit.point.z, 5.75f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
    ASSERT_TRUE(Physics::SphereCast({5, 0, -5}, 0.5f, {0, 0, 1}, hit, Inf, All));
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-2f);  // on the box, not the sphere's centre
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
}

// Moves, re-parenting, enabling and activating reach the queries without a step between.
TEST_F(QueryScene, ChangesReachTheNextQuery) {
    RaycastHit hit;
    disabled->setEnabled(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Inf, L0));
    EXPECT_EQ(hit.gameObject()->name(), "disabled");
    disabled->transform().setPosition({0, 5, 2});
    inactive->SetActive(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Inf, L0));
    EXPECT_EQ(hit.gameObject()->name(), "inactive");
    inactive->setLayer(9);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Inf, L0));
    EXPECT_EQ(hit.gameObject()->name(), "capsule");

    // A child collider moves with its parent, and is scaled with it.
    auto* holder = Place("holder", {0, 10, 0});
    Place("child", {0, 10, 3}, 0, holder)->AddComponent<SphereCollider>()->radius = 0.25f;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 2.9f, L0));
    holder->transform().setPosition({0, 0, 0});
    holder->transform().setLocalScale({2, 2, 2});  // the child now at z 6, radius 0.5
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Inf, L0));
    EXPECT_EQ(hit.gameObject()->name(), "child");
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
}

// A transform set away and back between two looks stands where it was: only what ends elsewhere,
// or changed in anything else, is placed again.
TEST_F(QueryScene, MovesThatComeBackBetweenQueries) {
    auto* holder = Place("holder", {0, 10, 0});
    auto* child = Place("child", {0, 10, 3}, 0, holder);
    child->AddComponent<SphereCollider>()->radius = 0.25f;
    auto firstOnAxis = [] {
        RaycastHit hit;
        if (!Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Inf, L0)) return std::string("nothing");
        return hit.gameObject()->name() + " " + std::to_string(static_cast<int>(std::lround(hit.distance * 100)));
    };
    EXPECT_EQ(firstOnAxis(), "capsule 575");
    struct Step {
        const char* what;
        std::function<void()> change;
        std::string first;
    };
    const Step steps[] = {
        {"the parent down: the child comes in front", [&] { holder->transform().setPosition({0, 0, 0}); }, "child 275"},
        {"the parent away and back", [&] {
             holder->transform().setPosition({0, 10, 0});
             holder->transform().setPosition({0, 0, 0});
         }, "child 275"},
        {"the parent back, the child away", [&] {
             holder->transform().setPosition({0, 10, 0});
             holder->transform().setPosition({0, 0, 0});
             child->transform().setLocalPosition({0, 5, 3});
         }, "capsule 575"},
        {"the child away, then nearer", [&] {
             child->transform().setLocalPosition({0, 0, 4});
             child->transform().setLocalPosition({0, 0, 1});
         }, "child 75"},
        {"scaled and back", [&] {
             holder->transform().setLocalScale({2, 2, 2});
             holder->transform().setLocalScale({1, 1, 1});
         }, "child 75"},
        {"turned half round and back", [&] {
             holder->transform().setLocalEulerAngles({0, 180, 0});
             holder->transform().setLocalEulerAngles({0, 0, 0});
         }, "child 75"},
        {"another layer, posed away and back", [&] {
             child->setLayer(9);
             child->transform().setLocalPosition({0, 0, 2});
             child->transform().setLocalPosition({0, 0, 1});
         }, "capsule 575"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        EXPECT_EQ(firstOnAxis(), s.first);
    }
}

// The closest hit of a ray through a crowd, rows of it before and behind the hit, is the nearest of
// every hit along it: on the mask, not from inside, whatever lies past it.
TEST(Physics, AClosestRayThroughACrowdFindsTheNearestOfAllItsHits) {
    for (int i = 0; i < 400; ++i) {
        auto* c = Place("c" + std::to_string(i), {static_cast<float>(i % 20) - 9.5f, 1, 4.0f + static_cast<float>(i / 20)},
                        i % 7 == 3 ? 8 : 0);
        c->AddComponent<CapsuleCollider>()->radius = 0.3f;
    }
    Place("wall", {0, 1, 12}, 9)->AddComponent<BoxCollider>()->size = {30, 3, 0.2f};
    const struct {
        Vector3 origin, dir;
        int mask;
    } rays[] = {
        {{0, 1, 0}, {0, 0, 1}, All},       {{0.2f, 1, 0}, {0.05f, 0, 1}, L0},  {{-9.5f, 1, -3}, {0, 0, 1}, 1 << 8},
        {{3, 1, 30}, {-0.1f, 0, -1}, L0},  {{0, 1, 30}, {0, 0, -1}, 1 << 9},   {{-12, 1, 8.5f}, {1, 0, 0.02f}, L0},
        {{0.5f, 1, 8}, {0, 0, 1}, L0},     {{0, 6, 0}, {0, -0.2f, 1}, All},     {{0, 10, 0}, {0, 0, 1}, All},
    };
    for (const auto& r : rays) {
        SCOPED_TRACE(testing::Message() << r.origin.x << " " << r.origin.z << " mask " << r.mask);
        auto all = Physics::RaycastAll(r.origin, r.dir, 1000, r.mask);
        RaycastHit hit;
        bool found = Physics::Raycast(r.origin, r.dir, hit, 1000, r.mask);
        ASSERT_EQ(found, !all.empty());
        if (!found) continue;
        float nearest = 1e30f;
        for (const auto& h : all) nearest = std::min(nearest, h.distance);
        EXPECT_NEAR(hit.distance, nearest, 1e-4f);
    }
}

TEST(Physics, RayHitsRotatedScaledBox) {
    auto* o = Place("wall", {0, 0, 5});
    o->transform().setEulerAngles({0, 90, 0});
    o->transform().setLocalScale({4, 1, 2});  // 2 deep along world X after the turn, 4 wide along Z
    o->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::AllLayers));
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
    ASSERT_TRUE(Physics::Raycast({-5, 0, 5}, {1, 0, 0}, hit, 100, Physics::AllLayers));
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
}

// One log for every object, so the order across pairs is checked too.
std::vector<std::string> g_log;
struct ContactLog : Behaviour {
    void OnTriggerEnter(Collider* other) override { g_log.push_back(name() + " enter " + other->name()); }
    void OnTriggerStay(Collider* other) override { g_log.push_back(name() + " stay " + other->name()); }
    void OnTriggerExit(Collider* other) override { g_log.push_back(name() + " exit " + other->name()); }
    void OnCollisionEnter(const Collision& c) override {
        g_log.push_back(name() + " hit " + c.gameObject()->name());
        if (name() == "ball") impact = c.relativeVelocity;
    }
    static inline Vector3 impact{0};
};

// Contacts of a step are those of the poses it starts from (the ones the solver answers), delivered
// by the creation order of each pair's first collider, then each pair's first side.
TEST(Physics, ContactsOverFixedSteps) {
    g_log.clear();
    Ground_Physics()->AddComponent<ContactLog>();
    auto* zone = Place("zone", {0, 0, 5});
    zone->AddComponent<BoxCollider>()->isTrigger = true;  // z 4.5-5.5
    zone->transform().setLocalScale({1, 3, 1});
    zone->AddComponent<ContactLog>();
    auto* mover = Place("mover", {0, 1, 3.6f});
    mover->AddComponent<SphereCollider>()->radius = 0.4f;
    mover->AddComponent<Rigidbody>()->isKinematic = true;
    mover->AddComponent<ContactLog>();
    auto* ball = Place("ball", {3, 0.3f, 0});  // in the ground after the first step
    ball->AddComponent<SphereCollider>()->radius = 0.25f;
    ball->AddComponent<Rigidbody>()->velocity = {0, -5, 0};
    ball->AddComponent<ContactLog>();
    Place("staticNeighbour", {6, 0.4f, 0})->AddComponent<SphereCollider>();  // on the ground, no body: never reported

    std::vector<std::vector<std::string>> steps;
    for (float z : {3.6f, 4.5f, 5.4f, 6.3f}) {
        mover->transform().setPosition({0, 1, z});
        g_log.clear();
        Physics::Step(0.02f);
        steps.push_back(g_log);
    }
    using V = std::vector<std::string>;
    EXPECT_EQ(steps[0], V{});
    EXPECT_EQ(steps[1], (V{"ground hit ball", "ball hit ground", "zone enter mover", "mover enter zone"}));
    EXPECT_EQ(steps[2], (V{"zone stay mover", "mover stay zone"}));
    EXPECT_EQ(steps[3], (V{"zone exit mover", "mover exit zone"}));
    EXPECT_NEAR(ContactLog::impact.y, -5 - 9.81f * 0.02f, 0.02f);  // the velocity it came in with
}

// An animated ragdoll's kinematic trigger bones pass through one another unreported; what else meets
// them still does (a zone, a kinematic rocket), and once the bones turn dynamic they meet again.
TEST(Physics, KinematicBonesOfOneRagdollDoNotTouchEachOther) {
    g_log.clear();
    auto* rig = Place("rig", {0, 0, 0});
    auto bone = [rig](const std::string& name, Vector3 at) {
        auto* o = Place(name, at, 0, rig);
        o->AddComponent<SphereCollider>()->radius = 0.5f;
        o->GetComponent<SphereCollider>()->isTrigger = true;
        o->AddComponent<Rigidbody>()->isKinematic = true;
        o->AddComponent<ContactLog>();
        return o;
    };
    auto* spine = bone("spine", {0, 1, 0});
    std::vector<SceneObject*> limbs{bone("arm", {0, 0, 0}), bone("leg", {0.6f, 0, 0})};
    for (auto* limb : limbs) limb->AddComponent<CharacterJoint>()->connectedBody = spine->GetComponent<Rigidbody>();
    auto* zone = Place("zone", {0.6f, -0.8f, 0});
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    zone->AddComponent<ContactLog>();
    auto* rocket = Place("rocket", {-0.6f, 0, 0});
    rocket->AddComponent<SphereCollider>()->radius = 0.5f;
    rocket->AddComponent<Rigidbody>()->isKinematic = true;
    rocket->AddComponent<ContactLog>();
    Physics::Step(0.02f);
    using V = std::vector<std::string>;
    EXPECT_EQ(g_log, (V{"arm enter zone", "zone enter arm", "arm enter rocket", "rocket enter arm", "leg enter zone",
                        "zone enter leg"}));
    g_log.clear();
    for (auto* o : {spine, limbs[0], limbs[1]}) {  // the death: physical bones, solid again
        o->GetComponent<Rigidbody>()->isKinematic = false;
        o->GetComponent<Rigidbody>()->useGravity = false;
        o->GetComponent<SphereCollider>()->isTrigger = false;
    }
    Physics::Step(0.02f);
    // Bones joined to each other do not collide; the two limbs do.
    EXPECT_EQ(g_log, (V{"arm hit leg", "leg hit arm", "arm stay zone", "zone stay arm", "leg stay zone", "zone stay leg"}));
}

// A joint holds its two bodies together and keeps them from colliding, whenever its object's body
// comes: added after the joint, or replaced by another.
TEST(Physics, AJointTakesHoldOnceItsObjectHasABody) {
    auto ball = [](const std::string& name, Vector3 at) {
        auto* o = Place(name, at);
        o->AddComponent<SphereCollider>()->radius = 0.5f;
        o->AddComponent<ContactLog>();
        return o;
    };
    auto* a = ball("a", {0, 0, 0});
    auto* b = ball("b", {3, 0, 0});
    auto* rb = b->AddComponent<Rigidbody>();
    rb->useGravity = false;
    a->AddComponent<CharacterJoint>()->connectedBody = rb;
    auto body = [a] {
        auto* r = a->AddComponent<Rigidbody>();
        r->useGravity = false;
        return r;
    };
    // b thrown at a: they meet unless the joint holds them.
    auto meet = [&] {
        g_log.clear();
        b->transform().setPosition({3, 0, 0});
        a->transform().setPosition({0, 0, 0});
        rb->velocity = {-10, 0, 0};
        for (int i = 0; i < 30; ++i) Physics::Step(0.02f);
        return std::find(g_log.begin(), g_log.end(), "b hit a") != g_log.end();
    };
    EXPECT_TRUE(meet());  // a is a still collider: no body, no joint
    Rigidbody* first = body();
    EXPECT_FALSE(meet());
    SceneObject::DestroyImmediate(first);
    Physics::Step(0.02f);
    EXPECT_TRUE(meet());  // the joint went with a's body
    body();
    EXPECT_FALSE(meet());
}

TEST(Physics, DestroyedColliderLeavesWithoutCallbacks) {
    g_log.clear();
    auto* zone = Place("zone", {0, 0, 0});
    zone->AddComponent<SphereCollider>()->isTrigger = true;
    zone->AddComponent<ContactLog>();
    auto* mover = Place("mover", {0, 0, 0.5f});
    mover->AddComponent<SphereCollider>();
    mover->AddComponent<Rigidbody>()->isKinematic = true;
    Physics::Step(0.02f);
    EXPECT_EQ(g_log, std::vector<std::string>{"zone enter mover"});
    SceneObject::DestroyImmediate(mover);
    Engine::RunFrames(1);  // the memory goes at the frame's end
    g_log.clear();
    Physics::Step(0.02f);
    EXPECT_TRUE(g_log.empty());
}

// Destroys what it stays with.
struct StayBreaker : Behaviour {
    void OnTriggerStay(Collider* other) override {
        if (other->name() == "crate") SceneObject::DestroyImmediate(other->gameObject());
    }
};

// Bodies asleep in a trigger on the ground: nothing in the world moves, yet the pairs stay step after
// step; one destroyed by a stay handler leaves without callbacks, the others stay, a woken one exits.
TEST(Physics, TriggerStaysWhileEverythingSleeps) {
    g_log.clear();
    Ground_Physics();
    auto* zone = Place("zone", {0, 0.5f, 0});
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    zone->transform().setLocalScale({6, 2, 6});
    zone->AddComponent<ContactLog>();
    auto* breaker = zone->AddComponent<StayBreaker>();
    breaker->setEnabled(false);
    std::vector<Rigidbody*> bodies;
    for (const char* name : {"box", "crate", "chest"}) {
        auto* o = Place(name, {static_cast<float>(bodies.size()) * 1.5f - 1.5f, 0.5f, 0});
        o->AddComponent<BoxCollider>();
        bodies.push_back(o->AddComponent<Rigidbody>());
        o->AddComponent<ContactLog>();
    }
    for (int i = 0; i < 200; ++i) Physics::Step(0.02f);  // past the time the solver puts them to sleep
    for (auto* b : bodies) ASSERT_EQ(b->velocity, Vector3(0));
    using V = std::vector<std::string>;
    const V all{"zone stay box", "box stay zone", "zone stay crate", "crate stay zone", "zone stay chest", "chest stay zone"};
    std::vector<V> steps;
    auto step = [&] {
        g_log.clear();
        Physics::Step(0.02f);
        steps.push_back(g_log);
    };
    step();
    step();
    breaker->setEnabled(true);
    step();
    step();
    Engine::RunFrames(1);  // the crate's memory goes
    bodies[2]->velocity = {0, 6, 0};
    for (int i = 0; i < 30; ++i) step();
    EXPECT_EQ(steps[0], all);
    EXPECT_EQ(steps[1], all);
    EXPECT_EQ(steps[2], (V{"zone stay box", "box stay zone", "zone stay crate", "zone stay chest", "chest stay zone"}));
    EXPECT_EQ(steps[3], (V{"zone stay box", "box stay zone", "zone stay chest", "chest stay zone"}));
    V rest;
    for (size_t i = 4; i < steps.size(); ++i)
        for (const auto& line : steps[i])
            if (line.find("stay") == std::string::npos) rest.push_back(line);
    EXPECT_EQ(rest, (V{"zone exit chest", "chest exit zone"}));
    EXPECT_EQ(steps.back(), (V{"zone stay box", "box stay zone"}));
}

// A body asleep on the ground takes what the game gives it at the next step, while its sleeping
// neighbour stays exactly where it lies; once off the ground it flies the engine's path, which needs
// the velocity the body held before each step.
TEST(Physics, SleepingBodyTakesWhatItIsGivenAtTheNextStep) {
    const struct {
        const char* name;
        std::function<void(Rigidbody&)> give;
    } cases[] = {
        {"velocity", [](Rigidbody& r) { r.velocity = {0, 6, 0}; }},
        {"force", [](Rigidbody& r) { r.AddForce({0, 600, 0}); }},
        {"impulse", [](Rigidbody& r) { r.AddForce({0, 6, 0}, ForceMode::Impulse); }},
        {"velocity with a new mass", [](Rigidbody& r) {
             r.velocity = {0, 6, 0};
             r.mass = 2;
         }},
    };
    const float dt = 0.02f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* ground = Ground_Physics();
        auto* box = Place("box", {0, 0.5f, 0});
        box->AddComponent<BoxCollider>();
        auto* body = box->AddComponent<Rigidbody>();
        auto* neighbour = Place("neighbour", {3, 0.5f, 0});
        neighbour->AddComponent<BoxCollider>();
        auto* still = neighbour->AddComponent<Rigidbody>();
        for (int i = 0; i < 200; ++i) Physics::Step(dt);  // past the time the solver puts them to sleep
        ASSERT_EQ(body->velocity, Vector3(0));
        const Vector3 rest = neighbour->transform().position();

        c.give(*body);
        Physics::Step(dt);
        float y1 = box->transform().position().y, v1 = body->velocity.y;
        EXPECT_GT(y1, 0.55f);
        EXPECT_GT(v1, 5.0f);
        Physics::Step(dt);
        float v2 = body->velocity.y;
        EXPECT_NEAR(v2, v1 + Physics::gravity.y * dt, 1e-4f);
        EXPECT_NEAR(box->transform().position().y, y1 + 0.5f * (v1 + v2) * dt, 1e-5f);
        EXPECT_EQ(neighbour->transform().position(), rest);
        EXPECT_EQ(still->velocity, Vector3(0));

        SceneObject::DestroyImmediate(box);
        SceneObject::DestroyImmediate(neighbour);
        SceneObject::DestroyImmediate(ground);
        Engine::RunFrames(1);
    }
}

TEST(Physics, ThrowLandsAfterFlightTimeOverStepSteps) {
    Time::setFixedDeltaTime(0.02f);
    const float flight = 1.4f;
    Vector3 from(0, 1, 0), to(12, 0, 7);
    auto* grenade = Place("grenade", from);
    grenade->AddComponent<SphereCollider>()->radius = 0.05f;
    auto* body = grenade->AddComponent<Rigidbody>();
    body->velocity = (to - from) / flight - Physics::gravity * (0.5f * flight);
    int steps = 0;
    Vector3 last = from;
    while (steps < 200) {
        Physics::Step(Time::fixedDeltaTime());
        ++steps;
        if (grenade->transform().position().y <= to.y + 1e-3f) break;
        last = grenade->transform().position();
    }
    EXPECT_EQ(steps, 70);
    EXPECT_NEAR(grenade->transform().position().x, to.x, 1e-3f);
    EXPECT_NEAR(grenade->transform().position().z, to.z, 1e-3f);
    EXPECT_GT(last.y, to.y);
}

struct ExplosionCase {
    Vector3 at;
    float mass;
    ForceMode mode;
    Vector3 velocity;
};

TEST(Physics, ExplosionPushesAwayFallingOffToZeroAtTheRadius) {
    const ExplosionCase cases[] = {
        {{0, 1, 0}, 1, ForceMode::VelocityChange, {0, 7.5f, 0}},
        {{2, 0, 0}, 3, ForceMode::VelocityChange, {5, 0, 0}},
        {{0, 0, -3}, 1, ForceMode::VelocityChange, {0, 0, -2.5f}},
        {{0, 2, 0}, 2, ForceMode::Impulse, {0, 2.5f, 0}},
        {{4, 0, 0}, 1, ForceMode::VelocityChange, {0, 0, 0}},  // at the radius
        {{5, 0, 0}, 1, ForceMode::VelocityChange, {0, 0, 0}},  // beyond
    };
    for (const auto& c : cases) {
        auto* o = Place("crate", c.at);
        auto* body = o->AddComponent<Rigidbody>();
        body->mass = c.mass;
        body->AddExplosionForce(10, {0, 0, 0}, 4, c.mode);
        EXPECT_NEAR(glm::length(body->velocity - c.velocity), 0, 1e-4f) << c.at.x << "," << c.at.y << "," << c.at.z;
    }
    // A force waits for the step: 10 N on 2 kg for 0.1 s.
    auto* o = Place("pushed", {0, 50, 0});
    auto* body = o->AddComponent<Rigidbody>();
    body->mass = 2;
    body->useGravity = false;
    body->AddExplosionForce(10, {-1, 50, 0}, 2, ForceMode::Force);
    EXPECT_EQ(body->velocity, Vector3(0));
    Physics::Step(0.1f);
    EXPECT_NEAR(body->velocity.x, 0.25f, 1e-4f);
    EXPECT_GT(o->transform().position().x, 0);
}

TEST(Physics, BodiesComeToRestOnTheGround) {
    Ground_Physics();
    auto* box = Place("box", {0, 2, 0});
    box->AddComponent<BoxCollider>();
    box->AddComponent<Rigidbody>()->mass = 3;
    auto* ball = Place("ball", {3, 1, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.3f;
    ball->AddComponent<Rigidbody>();
    auto* frozen = Place("frozen", {-3, 2, 0});
    frozen->AddComponent<SphereCollider>();
    frozen->AddComponent<Rigidbody>()->freezeAll = true;
    auto* kinematic = Place("kinematic", {6, 2, 0});
    kinematic->AddComponent<BoxCollider>();
    kinematic->AddComponent<Rigidbody>()->isKinematic = true;
    for (int i = 0; i < 150; ++i) Physics::Step(0.02f);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(box->transform().up() - Vector3(0, 1, 0)), 0, 1e-2f);
    EXPECT_NEAR(ball->transform().position().y, 0.3f, 0.02f);
    EXPECT_LT(glm::length(box->GetComponent<Rigidbody>()->velocity), 0.05f);
    EXPECT_EQ(frozen->transform().position(), Vector3(-3, 2, 0));
    EXPECT_EQ(kinematic->transform().position(), Vector3(6, 2, 0));
    // A kinematic body follows its transform and pushes the dynamic one aside.
    for (int i = 0; i < 50; ++i) {
        kinematic->transform().setPosition({6 - 0.08f * (i + 1), 0.5f, 0});
        Physics::Step(0.02f);
    }
    EXPECT_LT(ball->transform().position().x, 2.5f);
}

// The sample soldier's skeleton, its bones turned dynamic as a death does.
TEST(Physics, RagdollFallsOntoTheGroundInOnePiece) {
    Ground_Physics();
    auto* root = Place("soldier", {0, 0, 0});
    auto* hips = Place("Bip01", {0, 1, 0}, 0, root);
    auto bone = [](const std::string& name, SceneObject* parent, Vector3 local) {
        auto* o = SceneObject::Create(name, parent);
        o->transform().setLocalPosition(local);
        auto* body = o->AddComponent<Rigidbody>();
        body->mass = 5;
        body->isKinematic = true;
        return o;
    };
    auto* spine = bone("Spine", hips, {0, 0.1f, 0});
    auto* box = spine->AddComponent<BoxCollider>();
    box->center = {0, 0.2f, 0};
    box->size = {0.4f, 0.6f, 0.25f};
    auto* head = bone("Head", spine, {0, 0.6f, 0});
    head->AddComponent<SphereCollider>()->radius = 0.13f;
    std::vector<SceneObject*> limbs{bone("L_Arm", spine, {-0.25f, 0.35f, 0}), bone("R_Arm", spine, {0.25f, 0.35f, 0}),
                                    bone("L_Leg", hips, {-0.12f, -0.5f, 0}), bone("R_Leg", hips, {0.12f, -0.5f, 0})};
    for (int i = 0; i < 4; ++i) {
        auto* cap = limbs[i]->AddComponent<CapsuleCollider>();
        cap->radius = i < 2 ? 0.06f : 0.08f;
        cap->height = i < 2 ? 0.6f : 0.9f;
    }
    struct Joint {
        SceneObject* bone;
        Vector3 anchor;
        Vector3 inSpine{0};  // the anchor in the spine's frame when the joint takes hold
    };
    std::vector<Joint> joints{{head, {0, -0.1f, 0}},
                              {limbs[0], {0, 0.3f, 0}},
                              {limbs[1], {0, 0.3f, 0}},
                              {limbs[2], {0, 0.45f, 0}},
                              {limbs[3], {0, 0.45f, 0}}};
    for (auto& j : joints) {
        auto* cj = j.bone->AddComponent<CharacterJoint>();
        cj->connectedBody = spine->GetComponent<Rigidbody>();
        cj->anchor = j.anchor;
        cj->axis = {0, 1, 0};
        cj->swingAxis = {1, 0, 0};
        j.inSpine = spine->transform().InverseTransformPoint(j.bone->transform().TransformPoint(j.anchor));
    }
    for (auto* b : root->GetComponentsInChildren<Rigidbody>()) b->isKinematic = false;
    spine->GetComponent<Rigidbody>()->AddForce({0, 0, 15}, ForceMode::Impulse);  // shot in the back
    for (int i = 0; i < 250; ++i) Physics::Step(0.02f);

    for (auto* b : root->GetComponentsInChildren<Rigidbody>()) {
        SCOPED_TRACE(b->name());
        EXPECT_GT(b->transform().position().y, 0.0f);   // on the ground, not in it
        EXPECT_LT(b->transform().position().y, 0.45f);  // and fallen
        EXPECT_LT(glm::length(b->velocity), 0.1f);
    }
    for (const auto& j : joints) {  // every joint's two sides still meet
        SCOPED_TRACE(j.bone->name());
        EXPECT_LT(glm::length(spine->transform().TransformPoint(j.inSpine) - j.bone->transform().TransformPoint(j.anchor)),
                  0.03f);
    }
}

// Which body a collider moves with, after the hierarchy or the bodies above it changed once the
// world was built. A box joined to a dynamic body comes to rest on the ground with it (0.5); a box
// standing alone stays where it is (2); a box left out of a body it should have joined falls
// through the ground with that body's object (which has no shape of its own).
struct Rig_Physics {
    SceneObject* body;      // a dynamic body with no collider, at the rig's place
    SceneObject* parent;    // a plain object there
    SceneObject* collider;  // a unit box
};
struct BodyCase {
    const char* name;
    std::function<void(Rig_Physics&)> build;
    std::function<void(Rig_Physics&)> change;
    float height;
};

TEST(Physics, ACollidersBodyFollowsTheChangesAboveIt) {
    auto under = [](SceneObject* o, SceneObject* p) { o->transform().SetParent(&p->transform()); };
    auto between = [](Rig_Physics& r) {  // body > parent (with a disabled body) > collider
        r.parent->transform().SetParent(&r.body->transform());
        r.parent->AddComponent<Rigidbody>()->setEnabled(false);
        r.collider->transform().SetParent(&r.parent->transform());
    };
    const float rests = 0.5f, stays = 2, fell = -1;
    std::vector<BodyCase> cases{
        {"re-parented under a body", [](Rig_Physics&) {},
         [&](Rig_Physics& r) { under(r.collider, r.body); }, rests},
        {"re-parented out of its body", [&](Rig_Physics& r) { under(r.collider, r.body); },
         [](Rig_Physics& r) { r.collider->transform().SetParent(nullptr); }, stays},
        {"its parent re-parented under a body after the collider moved",
         [&](Rig_Physics& r) { under(r.collider, r.parent); },
         [&](Rig_Physics& r) {
             r.collider->transform().setLocalPosition({0, 0, 0});
             under(r.parent, r.body);
         },
         rests},
        {"a body added above", [&](Rig_Physics& r) { under(r.collider, r.parent); },
         [](Rig_Physics& r) { r.parent->AddComponent<Rigidbody>(); }, rests},
        {"the body above destroyed",
         [&](Rig_Physics& r) {
             under(r.collider, r.parent);
             r.parent->AddComponent<Rigidbody>();
         },
         [](Rig_Physics& r) { SceneObject::Destroy(r.parent->GetComponent<Rigidbody>()); }, stays},
        {"a disabled body between stops it", between, [](Rig_Physics&) {}, fell},
        {"the disabled body between enabled", between,
         [](Rig_Physics& r) { r.parent->GetComponent<Rigidbody>()->setEnabled(true); }, rests},
        {"the disabled body between destroyed", between,
         [](Rig_Physics& r) { SceneObject::Destroy(r.parent->GetComponent<Rigidbody>()); }, rests},
    };
    Ground_Physics();
    std::vector<Rig_Physics> rigs;
    for (size_t i = 0; i < cases.size(); ++i) {
        Vector3 at(-17.5f + 5 * static_cast<float>(i), 2, 0);
        Rig_Physics r{Place("body", at), Place("parent", at), Place("box", at)};
        r.body->AddComponent<Rigidbody>();
        r.collider->AddComponent<BoxCollider>();
        cases[i].build(r);
        rigs.push_back(r);
    }
    Physics::Raycast({0, 50, 0}, {0, 1, 0});  // the world built as it stands
    for (size_t i = 0; i < cases.size(); ++i) cases[i].change(rigs[i]);
    Engine::RunFrames(1);  // deferred destroys carried out
    for (int i = 0; i < 60; ++i) Physics::Step(0.02f);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        float y = rigs[i].collider->transform().position().y;
        if (cases[i].height == fell) EXPECT_LT(y, fell);
        else EXPECT_NEAR(y, cases[i].height, 0.05f);
    }
}

// Destroys in any order leave the rest in place, and the "all" queries (and the list of colliders)
// keep the order the colliders were made in, though each destroy reorders the physics' own lists.
TEST(Physics, DestroysInAnyOrderKeepTheCreationOrder) {
    std::vector<SceneObject*> row;
    for (int i = 0; i < 8; ++i) {
        row.push_back(Place("c" + std::to_string(i), {0, 0, 2.0f + 2 * static_cast<float>(i)}));
        row.back()->AddComponent<SphereCollider>()->radius = 0.5f;
    }
    auto* carrier = Place("carrier", {0, 0, 20});
    carrier->AddComponent<Rigidbody>()->isKinematic = true;
    auto* k0 = Place("k0", {0, 0, 20}, 0, carrier);
    k0->AddComponent<BoxCollider>();
    Place("k1", {0, 0, 22}, 0, carrier)->AddComponent<BoxCollider>()->isTrigger = true;
    auto hits = [] { return Names_Physics(Physics::RaycastAll({0, 0, -1}, {0, 0, 1}, 100)); };
    auto listed = [] {
        std::vector<std::string> n;
        for (Collider* c : Collider::All())
            if (c->IsAlive()) n.push_back(c->name());
        return n;
    };
    using V = std::vector<std::string>;
    ASSERT_EQ(hits(), (V{"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "k0", "k1"}));
    for (int i : {6, 1, 3}) SceneObject::DestroyImmediate(row[i]);
    SceneObject::DestroyImmediate(carrier->GetComponent<Rigidbody>());
    SceneObject::DestroyImmediate(k0);
    Engine::RunFrames(1);
    Place("n0", {0, 0, 3})->AddComponent<SphereCollider>()->radius = 0.5f;  // made last, nearer than most
    EXPECT_EQ(hits(), (V{"c0", "c2", "c4", "c5", "c7", "k1", "n0"}));
    EXPECT_EQ(listed(), (V{"c0", "c2", "c4", "c5", "c7", "k1", "n0"}));
    for (int i : {7, 0, 4, 2, 5}) SceneObject::Destroy(row[i]);
    SceneObject::Destroy(carrier);
    Engine::RunFrames(1);
    EXPECT_EQ(hits(), V{"n0"});
    EXPECT_EQ(listed(), V{"n0"});
}

// What `run` returns, run in a child process: two runs start from one state of the physics world,
// whatever the tests before left in it.
std::string InChild_Physics(const std::function<std::string()>& run) {
    int fds[2];
    if (pipe(fds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const std::string out = run();
        for (size_t at = 0; at < out.size();) {
            const ssize_t n = write(fds[1], out.data() + at, out.size() - at);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    std::string got;
    char buf[4096];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? got : "the child failed";
}

// A floor of 576 tiles with 30 boxes asleep on it and a trigger among them; two thirds of the floor
// goes, a lower floor comes, some boxes jump and fall onto it. Every contact and pose after, to the bit.
std::string FloorTeardown_Physics(bool oneByOne) {
    g_log.clear();
    std::vector<SceneObject*> tiles;
    for (int i = 0; i < 24 * 24; ++i) {
        tiles.push_back(Place("t" + std::to_string(i), {static_cast<float>(i % 24) - 11.5f, -0.5f,
                                                        static_cast<float>(i / 24) - 11.5f}));
        tiles.back()->AddComponent<BoxCollider>();
    }
    auto* zone = Place("zone", {0, 0.5f, 0});
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    zone->transform().setLocalScale({6, 2, 6});
    zone->AddComponent<ContactLog>();
    std::vector<Rigidbody*> boxes;
    for (int k = 0; k < 30; ++k) {
        auto* o = Place("b" + std::to_string(k), {static_cast<float>(k % 6) * 3.3f - 8.2f, 0.4f,
                                                  static_cast<float>(k / 6) * 4.1f - 9.7f});
        o->transform().setLocalScale(Vector3(0.8f));
        o->AddComponent<BoxCollider>();
        boxes.push_back(o->AddComponent<Rigidbody>());
        o->AddComponent<ContactLog>();
    }
    for (int i = 0; i < 120; ++i) Physics::Step(0.02f);
    for (size_t i = 0; i < 16 * 24; ++i) {
        SceneObject::DestroyImmediate(tiles[i]);
        if (oneByOne) Physics::Raycast({0, 50, 0}, {0, -1, 0}, 100);  // each leaves the world on its own
    }
    for (size_t k = 0; k < boxes.size(); k += 3) boxes[k]->velocity = {0.3f, 2, 0};
    for (int i = 0; i < 48; ++i)  // a lower floor under the hole, new still objects among the old
        Place("u" + std::to_string(i), {static_cast<float>(i % 8) * 2.5f - 9, -4, static_cast<float>(i / 8) * 2.5f - 11})
            ->AddComponent<BoxCollider>()
            ->size = {2.4f, 1, 2.4f};
    std::string out;
    char buf[64];
    for (int i = 0; i < 150; ++i) {
        g_log.clear();
        Physics::Step(0.02f);
        for (const auto& line : g_log) out += line + "\n";
        if (i % 10 != 9) continue;
        for (auto* b : boxes) {
            const Vector3 p = b->transform().position();
            std::snprintf(buf, sizeof buf, "%a %a %a\n", p.x, p.y, p.z);
            out += buf;
        }
    }
    return out;
}

TEST(Physics, ManyCollidersLeavingAtOnceLeaveTheWorldAsOneAtATime) {
    const std::string apart = InChild_Physics([] { return FloorTeardown_Physics(true); });
    const std::string together = InChild_Physics([] { return FloorTeardown_Physics(false); });
    ASSERT_NE(apart.find("zone exit b15"), std::string::npos) << apart;  // it does fall through
    EXPECT_EQ(together, apart);
}

TEST(LayerMaskTest, NamesAndMasks) {
    EXPECT_TRUE(LayerMask::SetLayerName(14, "BulletCamera"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Nowhere"));
    EXPECT_EQ(LayerMask::NameToLayer("BulletCamera"), 14);
    EXPECT_EQ(LayerMask::NameToLayer("Missing"), -1);
    EXPECT_EQ(LayerMask::GetMask({"Default", "BulletCamera", "Missing"}), (1 << 0) | (1 << 14));
    EXPECT_EQ(LayerMask::LayerToName(2), "Ignore Raycast");
}

}  // namespace
