// Loads that complete a few frames after they were asked for, whatever their results do.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <stdexcept>

#include "engine/core/AsyncOperation.h"
#include "engine/core/DelayedCompletions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

TEST(DelayedCompletionsTest, AThrowingResultOrHandlerStillCompletesEveryLoadDueThatFrame) {
    Log::SetEcho(false);
    static DelayedCompletions loads;  // its frame pass lives as long as the process
    auto first = std::make_shared<AsyncOperation>();
    auto failing = std::make_shared<AsyncOperation>();
    auto last = std::make_shared<AsyncOperation>();
    int filled = 0;
    loads.Schedule(first, [&] { ++filled; });
    loads.Schedule(failing, [] { throw std::bad_alloc(); });
    loads.Schedule(last, [&] { ++filled; });
    failing->OnCompleted([] { throw std::runtime_error("a waiter's handler failed"); });
    first->OnCompleted([] { throw 7; });

    Engine::Frame();
    EXPECT_TRUE(first->IsDone());
    EXPECT_TRUE(failing->IsDone());
    EXPECT_TRUE(last->IsDone());
    EXPECT_EQ(filled, 2);
    EXPECT_TRUE(Log::Contains("a waiter's handler failed"));
}
