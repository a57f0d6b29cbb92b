// The slow-motion controller: its scale over real time, the hold, the answer to its sender, a
// second request while one runs, and the final-kill replay's ownership of the scale.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/TimeController.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"

namespace {

using battletest::BattleTest;

class TimeControllerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::Time::setTimeScale(1);
        controller = engine::SceneObject::Create("Root")->AddComponent<TimeController>();
        answers = 0;
    }
    static MaybeOptions Answer(const MaybeOptions&) {
        ++answers;
        return std::nullopt;
    }
    static void Slow(float scale, float seconds, bool answer = false) {
        if (answer) EventDispatcher::SendEventWithCallBack("SlowTime", engine::Handler::Of(&Answer), true,
                                                        Options{scale, seconds});
        else EventDispatcher::SendEvent("SlowTime", Options{scale, seconds});
    }
    // Runs frames of 1/8 s of real time until `seconds` have passed.
    static void RunReal(float seconds) { engine::Engine::RunFrames(static_cast<int>(seconds * 8 + 0.5f)); }

    TimeController* controller = nullptr;
    static inline int answers = 0;
};

TEST_F(TimeControllerTest, ScaleHoldsForTheRealDurationWhateverTheScaleDoes) {
    Slow(0.3f, 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    RunReal(1);
    engine::Time::setTimeScale(0.1f);  // someone else writes: the controller puts its own back
    RunReal(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    RunReal(0.5f);
    EXPECT_FALSE(controller->InState());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(answers, 0);
}

TEST_F(TimeControllerTest, AHeldSlowMotionKeepsItsTimeUntilReleased) {
    Slow(0.3f, 2, true);
    RunReal(1);
    EventDispatcher::SendEvent("StopSlowTime", Options{});
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    RunReal(5);
    EXPECT_TRUE(controller->InState());
    Slow(0.9f, 10);  // releases the hold; the old scale and remaining second go on
    RunReal(0.5f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    RunReal(0.5f);
    EXPECT_FALSE(controller->InState());
    EXPECT_EQ(answers, 1);  // the later request without an answer keeps the promised one
}

TEST_F(TimeControllerTest, TheReplayOwnsTheScaleButTheSlowMotionStillAnswers) {
    auto* level = engine::SceneObject::Create("Level")->AddComponent<PVELevelManager>();
    level->IsBulletFlyTime(true);
    engine::Time::setTimeScale(0);
    Slow(0.1f, 1.5f, true);
    RunReal(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);  // the frozen replay stays frozen
    EXPECT_FALSE(controller->InState());
    EXPECT_EQ(answers, 1);
}

TEST_F(TimeControllerTest, ADestroyedControllerNoLongerHears) {
    engine::SceneObject::Destroy(controller->gameObject());
    engine::Engine::Frame();
    Slow(0.3f, 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
