// Physics queries, contacts on the fixed step and bodies on the fixed step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

SceneObject* Place(const std::string& name, Vector3 at, int layer = 0) {
    auto* o = SceneObject::Create(name);
    o->transform().setPosition(at);
    o->setLayer(layer);
    return o;
}

struct ContactLog : Behaviour {
    std::vector<std::string> lines;
    void OnTriggerEnter(Collider* other) override { lines.push_back("enter " + other->name()); }
    void OnTriggerStay(Collider* other) override { lines.push_back("stay " + other->name()); }
    void OnTriggerExit(Collider* other) override { lines.push_back("exit " + other->name()); }
    void OnCollisionEnter(const Collision& c) override { lines.push_back("hit " + c.gameObject()->name()); }
};

TEST(Physics, RayTakesNearestHitOnMaskedLayers) {
    Place("far", {0, 0, 10})->AddComponent<BoxCollider>();
    auto* nearOther = Place("nearOtherLayer", {0, 0, 3}, 8);
    nearOther->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* capsule = Place("capsule", {0, 0, 6})->AddComponent<CapsuleCollider>();
    capsule->radius = 0.25f;
    Place("ignored", {0, 0, 1}, Physics::IgnoreRaycastLayer)->AddComponent<BoxCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 0));
    EXPECT_EQ(hit.gameObject()->name(), "capsule");
    EXPECT_NEAR(hit.distance, 5.75f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);

    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));  // default mask skips "Ignore Raycast"
    EXPECT_EQ(hit.gameObject()->name(), "nearOtherLayer");
    EXPECT_NEAR(hit.point.z, 2.5f, 1e-4f);

    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 5.5f, 1 << 0));  // too short
    EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100, Physics::AllLayers).size(), 4u);

    capsule->setEnabled(false);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, 1 << 0));
    EXPECT_EQ(hit.gameObject()->name(), "far");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
}

TEST(Physics, RayHitsRotatedScaledBox) {
    auto* o = Place("wall", {0, 0, 5});
    o->transform().setEulerAngles({0, 90, 0});
    o->transform().setLocalScale({4, 1, 2});  // 2 deep along world X after the turn, 4 wide along Z
    o->AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::AllLayers));
    EXPECT_NEAR(hit.distance, 3, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({-5, 0, 5}, {1, 0, 0}, hit, 100, Physics::AllLayers));
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
}

TEST(Physics, OverlapSphereFindsTouchingShapesInCreationOrder) {
    Place("box", {2, 0, 0})->AddComponent<BoxCollider>();               // face at x 1.5
    Place("sphere", {0, 0, 1.9f})->AddComponent<SphereCollider>();       // surface at 1.4
    Place("capsuleFar", {0, 0, -3})->AddComponent<CapsuleCollider>();    // surface at -2.5
    auto* inactive = Place("inactive", {0, 0, 0});
    inactive->AddComponent<SphereCollider>();
    inactive->SetActive(false);
    Place("otherLayer", {0, 0, 0}, 9)->AddComponent<SphereCollider>();

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> n;
        for (auto* c : cs) n.push_back(c->name());
        return n;
    };
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.5f, ~(1 << 9))), (std::vector<std::string>{"box", "sphere"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 0}, 1.45f, ~(1 << 9))), (std::vector<std::string>{"sphere"}));
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.6f, 1 << 9).size(), 1u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 2.6f, ~(1 << 9)).size(), 3u);
}

TEST(Physics, TriggerEnterStayExitOnTheFixedStep) {
    Time::setFixedDeltaTime(0.02f);
    auto* zone = Place("zone", {0, 0, 5});
    zone->AddComponent<BoxCollider>()->isTrigger = true;
    auto* zoneLog = zone->AddComponent<ContactLog>();
    auto* mover = Place("mover", {0, 0, 0});
    mover->AddComponent<SphereCollider>()->radius = 0.5f;
    auto* body = mover->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->velocity = {0, 0, 45};  // 0.9 per step: touches at z 4.5 and 5.4, gone at 6.3

    Engine::RunFrames(1);
    EXPECT_TRUE(zoneLog->lines.empty());
    Engine::RunUntil([&] { return !zoneLog->lines.empty(); }, 100);
    EXPECT_EQ(zoneLog->lines.front(), "enter mover");
    EXPECT_NEAR(mover->transform().position().z, 4.5f, 1e-3f);
    Engine::RunUntil([&] { return zoneLog->lines.back() == "exit mover"; }, 100);
    EXPECT_EQ(zoneLog->lines, (std::vector<std::string>{"enter mover", "stay mover", "exit mover"}));
}

TEST(Physics, CollisionEnterNeedsABodyOnOneSide) {
    auto* ground = Place("ground", {0, -0.5f, 0});
    ground->transform().setLocalScale({10, 1, 10});
    ground->AddComponent<BoxCollider>();
    auto* groundLog = ground->AddComponent<ContactLog>();
    Place("staticNeighbour", {0, 0, 0})->AddComponent<SphereCollider>();  // no body: no contact
    auto* ball = Place("ball", {3, 3, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.25f;
    ball->AddComponent<Rigidbody>();
    EXPECT_TRUE(Engine::RunUntil([&] { return !groundLog->lines.empty(); }, 200));
    EXPECT_EQ(groundLog->lines, (std::vector<std::string>{"hit ball"}));
}

TEST(Physics, ThrowLandsAfterFlightTimeOverStepSteps) {
    Time::setFixedDeltaTime(0.02f);
    const float flight = 1.4f;
    Vector3 from(0, 1, 0), to(12, 0, 7);
    auto* grenade = Place("grenade", from);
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

TEST(Physics, ImpulseExplosionAndKinematic) {
    auto* o = Place("crate", {0, 0, 0});
    auto* body = o->AddComponent<Rigidbody>();
    body->mass = 2;
    body->AddForce({4, 0, 0}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(body->velocity.x, 2);
    body->velocity = {0, 0, 0};
    body->AddExplosionForce(10, {0, -1, 0}, 4, ForceMode::VelocityChange);
    EXPECT_NEAR(body->velocity.y, 7.5f, 1e-4f);
    body->AddExplosionForce(10, {0, -10, 0}, 4, ForceMode::VelocityChange);  // out of reach
    EXPECT_NEAR(body->velocity.y, 7.5f, 1e-4f);
    body->isKinematic = true;
    body->Integrate(0.1f);
    EXPECT_EQ(o->transform().position(), Vector3(0, 0, 0));
}

// The "all" forms keep registration order, not distance: the armour-piercing shot relies on it.
TEST(Physics, CastAllKeepsRegistrationOrder) {
    Place("far", {0, 0, 9})->AddComponent<BoxCollider>();
    Place("near", {0, 0, 3})->AddComponent<SphereCollider>();
    Place("mid", {0, 0, 6})->AddComponent<CapsuleCollider>();
    Place("beyond", {0, 0, 200})->AddComponent<BoxCollider>();
    Place("skipped", {0, 0, 4}, Physics::IgnoreRaycastLayer)->AddComponent<BoxCollider>();
    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.gameObject()->name());
        return out;
    };
    auto line = Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 100);
    EXPECT_EQ(names(line), (std::vector<std::string>{"far", "near", "mid"}));
    ASSERT_EQ(line.size(), 3u);
    EXPECT_NEAR(line[1].distance, 2.5f, 1e-4f);
}

TEST(Physics, SphereCastTakesNearestWidenedByTheRadius) {
    Place("aside", {0.8f, 0, 5})->AddComponent<SphereCollider>()->radius = 0.5f;  // missed by a ray
    Place("ahead", {0, 0, 8})->AddComponent<BoxCollider>();
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 6));
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 100));
    EXPECT_EQ(hit.gameObject()->name(), "aside");
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, hit, 7));  // too thin, too short
}

// Infinite length, and shapes the sphere touches where it starts count at distance 0.
TEST(Physics, SphereSweepAllMeetsWhatItStartsAgainst) {
    Place("besideStart", {0.5f, 0, 0})->AddComponent<SphereCollider>()->radius = 0.3f;
    Place("veryFar", {0, 0, 5000})->AddComponent<BoxCollider>();
    Place("offPath", {5, 0, 50})->AddComponent<BoxCollider>();
    auto hits = Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject()->name(), "besideStart");
    EXPECT_FLOAT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].gameObject()->name(), "veryFar");
    EXPECT_NEAR(hits[1].distance, 4999.5f - 0.5f, 1e-2f);
    EXPECT_TRUE(Physics::RaycastAll({0.5f, 0, 0}, {0, 0, 1}, 100).empty());  // a ray from inside meets nothing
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
