/*
 * Drives the coroutine helpers frame by frame and checks when each callback comes: during the
 * call, on a later frame, after game or real time, or after a number of physics steps. The helpers
 * run on the GameRoot singleton, so the fixture subscribes its Tick to the root's update and runs
 * test code from there through DuringFrame. That makes counts exact, because a wait started inside
 * an update has a known place in its frame. Waits started outside a frame are checked with a
 * margin of about a tenth of a second or more instead.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/GameRoot.h"
#include "common/CoroutineUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/device/Paths.h"

namespace {

using FrameWork::HotUpdate::CoroutineUtil;

// A fresh data folder and an empty package: the root's own start sequence stops at the databases,
// which these waits do not need.
class CoroutineUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/longshot_routines_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        ASSERT_TRUE(engine::Paths::SetDataFolder(folder + "/data"));
        engine::Paths::SetPackageFolder(folder + "/package");
        engine::Log::SetEcho(false);
        ASSERT_NE(GameRoot::Instance(), nullptr);
        // The same object and method must be given when the handler is removed in TearDown,
        // otherwise the root would go on calling a destroyed fixture.
        GameRoot::Instance()->onUpdate += engine::Handler::Of(this, &CoroutineUtilTest::Tick);
    }
    void TearDown() override {
        // The root outlives the test when the suite runs in one process.
        if (GameRoot* root = GameRoot::Instance())
            root->onUpdate -= engine::Handler::Of(this, &CoroutineUtilTest::Tick);
        std::filesystem::remove_all(folder);
    }

    // Runs `fn` inside a frame's update, as game code calls the helpers, and finishes that frame.
    void DuringFrame(std::function<void()> fn) {
        // The function is only parked here; Tick runs it during the frame started on the next
        // line, so the caller's captured locals are still alive.
        pending = std::move(fn);
        engine::Engine::Frame();
    }
    void Tick() {
        if (!pending) return;
        // The pending slot is emptied before the call, so the function runs once and may park
        // another one. The explicit null is needed because a moved-from std::function is not
        // guaranteed to be empty.
        auto fn = std::move(pending);
        pending = nullptr;
        fn();
    }

    std::string folder;
    std::function<void()> pending;
};

// Counts predicate calls to pin the schedule: one during the WaitUntil call, then one on each
// following frame until it is true.
TEST_F(CoroutineUtilTest, WaitUntilTestsAtOnceThenOncePerFrame) {
    int calls = 0;
    CoroutineUtil::WaitUntil([] { return true; }, [&] { ++calls; });
    EXPECT_EQ(calls, 1) << "an already true predicate calls back during the call";

    bool ready = false;
    int tests = 0;
    MaybeOptions got;
    DuringFrame([&] {
        CoroutineUtil::WaitUntil(
            [&] {
                ++tests;
                return ready;
            },
            [&](const MaybeOptions& o) { got = o; }, Options{7});
    });
    EXPECT_EQ(tests, 1);
    engine::Engine::RunFrames(3);
    // One test at the call plus three frames makes 4; the frame that finds it true is the fifth
    // and last.
    EXPECT_EQ(tests, 4);
    EXPECT_FALSE(got);
    ready = true;
    engine::Engine::Frame();
    ASSERT_TRUE(got);
    // The options passed at the start come back in the callback. The cast must name the stored
    // type exactly, here int.
    EXPECT_EQ(std::any_cast<int>(got->at(0)), 7);
    EXPECT_EQ(tests, 5);

    // Without a predicate nothing is started: the returned handle tests false and the reason is
    // logged.
    EXPECT_FALSE(CoroutineUtil::WaitUntil(nullptr, [&] { ++calls; }));
    EXPECT_TRUE(engine::Log::Contains("no predicate"));
}

TEST_F(CoroutineUtilTest, WaitTimeForms) {
    std::vector<std::string> calls;
    DuringFrame([&] {
        // The check right after this call, still inside the same update, proves that the callback
        // did not wait for the end of the frame.
        CoroutineUtil::WaitTime(-1, false, [&] { calls.push_back("negative"); });
        EXPECT_EQ(calls, (std::vector<std::string>{"negative"})) << "a negative time calls back at once";
        CoroutineUtil::WaitTime(0, false, [&] { calls.push_back("zero"); });
    });
    EXPECT_EQ(calls.size(), 1u);
    engine::Engine::Frame();
    EXPECT_EQ(calls.back(), "zero") << "0 waits one frame";
    CoroutineUtil::WaitTime(1, false, nullptr);  // no callback: nothing to call
    // Runs past the 1 second mark so that the wait really expires with a null callback.
    engine::Engine::RunSeconds(2);
}

// Starts two equal waits of 2 seconds with the game clock stopped; only the one on real time may
// finish.
TEST_F(CoroutineUtilTest, TimeScaleZeroHoldsGameTimeNotRealTime) {
    bool game = false, real = false;
    engine::Time::setTimeScale(0);
    CoroutineUtil::WaitTime(2, false, [&] { game = true; });
    CoroutineUtil::WaitTime(2, true, [&] { real = true; });
    // Checks either side of the due time: nothing at 1.9 seconds, done at 2.1.
    engine::Engine::RunSeconds(1.9);
    EXPECT_FALSE(real);
    engine::Engine::RunSeconds(0.2);
    EXPECT_TRUE(real);
    engine::Engine::RunSeconds(10);
    EXPECT_FALSE(game);

    // The stopped 10 seconds counted for nothing, so the game-time wait still needs its full 2
    // seconds from here.
    engine::Time::setTimeScale(1);
    engine::Engine::RunSeconds(1.9);
    EXPECT_FALSE(game);
    engine::Engine::RunSeconds(0.2);
    EXPECT_TRUE(game);
}

// Values called back and the game time of each call.
struct Steps {
    // Passed through std::ref below, so the helper fills the test's own object; a copy would leave
    // these lists empty.
    void operator()(float v) {
        values.push_back(v);
        times.push_back(engine::Time::time());
    }
    std::vector<float> values;
    std::vector<float> times;
};

TEST_F(CoroutineUtilTest, WaitPerSecondCountsDownAndUp) {
    Steps down, up, same;
    float start = 0;
    DuringFrame([&] {
        start = engine::Time::time();
        CoroutineUtil::WaitPerSecond(10, 0, 3, false, std::ref(down));
        CoroutineUtil::WaitPerSecond(0, 10, 4, false, std::ref(up));
        CoroutineUtil::WaitPerSecond(5, 5, 1, false, std::ref(same));
    });
    // Longer than the longest count, whose last call comes at 12 seconds, so an extra call would
    // be seen.
    engine::Engine::RunSeconds(20);

    // The first call comes after one step, not with the start value, and the last value may pass
    // the end: 10 by 3 gives 7, 4, 1, -2, and 0 by 4 up to 10 gives 4, 8, 12. Equal start and end
    // give no call.
    EXPECT_EQ(down.values, (std::vector<float>{7, 4, 1, -2}));
    ASSERT_EQ(down.times.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(down.times[i] - start, 3 * (i + 1), 0.02) << i;
    EXPECT_EQ(up.values, (std::vector<float>{4, 8, 12}));
    EXPECT_TRUE(same.values.empty());
}

TEST_F(CoroutineUtilTest, WaitPerSecondOnRealTimeAndBadStep) {
    Steps real;
    engine::Time::setTimeScale(0);
    CoroutineUtil::WaitPerSecond(0, 2, 1, true, std::ref(real));
    engine::Engine::RunSeconds(3);
    EXPECT_EQ(real.values, (std::vector<float>{1, 2}));

    Steps never;
    // A step of 0 or less could never bring the count to its end, so it is refused with an empty
    // handle and a log line.
    EXPECT_FALSE(CoroutineUtil::WaitPerSecond(0, 2, 0, false, std::ref(never)));
    EXPECT_FALSE(CoroutineUtil::WaitPerSecond(0, 2, -1, false, std::ref(never)));
    EXPECT_TRUE(engine::Log::Contains("is not positive"));
}

TEST_F(CoroutineUtilTest, WaitFixedUpdateCountsPhysicsSteps) {
    engine::Time::setFixedDeltaTime(0.02f);
    std::vector<long> at;
    auto note = [&](const MaybeOptions& o) {
        EXPECT_TRUE(o && o->size() == 1);
        // Notes the physics step count at each callback, so the waits are compared in whole steps
        // rather than in seconds.
        at.push_back(engine::Routines::FixedStepCount());
    };
    long begin = 0;
    DuringFrame([&] {
        begin = engine::Routines::FixedStepCount();
        CoroutineUtil::WaitFixedUpdate(-1, note, Options{1});
        EXPECT_EQ(at, (std::vector<long>{begin})) << "a negative time calls back at once";
        CoroutineUtil::WaitFixedUpdate(0, note, Options{2});
        CoroutineUtil::WaitFixedUpdate(0.05f, note, Options{3});
    });
    engine::Engine::RunSeconds(0.5);
    // At 0.02 seconds a step, 0 waits one step, and 0.05 needs three, since two steps are only
    // 0.04.
    EXPECT_EQ(at, (std::vector<long>{begin, begin + 1, begin + 3}));
}

TEST_F(CoroutineUtilTest, StopAndWaitOnTheHandle) {
    bool fired = false;
    auto handle = CoroutineUtil::WaitTime(1, false, [&] { fired = true; });
    ASSERT_TRUE(handle);
    // Stopped before its second is up, so the callback must never run, yet the handle still
    // reports done afterwards.
    CoroutineUtil::StopCoroutine(handle);
    // Stopping an empty handle must be harmless.
    CoroutineUtil::StopCoroutine(engine::RoutineHandle{});
    engine::Engine::RunSeconds(2);
    EXPECT_FALSE(fired);
    EXPECT_TRUE(handle.IsDone());

    // A routine of the caller waits on the helper's handle.
    std::vector<std::string> order;
    // The captures live in the lambda object and not in the routine, so this variable has to
    // outlive the run below.
    auto caller = [&]() -> engine::Routine {
        co_await CoroutineUtil::WaitTime(0.8f, false, [&] { order.push_back("waited"); });
        order.push_back("caller goes on");
    };
    GameRoot::Instance()->StartCoroutine(caller());
    engine::Engine::RunSeconds(1);
    // The helper's callback runs before the routine that awaits it goes on.
    EXPECT_EQ(order, (std::vector<std::string>{"waited", "caller goes on"}));

    // The option-array form without a starter of its own.
    MaybeOptions got;
    // ICoroutine only returns the routine; it runs because the test starts it on the root.
    GameRoot::Instance()->StartCoroutine(CoroutineUtil::ICoroutine(
        0.5f, true, [&](const MaybeOptions& o) { got = o; }, Options{std::string("x")}));
    engine::Engine::RunSeconds(0.6);
    ASSERT_TRUE(got);
    EXPECT_EQ(std::any_cast<std::string>(got->at(0)), "x");
}

}  // namespace
