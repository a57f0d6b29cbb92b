// The rise and the transformation: times, the three seconds of invincibility and the unit put away
// at the end of a change.
#include <gtest/gtest.h>

#include "battle/scripting/tasks/TaskFixture.h"
#include "battle/scripting/tasks/special/BossFormTasks.h"

namespace {

using FormTest = tasktest::TaskTest;

TEST_F(FormTest, ARiseShieldsTheBossForThreeSecondsWhateverItsLength) {
    Run<CameOut>("CameOut");
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::CameOut);
    EXPECT_TRUE(unit.pawn->IsInvincible());
    EXPECT_NEAR(RunUntilDone(3), 1, 0.13f);
    engine::Engine::RunSeconds(2.125f);
    EXPECT_FALSE(unit.pawn->IsInvincible());
}

TEST_F(FormTest, AChangeOnAnotherUnitWaitsAndPutsItAway) {
    Run<Change>("Change", {{"duration", 1.5f}});
    EXPECT_TRUE(unit.obj->activeSelf());
    EXPECT_NEAR(RunUntilDone(3), 1.5f, 0.13f);
    EXPECT_FALSE(unit.obj->activeSelf());
}

}  // namespace
