// Routines and delayed calls on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Journal.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

struct Host_Routines : Behaviour {
    std::vector<std::string> marks;
    int ticks = 0;
    Host_Routines() {
        RegisterMethod("Tick", [this] { ++ticks; });
        RegisterRoutine("Counter", [this]() -> Routine { return Counter(); });
    }
    Routine Counter() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        obj = SceneObject::Create("Host");
        host = obj->AddComponent<Host_Routines>();
    }
    SceneObject* obj = nullptr;
    Host_Routines* host = nullptr;
};

}  // namespace

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOncePerFrame) {
    int steps = 0;
    host->StartCoroutine([](int& s) -> Routine {
        ++s;
        co_await NextFrame();
        ++s;
        co_await NextFrame();
        ++s;
    }(steps));
    EXPECT_EQ(steps, 1);
    Engine::Frame();
    EXPECT_EQ(steps, 2);
    Engine::Frame();
    EXPECT_EQ(steps, 3);
}

TEST_F(RoutineTest, GameTimeWaitHoldsAtScaleZeroRealTimeDoesNot) {
    bool game = false, real = false;
    host->StartCoroutine([](bool& d) -> Routine {
        co_await WaitSeconds(2);
        d = true;
    }(game));
    host->StartCoroutine([](bool& d) -> Routine {
        co_await WaitRealSeconds(2);
        d = true;
    }(real));
    Time::setTimeScale(0);
    Engine::RunFrames(119);
    EXPECT_FALSE(real);
    Engine::Frame();  // the first frame at or past two real seconds
    EXPECT_TRUE(real);
    Engine::RunFrames(300);
    EXPECT_FALSE(game);
    Time::setTimeScale(1);
    Engine::RunFrames(121);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, StopByHandleByNameAndWithDeactivation) {
    auto h = host->StartCoroutine("Counter");
    EXPECT_EQ(host->ticks, 1);
    Engine::RunFrames(2);
    EXPECT_EQ(host->ticks, 3);
    host->StopCoroutine("Counter");
    Engine::RunFrames(2);
    EXPECT_EQ(host->ticks, 3);
    EXPECT_TRUE(h.IsDone());

    host->StartCoroutine("Counter");
    host->setEnabled(false);  // disabling the behaviour keeps its routines
    Engine::Frame();
    EXPECT_EQ(host->ticks, 5);
    obj->SetActive(false);  // deactivating the object ends them
    Engine::RunFrames(2);
    EXPECT_EQ(host->ticks, 5);

    obj->SetActive(true);
    host->setEnabled(true);
    auto h2 = host->StartCoroutine("Counter");
    host->StopCoroutine(h2);
    host->StopCoroutine(RoutineHandle());  // none is ignored
    Engine::Frame();
    EXPECT_EQ(host->ticks, 6);
    EXPECT_TRUE(Log::Contains("no routine") == false);
}

TEST_F(RoutineTest, NestedRoutineAndTokenWaits) {
    struct Token {
        bool done = false;
        bool IsDone() const { return done; }
    } token;
    std::vector<std::string> out;
    host->StartCoroutine([](std::vector<std::string>& o, Token& t) -> Routine {
        co_await [](std::vector<std::string>& o2) -> Routine {
            o2.push_back("inner");
            co_await WaitSeconds(0.5);
            o2.push_back("inner done");
        }(o);
        o.push_back("after inner");
        co_await t;
        o.push_back("after token");
    }(out, token));
    EXPECT_EQ(out, (std::vector<std::string>{"inner"}));
    Engine::RunFrames(40);
    EXPECT_EQ(out, (std::vector<std::string>{"inner", "inner done", "after inner"}));
    token.done = true;
    Engine::Frame();
    EXPECT_EQ(out.back(), "after token");
}

TEST_F(RoutineTest, CompleteTokenStillWaitsOneFrame) {
    struct Token {
        bool IsDone() const { return true; }
    } token;
    int step = 0;
    host->StartCoroutine([](int& s, Token& t) -> Routine {
        co_await t;
        s = 1;
    }(step, token));
    EXPECT_EQ(step, 0);
    Engine::Frame();
    EXPECT_EQ(step, 1);
}

TEST_F(RoutineTest, ThrowingRoutineEndsAndIsLogged) {
    auto h = host->StartCoroutine([]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }());
    Engine::RunFrames(2);
    EXPECT_TRUE(h.IsDone());
    EXPECT_TRUE(Log::Contains("routine failed"));
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaits) {
    std::vector<std::string> out;
    struct Late : Behaviour {
        std::vector<std::string>* out;
        void LateUpdate() override { out->push_back("late"); }
    };
    obj->AddComponent<Late>()->out = &out;
    Engine::Frame();
    out.clear();
    host->StartCoroutine([](std::vector<std::string>& o) -> Routine {
        co_await WaitEndOfFrame();
        o.push_back("eof");
        co_await WaitFixedStep();
        o.push_back("fixed");
    }(out));
    Engine::Frame();
    EXPECT_EQ(out, (std::vector<std::string>{"late", "eof"}));
    Engine::RunFrames(2);  // the next fixed step comes with the accumulator
    EXPECT_NE(std::find(out.begin(), out.end(), "fixed"), out.end());
}

TEST_F(RoutineTest, DelayedCalls) {
    host->Invoke("Tick", 1.0f);
    EXPECT_TRUE(host->IsInvoking("Tick"));
    Engine::RunFrames(59);
    EXPECT_EQ(host->ticks, 0);
    Engine::Frame();
    EXPECT_EQ(host->ticks, 1);
    EXPECT_FALSE(host->IsInvoking("Tick"));

    host->InvokeRepeating("Tick", 0.5f, 0.5f);
    Engine::RunFrames(91);  // 0.5, 1.0, 1.5 s
    EXPECT_EQ(host->ticks, 4);
    host->CancelInvoke("Tick");
    Engine::RunFrames(60);
    EXPECT_EQ(host->ticks, 4);

    obj->SetActive(false);  // delayed calls keep running on an inactive object
    host->Invoke("Tick", 0);
    Engine::Frame();
    EXPECT_EQ(host->ticks, 5);

    host->Invoke("Missing", 0);  // an unregistered name is a logged error
    EXPECT_TRUE(Log::Contains("Missing"));
}

TEST_F(RoutineTest, DelayedCallsCancelledWithDestroy) {
    host->Invoke("Tick", 0.1f);
    SceneObject::Destroy(obj);
    Engine::RunFrames(20);
    EXPECT_EQ(Routines::Count(), 0);
}

// A wait built in the co_await expression from a capturing lambda or a text must be destroyed once
// (the compiler the build picks gets this right; GCC 12 destroys such temporaries twice).
TEST_F(RoutineTest, TemporariesOfAwaitExpressionsAreDestroyedOnce) {
    auto flag = std::make_shared<int>(0);
    host->StartCoroutine([](std::shared_ptr<int> f) -> Routine {
        co_await WaitUntil([f] { return *f > 0; });
        co_await [](std::string text) -> Routine {
            co_await NextFrame();
            EXPECT_EQ(text.size(), 40u);
        }(std::string(40, 'x'));
        *f = 2;
    }(flag));
    Engine::RunFrames(2);
    *flag = 1;
    Engine::RunFrames(5);
    EXPECT_EQ(*flag, 2);
    EXPECT_EQ(flag.use_count(), 1);
}

// --- hosts that die inside their own routines or before their delayed calls ---

namespace {

using Witness_Routines = engine_test::LifecycleRecorder;  // journals every callback, tagged

}  // namespace

TEST_F(RoutineTest, RoutineWhoseHostDiesInsideItEndsThere) {
    struct Suicidal : Behaviour {
        int* steps = nullptr;
        void Start() override {
            StartCoroutine([](Suicidal* self, int* steps) -> Routine {
                co_await NextFrame();
                ++*steps;
                SceneObject::DestroyImmediate(self->gameObject());
                co_await NextFrame();
                ++*steps;  // must not run
            }(this, steps));
        }
    };
    int steps = 0;
    auto* obj = SceneObject::Create("Host");
    obj->AddComponent<Suicidal>()->steps = &steps;
    Engine::RunFrames(4);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(Routines::Count(), 0);
}

TEST_F(RoutineTest, DelayedCallOfDestroyedHostNeverRuns) {
    auto* obj = SceneObject::Create("Host");
    auto* b = obj->AddComponent<Witness_Routines>();
    int calls = 0;
    b->RegisterMethod("Ping", [&] { ++calls; });
    b->Invoke("Ping", 0.05f);
    b->InvokeRepeating("Ping", 0.05f, 0.05f);
    SceneObject::Destroy(obj);
    Engine::RunFrames(10);
    EXPECT_EQ(calls, 0);
}

// --- the frames routines resume on, and what is left when the world ends ---

namespace {

// Notes "<label>@<frame>" each time a routine goes on.
struct FrameLog {
    std::vector<std::string> lines;
    void Note(const std::string& label) { lines.push_back(label + "@" + std::to_string(Time::frameCount())); }
};

Routine WaitThenNote(FrameLog& log, std::string label, double seconds, int times = 1) {
    for (int i = 0; i < times; ++i) {
        co_await WaitSeconds(seconds);
        log.Note(label);
    }
}

}  // namespace

// The frames below are the ones routines have always resumed on: time waits counting from the frame
// they are reached, drifting in loops, holding at time scale 0 and slowing at 0.5, and routines due in
// the same pass going on in the order they were started, whatever they wait for.
TEST_F(RoutineTest, GameTimeWaitsResumeOnTheFramesTheyAlwaysDid) {
    FrameLog log;
    Engine::RunFrames(3);
    host->StartCoroutine(WaitThenNote(log, "zero", 0));
    host->StartCoroutine(WaitThenNote(log, "step", 1.0 / 60.0));
    host->StartCoroutine(WaitThenNote(log, "long", 1.0));
    host->StartCoroutine(WaitThenNote(log, "loop", 0.1, 4));
    host->StartCoroutine(WaitThenNote(log, "third", 0.3, 3));
    host->StartCoroutine([](FrameLog& l) -> Routine {
        co_await NextFrame();
        l.Note("next");
        co_await WaitUntil([] { return Time::frameCount() >= 30; });
        l.Note("until");
    }(log));
    Engine::RunFrames(33);
    // Started later with a shorter wait, due in the same frame as "long": goes on after it.
    host->StartCoroutine(WaitThenNote(log, "late", 27.0 / 60.0));
    Engine::RunFrames(40);
    Time::setTimeScale(0);
    host->StartCoroutine(WaitThenNote(log, "paused", 0.5));
    Engine::RunFrames(30);
    Time::setTimeScale(0.5f);
    Engine::RunFrames(70);
    Time::setTimeScale(1);
    Engine::RunFrames(5);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"zero@4", "step@4", "next@4", "loop@9", "loop@15", "loop@21",
                                                   "third@21", "loop@27", "until@30", "third@39", "third@57",
                                                   "long@63", "late@63", "paused@166"}));
}

// A routine still waiting when the program ends has its frame released, and what the frame holds
// with it; so do routines without a host and ones waiting on a predicate.
TEST(RoutineWorldEnd, FramesOfWaitingRoutinesAreReleasedAtExit) {
    EXPECT_EXIT(
        {
            struct Counted {
                ~Counted() {
                    static int released = 0;
                    if (++released == 3) std::fputs("three frames released\n", stderr);
                }
            };
            Log::SetEcho(false);
            auto* obj = SceneObject::Create("Host");
            auto* host = obj->AddComponent<Host_Routines>();
            host->StartCoroutine([]() -> Routine {
                Counted held;
                co_await WaitSeconds(1000);
            }());
            host->StartCoroutine([]() -> Routine {
                Counted held;
                co_await WaitUntil([] { return false; });
            }());
            Routines::Start(nullptr, []() -> Routine {
                Counted held;
                co_await WaitRealSeconds(1000);
            }());
            Engine::RunFrames(2);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "three frames released");
}

// Stopped routines leave the time queue in bulk; those still waiting keep their frames and order.
TEST_F(RoutineTest, ManyStoppedTimeWaitsLeaveTheOthersOnTime) {
    FrameLog log;
    std::vector<RoutineHandle> handles;
    for (int i = 0; i < 300; ++i)
        handles.push_back(host->StartCoroutine(WaitThenNote(log, std::to_string(i), i % 2 ? 1.0 : 0.5)));
    for (int i = 0; i < 300; ++i)
        if (i % 3 != 0) host->StopCoroutine(handles[i]);
    Engine::RunFrames(61);
    std::vector<std::string> expected;
    for (double wait : {0.5, 1.0})
        for (int i = 0; i < 300; ++i)
            if (i % 3 == 0 && (i % 2 ? 1.0 : 0.5) == wait)
                expected.push_back(std::to_string(i) + "@" + std::to_string(wait == 0.5 ? 30 : 60));
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(Routines::Count(), 0);
}
