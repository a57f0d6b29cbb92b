// The listener behind TestReset.h, linked into every test program.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Tweens.h"
#include "engine/core/Engine.h"
#include "support/TestReset.h"

namespace testsupport {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// Resets at the start of each test after the first rather than at each end, so a test run alone (as
// ctest runs them) sees exactly the process it always did.
class ResetBetweenTests : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        if (!ran_) {
            ran_ = true;
            return;
        }
        engine::Tweens::KillAll();  // a tween without a target outlives the objects
        engine::Engine::Reset();
        for (auto& reset : Resets()) reset();
    }
    bool ran_ = false;
};

const bool kListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetBetweenTests);
    return true;
}();

}  // namespace

void AddReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

}  // namespace testsupport
