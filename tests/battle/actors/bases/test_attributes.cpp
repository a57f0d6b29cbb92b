// Attributes and event timers: bounded offsets, init and reset; timer windows that open, cycle,
// end once, keep a window open on re-scheduling, and stand still while the game is paused.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/EventTimerManager.h"
#include "battle/actors/bases/HAttribute.h"
#include "battle/actors/bases/HEventTimer.h"
#include "battle/actors/bases/Pawn.h"
#include "engine/core/Engine.h"

namespace {

using battletest::BattleTest;

class AttributeTest : public BattleTest {
protected:
    // Runs frames, ticking the timer once per frame as its owner does.
    static void Tick(HEventTimer& t, int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Engine::Frame();
            t.OnTick(0);
        }
    }
};

TEST_F(AttributeTest, OffsetsAreClampedAndResetRestoresTheCurrentValueGivenAtInit) {
    HAttribute hp(0, 100, 100, 100);
    EXPECT_FLOAT_EQ(hp.AddOffset(-150), 0);
    EXPECT_FLOAT_EQ(hp.Value(), 0);
    EXPECT_FLOAT_EQ(hp.RealValue(), 0);
    EXPECT_FLOAT_EQ(hp.AddOffset(250), 100);

    HAttribute a;
    a.Init(0, 500, 500, 300);
    EXPECT_FLOAT_EQ(a.Value(), 300);
    a.AddOffset(-100);
    a.Reset(false);
    EXPECT_FLOAT_EQ(a.Value(), 300);
    EXPECT_FLOAT_EQ(a.PercentsValue(), 0.6f);
    a.SetMaxValue(200);  // the value is not clamped again
    EXPECT_FLOAT_EQ(a.Value(), 300);
    a.RealValue(7);
    EXPECT_FLOAT_EQ(a - hp, 200);  // raw values: 300 - 100
}

TEST_F(AttributeTest, ACyclingTimerOpensAtOnceAndRaisesItsHandlersEveryWindow) {
    HEventTimer t;
    int ends = 0;
    t.onTimeOver.Add(engine::Event<>::Slot([&] { ++ends; }));
    t.ScheduleAfterDelay(0, 1, true, nullptr);
    Tick(t, 1);
    EXPECT_TRUE(t.IsTrigger());
    EXPECT_FALSE(t.isInDelayDuration);
    Tick(t, 8);  // exactly 1 s after opening: not yet past it
    EXPECT_EQ(ends, 0);
    Tick(t, 1);
    EXPECT_EQ(ends, 1);
    Tick(t, 18);  // a window of 9 frames each time
    EXPECT_EQ(ends, 3);
    EXPECT_TRUE(t.IsTrigger());  // the flag stays raised
}

TEST_F(AttributeTest, AOneShotTimerCarriesItsPawnThroughOneWindow) {
    auto* p = engine::SceneObject::Create("Target")->AddComponent<Pawn>();
    HEventTimer t;
    Pawn* seenAtEnd = p;
    int ends = 0;
    t.onTimeOver.Add(engine::Event<>::Slot([&] {
        ++ends;
        seenAtEnd = t.Target();
    }));
    t.ScheduleAfterDelay(2, 5, false, p);
    EXPECT_EQ(t.Target(), p);
    EXPECT_TRUE(t.isWillTrigger());
    Tick(t, 15);
    EXPECT_FALSE(t.IsTrigger());
    Tick(t, 1);  // 2 s
    EXPECT_TRUE(t.IsTrigger());
    Tick(t, 40);
    EXPECT_EQ(ends, 0);
    Tick(t, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(seenAtEnd, nullptr);  // cleared before the handlers ran
    EXPECT_FALSE(t.isWillTrigger());
    EXPECT_EQ(t.delayDuration, -1);
    Tick(t, 100);
    EXPECT_EQ(ends, 1);
}

TEST_F(AttributeTest, SchedulingAnOpenWindowAgainKeepsItsStartAndLosesTheNewDelay) {
    HEventTimer t;
    t.ScheduleAfterDelay(0, 10, false, nullptr);
    Tick(t, 1);
    float opened = t.triggerStartTime;
    Tick(t, 5);
    t.ScheduleAfterDelay(3, 1, false, nullptr);
    EXPECT_TRUE(t.IsTrigger());
    EXPECT_EQ(t.triggerStartTime, opened);
    Tick(t, 4);  // past 1 s since the old start: the window ends and the reset drops the delay
    EXPECT_FALSE(t.isWillTrigger());
    Tick(t, 50);
    EXPECT_FALSE(t.IsTrigger());
}

TEST_F(AttributeTest, NoTimerAdvancesWhileTheGameIsPausedOrTheTimerDisabled) {
    HEventTimer t;
    t.ScheduleAfterDelay(1, 1, false, nullptr);
    engine::Time::setTimeScale(0);
    Tick(t, 100);
    EXPECT_FALSE(t.IsTrigger());
    engine::Time::setTimeScale(1);
    Tick(t, 8);
    EXPECT_TRUE(t.IsTrigger());
    t.Enable(false);
    Tick(t, 100);
    EXPECT_TRUE(t.IsTrigger());  // frozen open
    t.Enable(true);
    Tick(t, 1);  // the stale window ends on the first tick
    EXPECT_FALSE(t.IsTrigger());
}

TEST_F(AttributeTest, TheManagerKeepsTheFirstTimerOfAnIndexAndTicksInOrder) {
    EventTimerManager m;
    auto first = std::make_shared<HEventTimer>();
    auto second = std::make_shared<HEventTimer>();
    m.AddTimer(4, first);
    m.AddTimer(4, second);
    m.AddTimer(1, second);
    EXPECT_EQ(m[4], first.get());
    EXPECT_EQ(m[2], nullptr);
    EXPECT_EQ(m.list.size(), 2u);
    first->ScheduleAfterDelay(0, 5, false, nullptr);
    m.OnTick();
    EXPECT_TRUE(first->IsTrigger());
    EXPECT_FALSE(second->IsTrigger());
}

}  // namespace
