// The two simpler bullet-camera kinds and the flight of the animation hooks: the eased camera ends on
// its end point or on the first actor it touches, the animation-driven one after three real seconds,
// and the hooks' own flight arrives once.
#include <gtest/gtest.h>

#include "battle/weapons/feedback/BulletFlyEffect_Animation.h"
#include "battle/weapons/feedback/BulletFlyEffect_AnimationEvent.h"
#include "battle/weapons/feedback/BulletFlyEffect_CameraMove.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace {

// Drives the simpler bullet cameras by hand, with no stage loaded: a test builds a rig, gives it a
// start, an end and a callback through SetFlyTrace, then runs frames until isMove drops. The frame
// step is fixed at 0.125 s, so frame counts translate directly into seconds. Waking a camera sets
// the global time scale to 0, which is why TearDown puts it back to 1 for the next test.
class BulletCameraKindsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Time::setFrameStep(0.125f); }
    void TearDown() override { engine::Time::setTimeScale(1); }
    static engine::SceneObject* Child(engine::SceneObject* parent, const char* name) {
        auto* child = engine::SceneObject::Create(name);
        child->transform().SetParent(&parent->transform(), false);
        return child;
    }
    // Tests the predicate before each frame, so the result is the number of frames it took, 0 if
    // it already held. It returns `most` when the predicate never held, so callers also check the
    // state afterwards.
    template <class Pred>
    static int FramesUntil(Pred pred, int most) {
        int n = 0;
        while (!pred() && n < most) {
            engine::Engine::Frame();
            ++n;
        }
        return n;
    }
};

TEST_F(BulletCameraKindsTest, TheEasedCameraEndsOnItsEndPointOrOnTheFirstActorItTouches) {
    for (bool touches : {false, true}) {
        SCOPED_TRACE(touches ? "touches an actor" : "reaches the end");
        auto* rig = engine::SceneObject::Create("Rig");
        // Kept inactive until Effect and BulletGameObj are set, because the activation below wakes
        // the camera, and that is what stops the world and hides the effect.
        rig->SetActive(false);
        auto* camera = rig->AddComponent<BulletFlyEffect_CameraMove>();
        camera->Effect = Child(rig, "Effect");
        camera->BulletGameObj = Child(rig, "Bullet");
        rig->SetActive(true);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
        EXPECT_FALSE(camera->Effect->activeSelf());
        int ended = 0;
        camera->SetFlyTrace({0, 0, 0}, {0, 0, 30}, [&] { ++ended; }, nullptr);
        EXPECT_FLOAT_EQ(camera->MostSpeed, 100);
        if (touches) {
            // The trigger callback is called directly, so no physics has to run. Only the wall's
            // layer changes between the two calls, 0 and then 14, and that alone decides whether
            // the flight ends.
            auto* wall = engine::SceneObject::Create("Wall");
            auto* cover = wall->AddComponent<engine::BoxCollider>();
            camera->OnTriggerEnter(cover);  // layer 0: flies on
            EXPECT_TRUE(camera->isMove);
            wall->setLayer(14);
            camera->OnTriggerEnter(cover);
        } else {
            // Barely moving for the first two seconds, then at full speed.
            EXPECT_GT(FramesUntil([&] { return !camera->isMove; }, 40), 16);
            EXPECT_EQ(rig->transform().position(), engine::Vector3(0, 0, 30));
        }
        // Needed after the frame count too: a camera that never landed would return the cap of 40,
        // which also exceeds 16.
        EXPECT_FALSE(camera->isMove);
        EXPECT_EQ(ended, 1);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        EXPECT_TRUE(camera->Effect->activeSelf());
        EXPECT_FALSE(camera->BulletGameObj->activeSelf());
        engine::SceneObject::Destroy(rig);
        engine::Engine::Frame();
    }
}

TEST_F(BulletCameraKindsTest, TheAnimatedCameraLandsAfterThreeRealSecondsAndItsHooksRunTheEnd) {
    auto* rig = engine::SceneObject::Create("Rig");
    rig->SetActive(false);
    auto* camera = rig->AddComponent<BulletFlyEffect_Animation>();
    auto* hooks = rig->AddComponent<BulletFlyEffect_AnimationEvent>();
    camera->BAE = hooks;
    camera->BulletFlyAnimationStart = Child(rig, "Flight")->AddComponent<engine::Animator>();
    camera->BulletFlyAnimationEnd = Child(rig, "Landing");
    rig->SetActive(true);
    int ended = 0;
    camera->SetFlyTrace({0, 0, 0}, {0, 0, 80}, [&] { ++ended; }, nullptr);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(camera->BulletFlyAnimationEnd->activeSelf());
    hooks->AniEventTime();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
    hooks->AniEvent();  // the animation's marked moment runs the end
    EXPECT_EQ(ended, 1);

    const int frames = FramesUntil([&] { return !camera->isMove; }, 40);
    // 24 frames make exactly 3.0 s, which is not yet past; the 25th makes 3.125. The world runs at
    // 0.2 by now, so a clock on game time would need about 120 frames and run into the cap of 40.
    EXPECT_EQ(frames, 25);  // the first frame past three seconds
    EXPECT_EQ(rig->transform().position(), engine::Vector3(0, 0, 80));
    EXPECT_FALSE(camera->BulletFlyAnimationStart->gameObject()->activeSelf());
    EXPECT_TRUE(camera->BulletFlyAnimationEnd->activeSelf());
    // Still 1: the hook has already run the callback, and landing does not run it again.
    EXPECT_EQ(ended, 1);
}

TEST_F(BulletCameraKindsTest, TheHooksOwnFlightArrivesOnceWithoutPassingItsEnd) {
    auto* hooks = engine::SceneObject::Create("Shell")->AddComponent<BulletFlyEffect_AnimationEvent>();
    hooks->BulletSpeed = 8;
    int arrived = 0;
    hooks->MoveInit({0, 0, 5}, [&] { ++arrived; });
    FramesUntil([&] { return !hooks->IsMove; }, 40);
    EXPECT_EQ(arrived, 1);
    // One frame covers 8 * 0.125 = 1 unit, so the bound is 6.5, one and a half steps beyond the
    // end at 5.
    EXPECT_LE(hooks->transform().position().z, 5 + 8 * 0.125f * 1.5f);
    for (int i = 0; i < 4; ++i) engine::Engine::Frame();
    EXPECT_EQ(arrived, 1);
}

}  // namespace
