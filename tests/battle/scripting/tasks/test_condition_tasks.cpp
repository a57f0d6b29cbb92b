// Condition tasks: the sight of a wounded ally, the reaction switches, the event flags they
// consume, and the bus handlers of the fight and order checks.
#include <gtest/gtest.h>

#include "battle/actors/bases/HEventTimer.h"
#include "battle/scripting/tasks/TaskFixture.h"
#include "battle/scripting/tasks/conditions/EventChecks.h"
#include "battle/scripting/tasks/conditions/SightChecks.h"
#include "battle/scripting/tasks/conditions/StateChecks.h"
#include "core/EventDispatcher.h"
#include "engine/core/Math.h"

namespace {

using engine::TaskStatus;
using State_ConditionTasks = engine::BehaviorTree::State;

// Runs a condition task as the tree's root and judges it by the status left after a tick. First
// loads and starts a task, Tick gives a loaded one another frame, and both report Running until
// the tree has a result. The unit's config, warning mark and event timers belong to the fixture,
// not to the task, so they carry over from one run to the next inside a test unless it resets
// them. Checks that answer to bus events keep their state in the node, so those tests hold on to
// one loaded tree while they send events.
class ConditionTest : public tasktest::TaskTest {
protected:
    // An ally of the unit at `at` (the unit stands at the origin facing +Z) with `hp` of 100.
    battletest::Character<> Ally(const engine::Vector3& at, int hp) {
        auto c = MakeCharacter("Ally", Wexlo::GROUP_ID::Enemy);
        c.pawn->InitWithData(Record(100));
        // Damage is signed and a loss is negative: an hp of 95 gives -5, and an hp of 0 gives
        // -100, which kills the ally.
        c.pawn->TakeDamage(nullptr, static_cast<float>(hp - 100));
        c.obj->transform().setPosition(at);
        // The list is static, so the entry outlives this call and counts for later runs until a
        // test clears the list.
        Pawn::AlivedPawns().emplace_back(c.pawn);
        return c;
    }
    TaskStatus Tick() {
        engine::Engine::RunFrames(1);
        return tree->state() == State_ConditionTasks::Running ? TaskStatus::Running : tree->Result();
    }
    TaskStatus First(const std::string& task, nlohmann::json fields = nlohmann::json::object()) {
        Run<engine::Task>(task, fields);
        return tree->state() == State_ConditionTasks::Running ? TaskStatus::Running : tree->Result();
    }
};

TEST_F(ConditionTest, AnAllyIsNoticedInsideTheConeRangeAndHeightWhenWoundedEnough) {
    struct Case {
        const char* what;
        engine::Vector3 at;
        int hp;
        bool noticed;
    };
    const float r = 5;
    // The angle is measured from +Z, the way the unit faces, so the sine goes to x. For 44 degrees
    // at 5 m the point is about (3.47, 0, 3.60).
    auto dir = [&](float deg) { return engine::Vector3(std::sin(glm::radians(deg)) * r, 0, std::cos(glm::radians(deg)) * r); };
    // Each pair straddles one limit: 95 % still counts as wounded and 96 % does not, and 45
    // degrees to the side lies between the two angles. The points 6 m up and 6 m down are both
    // about 7.8 m away, inside the view distance of 10, so height alone separates them: only the
    // upper one is rejected.
    for (const Case& k : {Case{"95 %", {0, 0, 5}, 95, true}, Case{"96 %", {0, 0, 5}, 96, false},
                          Case{"dead", {0, 0, 5}, 0, true}, Case{"6 m up", {0, 6, 5}, 50, false},
                          Case{"6 m down", {0, -6, 5}, 50, true}, Case{"44 deg", dir(44), 50, true},
                          Case{"46 deg", dir(46), 50, false}, Case{"out of range", {0, 0, 11}, 50, false}}) {
        SCOPED_TRACE(k.what);
        // Without this, the ally of the 95 % case would still be listed when the 96 % case expects
        // nobody to be noticed.
        Pawn::AlivedPawns().clear();
        auto ally = Ally(k.at, k.hp);
        config.fHandleEvent = "1";
        // A sighting sets this mark, and it must start false for the check below to show what this
        // case did.
        unit.agent->WarningTriger = false;
        // ReturnFailure makes an unanswered check fail at once. Without it the task would stay
        // Running, and there would be no result to compare.
        EXPECT_EQ(First("FoundAnyAbnormal", {{"viewDistance", 10}, {"ReturnFailure", true}}),
                  k.noticed ? TaskStatus::Success : TaskStatus::Failure);
        EXPECT_EQ(unit.agent->WarningTriger, k.noticed);
        ally.obj->SetActive(false);
    }
}

TEST_F(ConditionTest, TheSightSwitchOffNeverSucceedsEvenWhenWarned) {
    Ally({0, 0, 5}, 10);
    // The sight reads the first character. The ones after it show that no other position can
    // switch it on.
    config.fHandleEvent = "01111";
    // The mark is set beforehand to show that an existing warning does not stand in for the
    // switch.
    unit.agent->WarningTriger = true;
    EXPECT_EQ(First("FoundAnyAbnormal", {{"viewDistance", 10}}), TaskStatus::Running);
    EXPECT_EQ(First("FoundAnyAbnormal", {{"viewDistance", 10}, {"ReturnFailure", true}}), TaskStatus::Failure);
    // A text too short for the position counts as off too.
    config.fHandleEvent = "";
    unit.agent->WarningTriger = false;
    EXPECT_EQ(First("FoundAnyAbnormal", {{"viewDistance", 10}, {"ReturnFailure", true}}), TaskStatus::Failure);
}

TEST_F(ConditionTest, LowHealthWarnsAndStopsOnlyWithItsSwitch) {
    // The unit loses 90 health before either run, so only the switch differs between the refusals
    // and the success.
    unit.pawn->TakeDamage(nullptr, -90);
    config.fHandleEvent = "1111";  // position 4 past the end: off
    EXPECT_EQ(First("InLowHealthBot"), TaskStatus::Running);
    EXPECT_EQ(First("InLowHealthBot", {{"ReturnFailure", true}}), TaskStatus::Failure);
    // With the switch off, low health must not even leave a warning, since other tasks end on that
    // mark.
    EXPECT_FALSE(unit.agent->WarningTriger);
    config.fHandleEvent = "00001";
    EXPECT_EQ(First("InLowHealthBot"), TaskStatus::Success);
    EXPECT_TRUE(unit.agent->WarningTriger);
}

TEST_F(ConditionTest, FiredFlagsAreConsumedByTheFlagChecks) {
    // The flag numbers in the fields below must match the enum: 30 stands for this flag, and 26
    // for the avoid flag further down.
    Fire(HAIEventFlag::PlayerTrigerWarning);
    // A Selector tries its next child only after a failure. The Inverter turns the first check's
    // success into one, so both checks run in the same tick. Had the flag survived the first, the
    // second would succeed and so would the tree.
    tree->Load({{"root",
                 {{"task", "Selector"},
                  {"children",
                   {{{"task", "Inverter"}, {"children", {{{"task", "CheckEventFlag"}, {"fields", {{"_flag", 30}}}}}}},
                    {{"task", "CheckEventFlag"}, {"fields", {{"_flag", 30}}}}}}}}});
    tree->EnableBehavior();
    engine::Engine::RunFrames(1);
    // The first saw the flag (inverted to failure), the second in the same tick found it consumed.
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
    EXPECT_TRUE(unit.agent->WarningTriger);
    EXPECT_FALSE(unit.agent->Timer(HAIEventFlag::PlayerTrigerWarning)->isTriggered);

    // The mercenary's avoid check fails on a fired flag whatever it draws.
    for (int i = 0; i < 20; ++i) {
        // The flag is fired anew for each run, so that every one of the 20 draws meets a fired
        // flag.
        Fire(HAIEventFlag::LansquenetAvoidSkill);
        EXPECT_EQ(First("Wexlo.LansAoidSkill", {{"_flag", 26}}), TaskStatus::Failure);
    }
    int successes = 0;
    // Nothing is fired here, so the draw alone decides. The last flag from the loop above must be
    // consumed by then, or it could go on failing these runs.
    for (int i = 0; i < 200; ++i) successes += First("Wexlo.LansAoidSkill", {{"_flag", 26}}) == TaskStatus::Success;
    // The bounds accept 16 to 64 successes in 200 runs, or 8 to 32 %, wide enough for a random
    // draw to pass reliably.
    EXPECT_GT(successes, 15);
    EXPECT_LT(successes, 65);
}

TEST_F(ConditionTest, PlayerFireAnswersOnlyWithItsSwitchButAlwaysChecks) {
    Fire(HAIEventFlag::AvoidShooting);
    // This check reads position 2, counted from zero, and the flag list names AvoidShooting by its
    // number, 1.
    config.fHandleEvent = "00100";
    EXPECT_EQ(First("CheckPlayerFire", {{"evtFlags", {1}}}), TaskStatus::Success);
    config.fHandleEvent = "00000";
    EXPECT_EQ(First("CheckPlayerFire", {{"evtFlags", {1}}, {"ReturnFailure", true}}), TaskStatus::Failure);
}

TEST_F(ConditionTest, AMissedShotWarnsAndIsClearedAtTheEnd) {
    unit.agent->FoundBullet(true);
    EXPECT_EQ(First("CheckFoundBullet"), TaskStatus::Success);
    EXPECT_TRUE(unit.agent->WarningTriger);
    // The mark goes when the node ends. If it stayed, one missed shot would answer later runs as
    // well.
    EXPECT_FALSE(unit.agent->FoundBullet());
}

TEST_F(ConditionTest, TheEntryAndKindChecks) {
    struct Case {
        int entry;
        bool fight;
    };
    for (const Case& k : {Case{2, false}, Case{3, true}}) {
        config.fEntryBehavior = k.entry;
        EXPECT_EQ(First("CheckAIEntryIsFight"), k.fight ? TaskStatus::Success : TaskStatus::Failure) << k.entry;
        EXPECT_EQ(First("CheckAIEntryType", {{"entryType", 2}}), k.entry == 2 ? TaskStatus::Success : TaskStatus::Failure);
    }
    // With no special point the check waits, unlike Wexlo.HasTarget below, which fails at once
    // when there is nothing to find.
    EXPECT_EQ(First("CheckPointAttack"), TaskStatus::Running);
    unit.agent->specialAP = {1, 0, 0};
    EXPECT_EQ(First("CheckPointAttack"), TaskStatus::Success);
    EXPECT_EQ(First("Wexlo.HasTarget"), TaskStatus::Failure);
    unit.agent->Target(player.pawn);
    EXPECT_EQ(First("Wexlo.HasTarget"), TaskStatus::Success);
    // The dead player is still the unit's target, so it is the death and not a missing target that
    // is tested.
    Kill(player.pawn);
    EXPECT_EQ(First("IsTargetAlive"), TaskStatus::Failure);
}

TEST_F(ConditionTest, AFightIsSomeoneElsesUnlessTheUnitFiredAndOneHandlerIsKept) {
    auto other = MakeCharacter("Other", Wexlo::GROUP_ID::Enemy);
    auto shot = [&](Pawn* shooter) {
        EventDispatcher::SendEvent("OnAttackStart", Options{shooter, static_cast<Pawn*>(player.pawn)});
    };
    auto* check = Run<CheckFight>("CheckFight");
    EXPECT_EQ(tree->state(), State_ConditionTasks::Running);
    // Starting again must not register a second handler. A spare one would survive the answer
    // below and hear the unit's own shot.
    tree->Restart();  // a second start of the node
    engine::Engine::RunFrames(1);
    shot(other.pawn);
    EXPECT_EQ(Tick(), TaskStatus::Success);
    // Answered, the one handler is gone: the unit's own shot later changes nothing.
    shot(unit.pawn);
    EXPECT_FALSE(check->_selfFire);
    tree->Restart();
    EXPECT_EQ(Tick(), TaskStatus::Success);  // the answer carries over

    // A newly loaded node starts without the earlier answer, so the unit's own shot can now decide
    // it.
    Run<CheckFight>("CheckFight");
    shot(unit.pawn);
    EXPECT_EQ(Tick(), TaskStatus::Failure);

    // A node that goes away with its handler still registered leaves nothing behind.
    Run<CheckFight>("CheckFight");
    // Loading another tree destroys the waiting node. The shot that follows would reach a dead
    // object if its handler were still on the bus.
    tree->Load({{"root", {{"task", "Wait"}}}});
    shot(other.pawn);
}

TEST_F(ConditionTest, TheCommandersOrderCountsOnlyForTheNamedUnit) {
    EXPECT_EQ(First("CheckRecieverCommanderOrder"), TaskStatus::Running);
    // Neither an order that names another pawn nor one without any options may end the wait, so
    // the handler has to cope with an empty payload.
    EventDispatcher::SendEvent("StartExecut", Options{static_cast<Pawn*>(player.pawn)});
    EventDispatcher::SendEvent("StartExecut", std::nullopt);
    EXPECT_EQ(Tick(), TaskStatus::Running);
    EventDispatcher::SendEvent("StartExecut", Options{static_cast<Pawn*>(unit.pawn)});
    EXPECT_EQ(Tick(), TaskStatus::Success);
}

// A node cut short keeps its handler: the order, or a shot, that comes meanwhile answers the
// next run at once.
TEST_F(ConditionTest, AnOrderOrAShotWhileTheNodeIsCutShortIsStillHeard) {
    auto other = MakeCharacter("Other", Wexlo::GROUP_ID::Enemy);
    for (const char* task : {"CheckRecieverCommanderOrder", "CheckFight"}) {
        SCOPED_TRACE(task);
        EXPECT_EQ(First(task), TaskStatus::Running);
        tree->DisableBehavior(false);  // the node ends unanswered
        // Only the shooter is sent here, without a target, so the fight handler must manage with a
        // single option.
        if (std::string(task) == "CheckFight")
            EventDispatcher::SendEvent("OnAttackStart", Options{static_cast<Pawn*>(other.pawn)});
        else
            EventDispatcher::SendEvent("StartExecut", Options{static_cast<Pawn*>(unit.pawn)});
        tree->EnableBehavior();
        EXPECT_EQ(Tick(), TaskStatus::Success);
    }
}

TEST_F(ConditionTest, AnyWoundedPawnIsFoundAfterTheWaitAndTheMarkStays) {
    // The search goes over the living pawns of any side, and here the player is the one it can
    // find.
    Pawn::AlivedPawns().emplace_back(player.pawn);
    auto* task = Run<HasLowHealthBot>("HasLowHealthBot");
    // The answer comes only after a wait of one second, even when it is a failure.
    EXPECT_EQ(RunUntilDone(2), 1);
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
    // The same node is restarted from here on, because the mark lives in it and a new load would
    // begin without one.
    player.pawn->TakeDamage(nullptr, -500);
    tree->EnableBehavior();
    tree->Restart();
    RunUntilDone(2);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    player.pawn->HPChange(1000);
    tree->Restart();
    RunUntilDone(2);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);  // never cleared
    EXPECT_TRUE(task->found);
}

}  // namespace
