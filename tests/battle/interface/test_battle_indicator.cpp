// The battle indicators: the objective label moving through a stage's rows, the kill-target count,
// the contract label, grade letters, the kill banner on real time, the fire-delay ring and the
// adrenaline gauge's marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/interface/BattleIndicator.h"
#include "battle/interface/overlays/PlayerBeHitShow.h"
#include "battle/interface/widgets/AlphaTween.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/Task.h"
#include "battle/stage/TaskManager.h"
#include "common/GlobalMiscData.h"
#include "data/DataFixture.h"
#include "data/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Settings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Label.h"

namespace {

// An objective whose count the test sets.
class CountedTask : public Task {
public:
    // Writes the inherited count directly, so a test picks the number the indicator reads on its
    // next ShowTaskLabel call without having to play out any kills.
    void Set(int n) { _count = n; }
};

// Stage writes this id into the level_id of each row and also hands it to SectionManager. The two
// have to agree, or the indicator would look for rows of a different stage.
constexpr int kStage_BattleIndicator = 100188;

class BattleIndicatorTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Eight frames make one second. The banner test counts its hold and fade in frames, so
        // changing this step means recounting them.
        engine::Time::setFrameStep(0.125f);
    }
    void TearDown() override {
        // The task list and the game mode live in singletons that outlast a test, so both are
        // reset here. Clearing the list also ends the life of the task that counted points to.
        TaskManager::Instance().Clear();
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::NONE;
        DataTest::TearDown();
    }

    // The stage's objective rows ("(id, type, param1, param2, phase)", texts "d<id>" taking "{0}"),
    // and one counted objective first in the manager's list.
    void Stage(const std::string& rows) {
        // The table is created even when a test passes no rows, so a query finds an empty table
        // rather than none. Columns the insert leaves out, such as score and gold, take their
        // default of 0.
        std::string sql =
            "CREATE TABLE \"LevelResult\" (\"id\" INTEGER PRIMARY KEY, \"level_id\" INTEGER NOT NULL DEFAULT 0,"
            " \"desc\" TEXT NOT NULL DEFAULT '', \"type\" INTEGER NOT NULL DEFAULT 0, \"param1\" INTEGER NOT NULL"
            " DEFAULT 0, \"param2\" INTEGER NOT NULL DEFAULT 0, \"score\" INTEGER NOT NULL DEFAULT 0, \"exp\" INTEGER"
            " NOT NULL DEFAULT 0, \"gold\" INTEGER NOT NULL DEFAULT 0, \"ctype\" INTEGER NOT NULL DEFAULT 0,"
            " \"task_phase\" INTEGER NOT NULL DEFAULT 0, \"desc_prompt\" TEXT NOT NULL DEFAULT '');";
        // With no rows the insert is skipped, because VALUES followed by nothing is not valid SQL.
        // Otherwise the update gives each row this stage's id and a text key built from its own
        // id, so row 10 gets "d10".
        if (!rows.empty())
            sql += "INSERT INTO LevelResult (id, type, param1, param2, task_phase) VALUES " + rows + ";" +
                   "UPDATE LevelResult SET level_id = " + std::to_string(kStage_BattleIndicator) +
                   ", \"desc\" = 'd' || id, ctype = 1;";
        Start(sql, "");
        SectionManager::Instance().SetSubLevelId(
            kStage_BattleIndicator);  // no stage row needed: only the id is read
        // This row is built by hand and is not one of the table's. It only serves to create the
        // task whose count the tests control.
        Wexlo::LevelResult row;
        row.type = 5;
        TaskManager::Instance().AddTask<CountedTask>(row);
        // The cast is unchecked and relies on back() being the task added one line earlier. The
        // list keeps ownership, so counted is valid only until TearDown clears it.
        counted = static_cast<CountedTask*>(TaskManager::Instance().TaskList().back().get());

        auto* obj = engine::SceneObject::Create("Indicator");
        indicator = obj->AddComponent<BattleIndicator>();
        // Makes a child object that already has a Text. The callers then either add a Label to the
        // same object or use the Text itself.
        auto line = [&](const std::string& name) {
            auto* o = engine::SceneObject::Create(name, obj);
            o->AddComponent<engine::Text>();
            return o;
        };
        indicator->TaskLabel = line("Label")->AddComponent<Label>();
        indicator->TaskNumCount = line("Count")->GetComponent<engine::Text>();
        // Element 0 is the line of the current objective and element 1 the finished line. The
        // finished line starts hidden, so a test can tell when the indicator first shows it.
        indicator->Taskobj = {engine::SceneObject::Create("Current", obj), engine::SceneObject::Create("Done", obj)};
        indicator->Taskobj[1]->SetActive(false);
        // Slot 1 is the label paired with Taskobj[1], and it is the one Done() reads. Slot 0 stays
        // null in these tests.
        indicator->NewTaskLable = {nullptr, line("DoneLabel")->AddComponent<Label>()};
        indicator->TaskPartParent = engine::SceneObject::Create("Part", obj);
    }

    // The row's text as the label shows it (the fixture loads no texts).
    static std::string D(const std::string& key) { return Wexlo::Localization::GetText(key); }
    std::string LabelText() const { return indicator->TaskLabel->Text(); }
    std::string Count() const { return indicator->TaskNumCount->text(); }
    // A hidden finished line gives "(none)" and a visible but blank one gives "". The grade test
    // depends on that difference.
    std::string Done() const {
        return indicator->Taskobj[1]->activeSelf() ? indicator->NewTaskLable[1]->Text() : "(none)";
    }

    // Both pointers are null until Stage runs, so each test calls Stage before it touches them.
    BattleIndicator* indicator = nullptr;
    CountedTask* counted = nullptr;
};

// Traces two head-shot rows from first draw to the end of the list. Row 10 needs 2 and row 11
// needs 3, both taken from param1.
TEST_F(BattleIndicatorTest, OneRowPerPhaseInPhaseOrderAndAHeadShotRowMovesOnAtItsCount) {
    // Phases 2 and 0 only, a second phase-0 row ignored.
    Stage("(11, 5, 3, 0, 2), (10, 5, 2, 0, 0), (12, 1, 0, 0, 0)");
    indicator->ShowTaskLabel();
    ASSERT_EQ(indicator->LevelResults().size(), 2u);
    // Row 11 was inserted first but has phase 2, so it comes after the phase 0 row. Row 12 shares
    // phase 0 with row 10 and is dropped, which leaves two rows.
    EXPECT_EQ(indicator->LevelResults()[1].id, 11);
    EXPECT_EQ(LabelText(), D("d10"));
    EXPECT_EQ(Count(), "0/2");  // the first pass reads 0
    EXPECT_EQ(Done(), "(none)");

    counted->Set(1);
    indicator->ShowTaskLabel();
    EXPECT_EQ(Count(), "1/2");
    counted->Set(2);  // reached: the next row is drawn with a zero counter
    indicator->ShowTaskLabel();
    EXPECT_EQ(LabelText(), D("d11"));
    EXPECT_EQ(Count(), "0/3");
    EXPECT_EQ(Done(), D("d10"));
    // 3 meets row 11's target and no row follows, so the current line is hidden while the finished
    // line names row 11.
    counted->Set(3);
    indicator->ShowTaskLabel();  // the list is exhausted
    EXPECT_FALSE(indicator->Taskobj[0]->activeSelf());
    EXPECT_EQ(Done(), D("d11"));
}

TEST_F(BattleIndicatorTest, TheMoveOnButtonZeroesTheNextHeadShotCounterOnce) {
    Stage("(10, 1, 0, 0, 0), (11, 5, 9, 0, 1)");
    indicator->ShowTaskLabel();
    // The count is already 4 when row 11 takes over, so the test can tell a forced zero from a
    // live reading.
    counted->Set(4);
    // Row 10 has no target of its own here. With all three flags set, the next call moves on to
    // row 11.
    indicator->IsKillAll = indicator->IsKilltarget = indicator->IsLeveltype = true;
    indicator->ShowTaskLabel();
    EXPECT_EQ(LabelText(), D("d11"));
    EXPECT_EQ(Count(), "0/9");
    // Only the draw that brings in the row shows zero. The next pass reads the live count, 4 of
    // the 9 in param1.
    indicator->ShowTaskLabel();
    EXPECT_EQ(Count(), "4/9");
}

TEST_F(BattleIndicatorTest, AGradeRowShowsOnceAndNeverOnTheFinishedLine) {
    Stage("(10, 29, 3, 0, 0), (11, 28, 2, 0, 1)");
    indicator->ShowTaskLabel();
    EXPECT_EQ(LabelText(), D("d10"));  // D("d10") has no "{0}": the grade letter "S" goes nowhere
    // No count or flag has changed since the first call. A grade row gives way on the second pass
    // by itself.
    indicator->ShowTaskLabel();
    EXPECT_EQ(LabelText(), D("d11"));
    EXPECT_EQ(Done(), "");  // the finished line shows, but a grade row writes nothing on it
    // Row 11 gets its progress from this setter and not from the counted task. 1 of 2 only updates
    // the counter, while 2 reaches the target and ends the list.
    indicator->SetExcuteNUm(1);
    EXPECT_EQ(Count(), "1/2");
    indicator->SetExcuteNUm(2);
    EXPECT_FALSE(indicator->Taskobj[0]->activeSelf());
    EXPECT_EQ(Done(), D("d11"));
}

// For these rows param1 is the tag and param2 the number of kills. Row 13 is of another type and
// is there so that row 12 has something to move on to.
TEST_F(BattleIndicatorTest, AKillTargetRowCountsToItsOwnTargetWhateverTheTag) {
    // Tag 0 with five kills, tag 7 with one (no counter), no target at all (one kill, no counter).
    Stage("(10, 13, 0, 5, 0), (11, 13, 7, 1, 1), (12, 13, 0, 0, 2), (13, 1, 0, 0, 3)");
    struct Case {
        int row, killsToMove;
        bool counterShown;
    };
    // Draws row 10 before the loop, so each case starts with its own row already on the label.
    indicator->ShowTaskLabel();
    for (const Case c : {Case{10, 5, true}, Case{11, 1, false}, Case{12, 1, false}}) {
        SCOPED_TRACE(c.row);
        // Each count below the target must leave the row in place. Row 10 is tried with 0 to 4,
        // which is why its counter ends at "4/5". Rows 11 and 12 are tried with 0 only, which also
        // clears the count left by the case before.
        for (int kills = 0; kills < c.killsToMove; ++kills) {
            counted->Set(kills);
            indicator->ShowTaskLabel();
            EXPECT_EQ(LabelText(), D("d" + std::to_string(c.row))) << kills << " kills";
        }
        EXPECT_EQ(indicator->TaskNumCount->gameObject()->activeSelf(), c.counterShown);
        if (c.counterShown) EXPECT_EQ(Count(), "4/5");
        // One call advances one row at most. At 5 kills row 10 gives way to row 11, and row 11
        // stays on the label although 5 is already above its target of 1.
        counted->Set(c.killsToMove);
        indicator->ShowTaskLabel();
        EXPECT_EQ(LabelText(), D("d" + std::to_string(c.row + 1)));
        EXPECT_EQ(Done(), D("d" + std::to_string(c.row)));
    }
}

TEST_F(BattleIndicatorTest, TheContractLabelComesFromTheSavedContractOrPlainlyWithoutOne) {
    Stage("(10, 1, 4, 0, 0)");
    // In this mode the label is taken from the saved contract string. The first string cannot be
    // read as a contract, so the label falls back to the row's own text and the part line is
    // hidden.
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::GVE;
    engine::Settings::SetString("CurGVELevelData", "not,a,contract");
    indicator->ShowTaskLabel();
    EXPECT_FALSE(indicator->TaskPartParent->activeSelf());
    EXPECT_EQ(LabelText(), D("d10"));

    engine::Settings::SetString("CurGVELevelData", "1,500,1,3,2,50");  // part kind 1: no part line
    indicator->ShowTaskLabel();
    EXPECT_FALSE(indicator->TaskPartParent->activeSelf());
    // Checks only that the contract replaced the row's text, without fixing the exact wording.
    EXPECT_NE(LabelText(), D("d10"));
}

TEST_F(BattleIndicatorTest, GradeLetters) {
    // Grades 1 to 5 have letters. 0 and 6 lie just outside that range and must give an empty
    // string.
    const std::vector<std::pair<int, std::string>> cases{{0, ""}, {1, "B"}, {2, "A"}, {3, "S"},
                                                         {4, "SS"}, {5, "SSS"}, {6, ""}};
    for (auto& [grade, letter] : cases) EXPECT_EQ(BattleIndicator::GetStringByParam(grade), letter) << grade;
}

TEST_F(BattleIndicatorTest, TheKillBannerHoldsASecondAndFadesOverTheNextOnRealTime) {
    Stage("");
    auto* banner = engine::SceneObject::Create("Banner", indicator->gameObject());
    // The image and the CanvasGroup sit on the same object. The fade is read from the group's
    // alpha.
    indicator->ShootImage = banner->AddComponent<engine::Image>();
    auto* group = banner->AddComponent<engine::CanvasGroup>();
    // At a tenth of normal speed the eight frames below would be only 0.1 s of scaled time, so the
    // hold could not end unless the banner ran on real time.
    engine::Time::setTimeScale(0.1f);  // real time drives it
    indicator->ShowHeadShootNum(1);
    engine::Engine::RunFrames(4);  // 0.5 s
    // A second shot restarts the hold. By the next check 1.5 s have passed since the first shot,
    // and without the restart the banner would already be half faded.
    indicator->ShowHeadShootNum(1);
    engine::Engine::RunFrames(8);  // 1 s after the second: the hold is over
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(indicator->IsStartDelete);
    engine::Engine::RunFrames(4);
    // Four frames are 0.5 s into a fade of one second, so alpha is near 0.5. The tolerance allows
    // for being one frame (0.125) early or late.
    EXPECT_NEAR(group->alpha(), 0.5f, 0.13f);
    // Nine frames in all make 1.125 s, one frame past the end of the fade.
    engine::Engine::RunFrames(5);
    EXPECT_FALSE(indicator->IsStartDelete);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    // The time scale is global, so it goes back to 1 for the tests that follow.
    engine::Time::setTimeScale(1);
}

TEST_F(BattleIndicatorTest, GaugeMarksAndShots) {
    Stage("");
    for (int i = 0; i < 3; ++i) {
        indicator->btvlueshow.push_back(engine::SceneObject::Create("V" + std::to_string(i), indicator->gameObject()));
        indicator->btbullet.push_back(engine::SceneObject::Create("B" + std::to_string(i), indicator->gameObject()));
    }
    // The number counts from 1 and lights a single mark, so 2 turns on index 1 alone. 4 is past
    // the three marks and turns them all off.
    indicator->ShowBtVNUM(2);
    EXPECT_EQ(std::vector<bool>({indicator->btvlueshow[0]->activeSelf(), indicator->btvlueshow[1]->activeSelf(),
                                 indicator->btvlueshow[2]->activeSelf()}),
              std::vector<bool>({false, true, false}));
    indicator->ShowBtVNUM(4);
    for (auto& o : indicator->btvlueshow) EXPECT_FALSE(o->activeSelf());
    indicator->ShowBtBullet(1);
    EXPECT_TRUE(indicator->btbullet[0]->activeSelf());
    EXPECT_FALSE(indicator->btbullet[1]->activeSelf());
}

}  // namespace
