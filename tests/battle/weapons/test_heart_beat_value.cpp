// The rolling heart-rate counter: the climb, the count down and the digits it rolls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/weapons/heart/HeartBeatValue.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace {

// Runs a HeartBeatValue through climbs and count-downs frame by frame, then compares its number
// `a` and its flags with what the digit texts show. SetUp gives the counter four texts stacked 30
// apart; Offsets measures how far each one has drifted from its slot, and Shown reads the number
// off the texts. The full runs start with HeartBeat(from, to), while the last test writes the
// fields directly to enter the count-down at a chosen number.
class HeartBeatValueTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // 1/64 has an exact binary value, so 64 steps add up to one second without rounding drift.
        engine::Time::setFrameStep(1.0f / 64);
        counter = engine::SceneObject::Create("Heart")->AddComponent<HeartBeatValue>();
        engine::Ref<engine::Text>* slots[] = {&counter->HeartText1, &counter->HeartText2, &counter->HeartText3,
                                              &counter->HeartText4};
        float y = 0;
        for (auto* slot : slots) {
            *slot = engine::SceneObject::Create("Digit")->AddComponent<engine::Text>();
            (*slot)->gameObject()->transform().setLocalPosition({0, y, 0});
            y -= 30;  // each text in a slot of its own
        }
    }
    // Each text's height against its slot (0, -30, -60, -90).
    std::vector<float> Offsets() const {
        std::vector<float> out;
        float y = 0;
        for (engine::Text* t : {counter->HeartText1.get(), counter->HeartText2.get(), counter->HeartText3.get(),
                                counter->HeartText4.get()}) {
            out.push_back(t->gameObject()->transform().localPosition().y - y);
            y -= 30;
        }
        return out;
    }
    // Tens come before units. Cleared tens are an empty string, so a count of 1 reads "1" and not
    // "01".
    std::string Shown() const { return counter->HeartText2->text() + counter->HeartText1->text(); }
    HeartBeatValue* counter = nullptr;
};

TEST_F(HeartBeatValueTest, OneToEightyClimbsQuicklyThenFallsOneASecondToOne) {
    counter->HeartBeat(1, 80.7f);
    int peak = 0, frames = 0;
    // `on` marks the start of the count-down. The cap of 2000 frames (31.25 s) ends the loop if
    // that never comes.
    while (!counter->on && frames < 2000) {
        engine::Engine::Frame();
        peak = std::max(peak, counter->a);
        ++frames;
    }
    EXPECT_GE(peak, 79);
    EXPECT_FALSE(counter->Open);
    // 79 steps of 0.05 s take at least 3.95 s, about 253 frames.
    EXPECT_GE(frames * engine::Time::frameStep(), 79 * 0.05f) << "one step per 0.05 s at most";
    const int start = counter->a;
    engine::Engine::RunSeconds(10);
    EXPECT_EQ(counter->a, start - 10);
    engine::Engine::RunSeconds(90);
    EXPECT_EQ(counter->a, 1);
    EXPECT_FALSE(counter->on);
}

// Rolls of one digit overlap at the turn from climbing to counting down and at every 10 to 9 step:
// each digit still comes back to its slot, run after run.
TEST_F(HeartBeatValueTest, OverlappingRollsLeaveEveryDigitInItsSlot) {
    for (int run = 0; run < 2; ++run) {
        counter->HeartBeat(1, 12);
        // Room for the climb of 11 steps, 11 s of counting down and the last roll.
        engine::Engine::RunSeconds(14);
        EXPECT_EQ(counter->a, 1) << "run " << run;
        // The comparison is exact: a remainder left by one roll would show here, and the second
        // run starts from whatever the first left behind.
        EXPECT_EQ(Offsets(), std::vector<float>(4, 0)) << "run " << run;
        EXPECT_EQ(Shown(), "1");
    }
}

TEST_F(HeartBeatValueTest, AStartOfZeroNeverSteps) {
    counter->HeartBeat(0, 50);
    engine::Engine::RunSeconds(2);
    EXPECT_EQ(counter->a, 0);
}

TEST_F(HeartBeatValueTest, CountingDownRollsTheTensOrClearsThemBelowTen) {
    // 20 changes both digits, 10 must drop its tens instead of showing "09", and 35 changes the
    // units alone.
    struct Case {
        int from;
        std::string shown;
    } cases[] = {{20, "19"}, {10, "9"}, {35, "34"}};
    for (const Case& c : cases) {
        counter->a = c.from;
        counter->sw = true;
        counter->on = true;
        // With the timer at 0 the very next frame takes a step. Clearing `on` right after it
        // prevents a second step while the rolls finish.
        counter->time = 0;
        counter->HeartText2->setText(std::to_string(c.from / 10));
        counter->HeartText1->setText(std::to_string(c.from % 10));
        engine::Engine::Frame();
        counter->on = false;
        engine::Engine::RunSeconds(0.75);  // the 0.5 s rolls end
        EXPECT_EQ(counter->a, c.from - 1);
        EXPECT_EQ(Shown(), c.shown) << "from " << c.from;
    }
}

}  // namespace
