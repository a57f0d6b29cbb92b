// Effect utilities: the lightning's points, the particle sequence without entries, and the calls
// outside their arrays.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/weapons/utilities/AnimationUtilities.h"
#include "battle/weapons/utilities/AudioUtilities.h"
#include "battle/weapons/utilities/LineUtilities.h"
#include "battle/weapons/utilities/ParticleUtilities.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/media/AudioSource.h"
#include "engine/media/LineRenderer.h"
#include "engine/media/ParticleSystem.h"

namespace {

using battletest::BattleTest;
using EffectUtilitiesTest = BattleTest;

// Counts redraws by watching the point list change, and checks the line's size on every frame.
TEST_F(EffectUtilitiesTest, LightningHasFiveToFourteenPointsFiveTimesASecond) {
    // A fixed seed makes the random points the same on each run.
    engine::Random::InitState(11);
    auto* obj = engine::SceneObject::Create("Bolt");
    auto* line = obj->AddComponent<engine::LineRenderer>();
    auto* bolt = obj->AddComponent<DrawLightning>();
    bolt->initPosition({10, 0, 0});
    int redraws = 0;
    std::vector<engine::Vector3> last;
    for (int i = 0; i < 40; ++i) {  // 5 s of frames of 1/8 s
        engine::Engine::Frame();
        // The first drawing counts too, because the remembered list starts empty.
        if (bolt->positions != last) ++redraws, last = bolt->positions;
        // A count of 0 is accepted for frames before the first drawing; after that the line must
        // have 5 to 14 points.
        ASSERT_TRUE(line->positionCount() == 0 || (line->positionCount() >= 5 && line->positionCount() <= 14));
    }
    // Five seconds at one redraw per 0.25 seconds is 20, and one fewer is allowed for the start.
    EXPECT_GE(redraws, 19);  // every 0.25 s on this clock: the timer needs two frames to reach 0.2 s
    // However the middle points fall, the bolt must end exactly at the position given to
    // initPosition.
    EXPECT_EQ(last.back(), engine::Vector3(10, 0, 0));
    bolt->setDrawLightingFalse();
    engine::Engine::Frame();
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(EffectUtilitiesTest, AnEmptyParticleSequenceWaitsBetweenRounds) {
    auto* ctrl = engine::SceneObject::Create("Ctrl")->AddComponent<ParticleSystemCtrl>();
    ctrl->init();  // would never give the frame back if a round did not wait
    engine::Engine::RunFrames(3);
    // Getting this far is the whole check: a round that never waited would hang in init or in one
    // of the three frames.
    SUCCEED();

    auto* obj = engine::SceneObject::Create("Looping");
    obj->AddComponent<engine::ParticleSystem>()->loop = true;
    // A looping system has no end, so its length is reported as -1, which keeps it apart from the
    // 0 of an object without a particle system.
    EXPECT_FLOAT_EQ(ParticleSystemCtrl::ParticleLength(obj), -1);
    auto* once = engine::SceneObject::Create("Once")->AddComponent<engine::ParticleSystem>();
    once->loop = false;
    once->startDelayMultiplier = 0.5f;
    once->startLifetimeMultiplier = 2;
    // The length is start delay plus lifetime: 0.5 + 2 = 2.5.
    EXPECT_FLOAT_EQ(ParticleSystemCtrl::ParticleLength(once->gameObject()), 2.5f);
    EXPECT_FLOAT_EQ(ParticleSystemCtrl::ParticleLength(engine::SceneObject::Create("None")), 0);
}

// Each array holds one entry, so index 0 is the only valid one.
TEST_F(EffectUtilitiesTest, CallsOutsideTheirArraysDoNothing) {
    auto* obj = engine::SceneObject::Create("Show");
    auto* source = obj->AddComponent<engine::AudioSource>();
    auto* show = obj->AddComponent<ShowAudio>();
    auto clip = std::make_shared<engine::AudioClip>("a");
    show->ShowAD = {clip};
    auto* events = obj->AddComponent<AduioEventManger>();
    events->EventAudio = {clip};
    auto* anims = obj->AddComponent<AnimationManager>();
    anims->_animatorArray = {obj->AddComponent<engine::Animator>()};
    engine::Engine::Frame();
    // Counted after a frame has run, so records made while the new components start are not
    // mistaken for sounds played by the calls below.
    const size_t records = engine::AudioSource::Records().size();
    // Tries both edges: -1 is just below the array and 1 is just past its single entry.
    for (int i : {-1, 1}) {
        show->AudioShow(i);
        events->PlayEventAudio(i);
        anims->PlayerAniForNum(i);
        obj->AddComponent<AniCtrl>()->RandomChild();  // no children
    }
    EXPECT_EQ(source->clip, nullptr);
    EXPECT_EQ(engine::AudioSource::Records().size(), records);
    // The valid index has to work, or the checks above would also pass for methods that never do
    // anything.
    show->AudioShow(0);
    EXPECT_EQ(source->clip, clip);
    events->PlayEventAudio(0);
    EXPECT_EQ(engine::AudioSource::Records().back().action, "oneshot");
}

}  // namespace
