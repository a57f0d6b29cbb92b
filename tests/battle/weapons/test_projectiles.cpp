// Things that fly: the homing projectile's flight, life and locking hits, the projectile table,
// the throw line's length and points, and the line fader.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/weapons/feedback/LineRenderUtil.h"
#include "battle/weapons/projectiles/BulletAgent.h"
#include "battle/weapons/projectiles/BulletBase.h"
#include "battle/weapons/projectiles/ParabolaDrawer.h"
#include "core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/media/LineRenderer.h"
#include "engine/physics/Physics.h"

namespace {

// Builds projectiles in code, so a test sets just the config fields it is about. Tests move time
// on with RunFrames, in frames of 0.125 s, and watch an object's end through an engine::Ref, which
// reads as false once the object is destroyed.
class ProjectileTest : public battletest::BattleTest {
protected:
    // The config goes in after AddComponent has returned, so nothing that runs while the component
    // is added can see it. It counts from Fire on, which each test calls itself.
    static BulletBase* Projectile(const BulletConfig& config) {
        auto* obj = engine::SceneObject::Create("Bullet");
        auto* bullet = obj->AddComponent<BulletBase>();
        bullet->Config = config;
        return bullet;
    }
};

TEST_F(ProjectileTest, WithoutATargetTheProjectileIsRemovedAtOnce) {
    BulletBase* bullet = Projectile({});
    // Taken before Fire, because the raw bullet pointer must not be used once the object may be
    // gone, while the Ref can still be asked.
    engine::Ref<engine::SceneObject> obj = bullet->gameObject();
    EXPECT_FALSE(obj->activeSelf());  // hidden until fired
    bullet->Fire(nullptr, 10);
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(obj);
}

TEST_F(ProjectileTest, ItHomesAtItsSpeedCurveAndEndsAfterItsLifeTime) {
    struct Case {
        const char* name;
        float toMaxSpeed;
        bool curve;
        float lowest, highest;  // metres flown in one frame of 0.125 s
    };
    // At 20 m/s the 3 s life covers at most 60 m of these 100 m, so the projectile ends by its age
    // and not by arriving.
    auto* target = engine::SceneObject::Create("Target");
    target->transform().setPosition({0, 0, 100});
    // Without a curve the step is exactly 20 m/s x 0.125 s = 2.5 m. With one, the ceiling of 0.5 m
    // is an average of 4 m/s, a fifth of full speed, so a curve that is ignored fails its row.
    for (const Case& c : {Case{"no curve: full speed at once", 0, false, 2.5f, 2.5f},
                          Case{"a curve from 0 to 1: it starts near rest", 2, true, 0, 0.5f}}) {
        SCOPED_TRACE(c.name);
        BulletConfig config;
        config.maxSpeed = 20;
        config.toMaxSpeed = c.toMaxSpeed;
        if (c.curve) config.curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        BulletBase* bullet = Projectile(config);
        engine::Ref<engine::SceneObject> obj = bullet->gameObject();
        bullet->Fire(target, 10);
        // Read after Fire, so that the step holds one frame's flight and not a position that Fire
        // may have set.
        const float z = obj->transform().position().z;
        engine::Engine::RunFrames(1);
        const float step = obj->transform().position().z - z;
        EXPECT_GE(step, c.lowest - 1e-4f);
        EXPECT_LE(step, c.highest + 1e-4f);
        engine::Engine::RunFrames(19);  // 2.5 s
        EXPECT_TRUE(obj);
        engine::Engine::RunFrames(4);  // 3 s: the default life time
        EXPECT_FALSE(obj);
    }
}

TEST_F(ProjectileTest, ALockingProjectileHitsOnlyThePartItFliesToAndEndsThere) {
    auto victim = MakeCharacter("Victim", Wexlo::GROUP_ID::Enemy);
    auto* head = engine::SceneObject::Create("Head", victim.obj);
    // Gives the pawn the object that endPos HEAD stands for; the first row's lock matches because
    // its target is this same object.
    victim.pawn->_head = head;
    HDefender defender;
    defender._owner = victim.pawn;
    struct Case {
        const char* name;
        BulletConfig::HitType type;
        engine::SceneObject* target;
        bool canHit, removed;
    };
    for (const Case& c : {Case{"locked on the head it flies to", BulletConfig::HitType::LOCK_TARGET, head, true, true},
                          Case{"locked on another object", BulletConfig::HitType::LOCK_TARGET, victim.obj, false, false},
                          Case{"a single hit ends anywhere", BulletConfig::HitType::SINGLE, victim.obj, true, true},
                          Case{"an area projectile flies on", BulletConfig::HitType::AOE, victim.obj, true, false}}) {
        SCOPED_TRACE(c.name);
        BulletConfig config;
        config.hitType = c.type;
        config.endPos = BodyPart::HEAD;
        BulletBase* bullet = Projectile(config);
        engine::Ref<engine::SceneObject> obj = bullet->gameObject();
        bullet->Fire(c.target, 10);
        EXPECT_EQ(bullet->CanHit(&defender), c.canHit);
        // Called even where CanHit said no: a projectile locked on something else must survive the
        // contact, not merely report that it cannot hit.
        bullet->OnHitTarget(&defender);
        engine::Engine::RunFrames(1);
        EXPECT_EQ(!obj, c.removed);
        // The refused lock and the area projectile are still flying here, and would otherwise go
        // on into the next case.
        if (obj) engine::SceneObject::Destroy(obj.get());
    }
}

TEST_F(ProjectileTest, TheTableFindsKindsByNameAndRefusesARepeatedName) {
    auto* obj = engine::SceneObject::Create("Caster");
    // Kept inactive while the table is filled, since Awake reads the names and runs on the first
    // activation.
    obj->SetActive(false);
    auto* agent = obj->AddComponent<BulletAgent>();
    agent->_bulletSet.configs.resize(2);
    agent->_bulletSet.configs[0].bulletName = "fire";
    agent->_bulletSet.configs[1].bulletName = "ice";
    obj->SetActive(true);
    ASSERT_NE(agent->Find("ice"), nullptr);
    EXPECT_EQ(agent->Find("ice")->bulletName, "ice");
    // The entry has a name and nothing else set, so Find succeeds while Fire has no projectile to
    // hand back.
    EXPECT_EQ(agent->Fire("ice", obj, 10), nullptr);

    // Both entries are now called "fire". Awake is called by hand because switching the object off
    // and on would not run it a second time.
    agent->_bulletSet.configs[1].bulletName = "fire";
    EXPECT_THROW(agent->Awake(), AssertException);
}

class ThrowLineTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
    }
};

// The time shown is horizontal distance over horizontal speed, plus 1 s, cut at 5 s: 20 / 10 + 1 =
// 3, and 100 / 10 + 1 = 11 becomes 5. Points lie 0.05 s apart, so 3 s gives 60 and 5 s gives 100.
// Straight up there is no horizontal speed to divide by, and the previous length stays.
TEST_F(ThrowLineTest, TheLineShowsTheFlightPlusASecondAtMostFiveSeconds) {
    struct Case {
        const char* name;
        engine::Vector3 end, velocity;
        float duration;
        int points;
        bool again;  // drawn again on the last line
    };
    const engine::Vector3 start{0, 1, 0};
    // Lives outside the loop because the third case redraws on the second one's drawer, whose 5 s
    // it must keep.
    ParabolaDrawer* drawer = nullptr;
    engine::Engine::RunFrames(1);  // a draw time of 0 reads as idle
    for (const Case& c : {Case{"20 m at 10 m/s", {20, 0, 0}, {10, 5, 0}, 3, 60, false},
                          Case{"100 m at 10 m/s is cut", {0, 0, 100}, {0, 5, 10}, 5, 100, false},
                          Case{"straight up keeps the last length", {0, 10, 0}, {0, 10, 0}, 5, 100, true}}) {
        SCOPED_TRACE(c.name);
        if (c.again) drawer->Draw(start, c.end, c.velocity);
        else drawer = ParabolaDrawer::DrawLine(start, c.end, c.velocity);
        ASSERT_NE(drawer, nullptr);
        EXPECT_FLOAT_EQ(drawer->drawDur, c.duration);
        auto* line = drawer->gameObject()->GetComponent<engine::LineRenderer>();
        ASSERT_EQ(line->positionCount(), c.points);
        // Point 10 is half a second into the flight: in the first case x is 10 x 0.5 = 5 and y is
        // 1 + 5 x 0.5 = 3.5 before gravity.
        const float t = 0.05f * 10;
        const engine::Vector3 expect = start + c.velocity * t + 0.5f * engine::Physics::gravity * t * t;
        EXPECT_NEAR(line->GetPosition(10).y, expect.y, 1e-4f);
        EXPECT_NEAR(line->GetPosition(10).x + line->GetPosition(10).z, expect.x + expect.z, 1e-4f);
    }
    // The last line is shown for its 5 s, fading, then goes back to its pool.
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(drawer->gameObject()->GetComponent<LineRenderUtil>()->enabled());
    // With the two frames above this makes 42 x 0.125 = 5.25 s, just past the line's 5 s.
    engine::Engine::RunFrames(40);
    EXPECT_FALSE(drawer->gameObject()->activeSelf());
}

TEST_F(ThrowLineTest, TheFaderIsClearAfterItsDurationThenOffAndRestartsWhenSwitchedOn) {
    auto* obj = engine::SceneObject::Create("Line");
    // Inactive until both components are on it, so the fader finds its line when it wakes.
    obj->SetActive(false);
    auto* line = obj->AddComponent<engine::LineRenderer>();
    auto* fader = obj->AddComponent<LineRenderUtil>();
    obj->SetActive(true);
    EXPECT_FLOAT_EQ(line->startColor.a, 1);
    engine::Engine::RunFrames(8);  // 1 s
    EXPECT_NEAR(line->endColor.a, 0, 1e-5f);
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(fader->enabled());
    // Enabling must start a whole new fade: alpha is back at 1 at once, and four frames, half of
    // the one second, bring it to 0.5.
    fader->setEnabled(true);
    EXPECT_FLOAT_EQ(line->startColor.a, 1);
    engine::Engine::RunFrames(4);
    EXPECT_NEAR(line->startColor.a, 0.5f, 1e-5f);
}

}  // namespace
