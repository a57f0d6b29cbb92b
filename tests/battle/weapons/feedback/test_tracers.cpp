// Tracers: the weapon draws one of its tracer templates from the muzzle to where each shot went and
// takes it back after its lifetime; tails fly on game or real time, the self-timed tail lives as long
// as its flight, the pellet cluster spreads while its pellets keep their size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/weapons/WeaponFixture.h"
#include "battle/weapons/feedback/BulletFlyEffect_Ludan.h"
#include "battle/weapons/feedback/BulletFlyEffect_Tail.h"
#include "battle/weapons/feedback/BulletTail.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/media/LineRenderer.h"

namespace {

using namespace weapontest;

// Checks tracers from both ends: a real gun fires at a target or at nothing and its line is
// measured, then the flying parts are run alone without a weapon. The gun cases go through the
// whole path, from the effect's list of templates to a pooled clone that retires by itself. The
// parts are configured by setting public fields and then stepped frame by frame. With 0.125 s per
// frame, expected positions, lifetimes and scales follow from the frame count.
TEST_F(WeaponTest, EachShotDrawsItsTracerFromTheMuzzleToWhereItWent) {
    struct Case {
        const char* name;
        std::vector<std::string> tracers;
        bool target;
        bool drawn;
        // Read only when a tracer is drawn, and only its z is compared. For the hit it is 39.7:
        // the chest zone sits at 40 and reaches 0.3 towards the gun.
        engine::Vector3 end;
    };
    const Case cases[] = {
        {"hit", {"Effect/BulletFly/Tracer_Line"}, true, true, {0, 0, 40 - 0.3f}},
        // A miss goes ten times the reported direction, itself five times the shot's.
        {"miss", {"Effect/BulletFly/Tracer_Line"}, false, true, {0, 0, 50}},
        {"no tracers", {}, true, false, {}},
        {"an empty entry", {""}, true, false, {}},
    };
    auto shooter = MakeShooter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbePawn* target =
            c.target ? MakeTarget("Enemy", {0, 0, 40}, {{"Chest", Wexlo::BodyType::Chest, {0, 0, 0}, 0.3f}}) : nullptr;
        auto* gun = MakeGun(shooter.pawn, 2001);
        gun->_weaponEffect.bulletFlys = c.tracers;
        gun->SetFireRate(0);
        gun->Aim({0, 0, 0}, {0, 0, 1});
        gun->StartFire();
        engine::Engine::Frame();
        gun->StopFire(false);
        // The lookup is by name, so a tracer left active by an earlier case would be found here
        // and break the cases that expect none.
        auto* tracer = engine::SceneObject::Find("Tracer_Line(Clone)");
        ASSERT_EQ(tracer != nullptr, c.drawn);
        if (tracer) {
            auto* line = tracer->GetComponent<engine::LineRenderer>();
            EXPECT_EQ(line->GetPosition(0), engine::Vector3(0, 0, 0));
            EXPECT_NEAR(line->GetPosition(1).z, c.end.z, 1e-3f);
            engine::Engine::Frame();  // 0.125 s: past the line's 0.1 s of life
            EXPECT_FALSE(tracer->activeSelf()) << "back in its pool";
        }
        // Gun and target go before the next case; a target left at z = 40 would stand in the way
        // of the shot that has to miss.
        engine::SceneObject::Destroy(gun->gameObject());
        if (target) engine::SceneObject::Destroy(target->gameObject());
        engine::Engine::Frame();
    }
}

class TracerPartsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::setFrameStep(0.125f); }
    void TearDown() override { engine::Time::setTimeScale(1); }
    template <class T>
    static T* Make(const char* name) {
        return engine::SceneObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(TracerPartsTest, WithTheWorldStoppedOnlyThePlayersTailFlies) {
    auto* tail = Make<BulletFlyEffect_Tail>("Tail");
    auto* mine = Make<BulletFlyEffect_Tail_player>("Mine");
    // The cast gives both list elements one pointer type, which the braced list needs for its type
    // to be deduced.
    for (BulletFlyEffect_Tail* t : {tail, static_cast<BulletFlyEffect_Tail*>(mine)}) {
        t->speed = 80;
        t->forwardOffset = 2;
        t->SetFlyTrace({0, 0, 0}, {0, 0, 100});
        // The tail starts forwardOffset along its path, not at the given start point.
        EXPECT_EQ(t->transform().position(), engine::Vector3(0, 0, 2));
    }
    engine::Time::setTimeScale(0);
    engine::Engine::Frame();
    engine::Engine::Frame();
    EXPECT_FLOAT_EQ(tail->transform().position().z, 2);
    // Two frames are 0.25 s of real time, 20 m at speed 80, added to the offset of 2. The plain
    // tail above has not moved from its 2, as it counts game time.
    EXPECT_FLOAT_EQ(mine->transform().position().z, 2 + 80 * 0.25f);
}

TEST_F(TracerPartsTest, ASelfTimedTailLivesAsLongAsItsFlight) {
    auto* untold = Make<BulletTail>("Untold");
    // A Ref turns false once its object is destroyed, so it can be tested after the tail has
    // removed itself; a raw pointer would dangle.
    engine::Ref<engine::SceneObject> gone = untold->gameObject();
    auto* tail = Make<BulletTail>("Tail");
    tail->Init({0, 0, 100});
    // The whole 100 m counts, although the tail starts 3 m along: the remaining 97 m would give
    // 1.94 s.
    EXPECT_FLOAT_EQ(tail->_totalTime, 2);  // 100 m at 50 m/s
    EXPECT_EQ(tail->transform().position(), engine::Vector3(0, 0, 3));
    engine::Ref<engine::SceneObject> flying = tail->gameObject();
    engine::Engine::Frame();
    EXPECT_FALSE(gone) << "never given a destination, it goes in its first frame";
    // With the frame above this makes 15 frames, 1.875 s, so the tail must still be there; the
    // 16th reaches 2 s and removes it.
    for (int i = 1; i < 15; ++i) engine::Engine::Frame();
    EXPECT_TRUE(flying);
    engine::Engine::Frame();  // 2 s
    EXPECT_FALSE(flying);
}

TEST_F(TracerPartsTest, APelletClusterSpreadsWhileItsPelletsKeepTheirSize) {
    for (int count : {1, 3}) {
        SCOPED_TRACE(count);
        auto* cluster = engine::SceneObject::Create("Cluster");
        auto* pellet = engine::SceneObject::Create("Pellet");
        pellet->transform().SetParent(&cluster->transform(), false);
        pellet->transform().setLocalScale({0.5f, 0.5f, 0.5f});
        auto* spread = cluster->AddComponent<BulletFlyEffect_Ludan>();
        spread->mBullet = pellet;
        spread->mBulletCount = count;
        spread->mRadius = 0.2f;
        spread->mScaleEnd = 3;
        spread->mTimeTotal = 0.5f;
        engine::Engine::Frame();  // starts and grows by one frame
        // The pellet already in place counts towards mBulletCount: a count of 3 adds two copies, a
        // count of 1 adds none.
        ASSERT_EQ(cluster->transform().childCount(), count);
        ASSERT_EQ(spread->mBullets.size(), static_cast<size_t>(count));
        for (int i = 1; i < count; ++i) {
            const engine::Vector3 p = cluster->transform().GetChild(i)->localPosition();
            // The limit holds for each axis separately, so the copies lie in a cube of half-side
            // mRadius, not in a sphere.
            EXPECT_LE(std::max({std::abs(p.x), std::abs(p.y), std::abs(p.z)}), 0.2f);
        }
        for (int i = 0; i < 4; ++i) engine::Engine::Frame();  // past mTimeTotal the growth goes on
        const float grown = cluster->transform().localScale().x;
        // The rate is (3 - 1) / 0.5 = 4 per second and five frames are 0.625 s, so the scale is
        // 3.5, beyond mScaleEnd.
        EXPECT_FLOAT_EQ(grown, 1 + 4 * 0.625f);
        // Each pellet's local scale shrinks as the cluster grows, here to 0.5 / 3.5, so the
        // product stays at the original 0.5.
        for (auto& p : spread->mBullets) EXPECT_FLOAT_EQ(p->transform().localScale().x * grown, 0.5f);
        engine::SceneObject::Destroy(cluster);
        engine::Engine::Frame();
    }
}

}  // namespace
