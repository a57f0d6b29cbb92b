// The breath gauge: drain and refill on real time at any frame rate, the cool-down band and the
// empty gauge.
#include <gtest/gtest.h>

#include "battle/weapons/HeartChanged.h"
#include "battle/weapons/HeartFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace {

// Presses and releases a breath gauge, runs frames and follows its power, its state and its
// cool-down flag. Gauge builds one with a fill image and a starting power on a scale of 0 to 100.
// The states seen are 0 when full, 1 while draining and 3 while refilling under a press in the low
// band. The last test adds a heart manager, because an empty gauge also ends the hold in the
// heart-rate model.
class HeartChangedTest : public hearttest::HeartTest {
protected:
    HeartChanged* Gauge(float power) {
        auto* obj = engine::SceneObject::Create("Gauge");
        auto* gauge = obj->AddComponent<HeartChanged>();
        gauge->ProcessImage = engine::SceneObject::Create("Fill")->AddComponent<engine::Image>();
        gauge->Power(power);
        return gauge;
    }
};

TEST_F(HeartChangedTest, TwoSecondsHeldDrainFortyPointsAndFourRefillThemAtAnyFrameRate) {
    // The drain is 20 points a second and the refill 10. From 60, 3.5 s of refill gives about 95
    // and 4.1 s passes 100, where the gauge stops. An amount fixed per frame would differ between
    // the two rates.
    for (float fps : {60.0f, 30.0f}) {
        engine::Time::setFrameStep(1 / fps);
        HeartChanged* gauge = Gauge(100);
        gauge->OnPressDown();
        engine::Engine::RunSeconds(2);
        EXPECT_NEAR(gauge->Power(), 60, 0.5f) << fps << " fps";
        EXPECT_EQ(gauge->currentState, 1);
        gauge->OnPressUp();
        EXPECT_FALSE(gauge->isInCD);
        engine::Engine::RunSeconds(3.5);
        EXPECT_LT(gauge->Power(), 100);
        engine::Engine::RunSeconds(0.6);
        EXPECT_FLOAT_EQ(gauge->Power(), 100) << fps << " fps";
        // Removes this gauge before the next rate's gauge is built.
        engine::SceneObject::Destroy(gauge->gameObject());
        engine::Engine::Frame();
    }
}

// A refilled gauge hides its heart a second later, unless a new hold has shown it meanwhile.
TEST_F(HeartChangedTest, TheHeartHidesAfterARefillButNotDuringTheNextHold) {
    HeartChanged* gauge = Gauge(95);
    gauge->Heart = engine::SceneObject::Create("Heart");
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return gauge->Power() >= 100; }, 60 * 60));
    engine::Engine::Frame();
    EXPECT_EQ(gauge->currentState, 0);
    engine::Engine::RunSeconds(1.1);
    EXPECT_FALSE(gauge->Heart->activeSelf());
    gauge->OnPressDown();
    engine::Engine::RunSeconds(0.5);
    gauge->OnPressUp();
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return gauge->Power() >= 100; }, 60 * 60));
    // Half of the one-second hide delay has passed when the new press comes. One second later the
    // old hide would have fallen due, so a heart still active shows that the press overrode it.
    engine::Engine::RunSeconds(0.5);
    gauge->OnPressDown();
    engine::Engine::RunSeconds(1);
    EXPECT_TRUE(gauge->Heart->activeSelf());
}

TEST_F(HeartChangedTest, AGaugeReleasedLowRefillsWhileHeldUntilItLeavesTheLowBand) {
    // 5 points lie in the low band, which ends at 10, so letting go here starts the cool-down.
    HeartChanged* gauge = Gauge(5);
    gauge->OnPressDown();
    gauge->OnPressUp();
    EXPECT_TRUE(gauge->isInCD);
    gauge->OnPressDown();
    engine::Engine::Frame();
    EXPECT_GT(gauge->Power(), 5) << "held in the cool-down band, it refills";
    EXPECT_EQ(gauge->currentState, 3);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return gauge->Power() > 10; }, 100));
    // Taken on the first frame above 10; from there the same press drains.
    const float top = gauge->Power();
    engine::Engine::Frame();
    EXPECT_LT(gauge->Power(), top) << "past 0.1 it drains again";
    EXPECT_EQ(gauge->currentState, 1);
}

TEST_F(HeartChangedTest, AnEmptyGaugeSetsTheRateTo60ThenRefillsAfterItsCoolDown) {
    Tables();
    HeartBeatingManager* heart = Manager();
    // One point lasts about 0.05 s at 20 points a second, well within the 100 frames allowed.
    HeartChanged* gauge = Gauge(1);
    gauge->OnPressDown();
    EXPECT_EQ(heart->_hsta, HeartSta::HoldBreath);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return gauge->Power() <= 0; }, 100));
    engine::Engine::Frame();
    EXPECT_EQ(heart->RealHeartBeatValue, 60);
    EXPECT_EQ(heart->_hsta, HeartSta::Clam);
    // Cleared once the empty gauge has ended the hold, and back to true by the time the refill has
    // begun.
    EXPECT_FALSE(gauge->isfirstEndHoldBreath);
    gauge->OnPressUp();
    EXPECT_TRUE(gauge->isInCD);
    engine::Engine::RunSeconds(4.5);
    EXPECT_FLOAT_EQ(gauge->Power(), 0) << "five seconds of cool-down";
    engine::Engine::RunSeconds(1);
    EXPECT_GT(gauge->Power(), 0);
    EXPECT_TRUE(gauge->isfirstEndHoldBreath);
}

}  // namespace
