// A task cell filled from a task: backgrounds, tags, award counts, the advert button, one claim
// per cell, and the advert button switched off when the host has no video.
#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "engine/ui/Button.h"
#include "platform/E_AdState.h"
#include "progression/missions/AwardCell.h"
#include "progression/missions/MissionFixture.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using namespace missiontest;

TEST(AwardCellCount, ShortFormUnlessDoubled) {
    struct Case {
        int count;
        bool doubled;
        const char* text;
    };
    // The short form cuts the decimals instead of rounding: 1234567 is 1234.567 thousand and shows
    // 1234.5K, not 1234.6K. 999999 is still written out in full. A doubled count skips the short
    // form at any of these sizes, so the same 1234567 appears whole on both sides of the plus.
    for (const Case& c : {Case{999999, false, "999999"}, Case{1234567, false, "1234.5K"}, Case{12345678, false, "12.3M"},
                          Case{1234567, true, "1234567<color=#00FF16FF>+1234567</color>"}}) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(AwardCell::CountText(c.count, c.doubled), c.text);
    }
}

TEST_F(MissionTest, TheStatusAndProgressChooseBackgroundsAndTags) {
    struct Case {
        const char* what;
        int id, cur, max, doubled, status;
        bool over, free;  // tags after filling; both start shown so "kept" is visible
    };
    // At 3 of 5 the free tag goes and the over tag stays. At exactly half the task id matters:
    // task 1 loses the over tag, task 2 loses neither. A doubled or claimable task loses both.
    const Case cases[] = {
        {"open at 60 %", 2, 3, 5, 0, 1, true, false},
        {"open at 50 %, task 1", 1, 1, 2, 0, 1, false, true},
        {"open at 50 %, task 2 keeps both", 2, 1, 2, 0, 1, true, true},
        {"open at 50 %, doubled", 1, 1, 2, 1, 1, false, false},
        {"claimable", 1, 5, 5, 0, 2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cell is made unfilled so that both tags can be switched on before Init. A tag found
        // hidden afterwards was therefore hidden by Init and not by the template's own state.
        TaskCell* cell = Cell(nullptr);
        ASSERT_NE(cell, nullptr);
        cell->OverTag->gameObject()->SetActive(true);
        cell->FreeTag->gameObject()->SetActive(true);
        cell->Init(Task(c.id, c.cur, c.max, c.doubled, c.status));
        EXPECT_EQ(Shown(cell->OverTag), c.over);
        EXPECT_EQ(Shown(cell->FreeTag), c.free);
        const bool done = c.status == 2;
        EXPECT_EQ(cell->IsCompleted(), done);
        EXPECT_EQ(Shown(cell->normalBackground), !done);
        EXPECT_EQ(Shown(cell->OkBtn), done);
        // The progress bar is hidden through its parent object, so the parent's active flag is the
        // one to read; the bar's own flag would not show it.
        EXPECT_EQ(Shown(cell->TaskPro->gameObject()->transform().parent()->gameObject()), !done);
        EXPECT_EQ(cell->progressText->text(), std::to_string(c.cur) + "/" + std::to_string(c.max));
        EXPECT_FLOAT_EQ(cell->TaskPro->value(), static_cast<float>(c.cur) / static_cast<float>(c.max));
        EXPECT_EQ(Shown(cell->DoubleTag), c.doubled == 1);
    }
}

TEST_F(MissionTest, ADoubledTaskShowsEveryAwardCountTwice) {
    for (int doubled : {0, 1}) {
        SCOPED_TRACE(doubled);
        auto task = Task(5, 0, 3, doubled, 1);
        // The item without a record gets no award cell at all, so three awards leave two children,
        // still in the order of the list and named by item id.
        task->awards = {{900001, 0, 300}, {424242, 0, 1}, {900002, 0, 5}};  // the middle item has no record
        TaskCell* cell = Cell(task);
        ASSERT_NE(cell, nullptr);
        const auto& awards = cell->awardList->transform().children();
        ASSERT_EQ(awards.size(), 2u);
        EXPECT_EQ(awards[0]->name(), "900001");
        EXPECT_EQ(awards[1]->name(), "900002");
        const std::string gems = awards[1]->GetComponent<AwardCell>()->count->text();
        EXPECT_EQ(gems, doubled ? "5<color=#00FF16FF>+5</color>" : "5");
        EXPECT_EQ(awards[0]->GetComponent<AwardCell>()->count->text(),
                  doubled ? "300<color=#00FF16FF>+300</color>" : "300");
    }
}

TEST_F(MissionTest, TheAdvertButtonShowsForAnOpenTaskNearlyDoneWhileAVideoIsLoaded) {
    struct Case {
        const char* what;
        int cur, status;
        bool ready, shown;
    };
    // Four of five (0.8) is enough for the button and three of five (0.6) is not. The claimable
    // and claimed rows are at 5 of 5, so there it is the status, not the progress, that keeps the
    // button hidden.
    const Case cases[] = {
        {"open at 80 %", 4, 1, true, true},     {"open at 60 %", 3, 1, true, false},
        {"no video", 4, 1, false, false},       {"claimable", 5, 2, true, false},
        {"claimed", 5, 3, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The setting has to be in place before the cell is filled, because the button's
        // visibility is checked straight after that. The fixture clears it in TearDown.
        engine::ProgramSettings::Set("ad_video_ready", c.ready ? 1 : 0);
        TaskCell* cell = Cell(Task(3, c.cur, 5, 0, c.status));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Shown(cell->AdverBtn), c.shown);
    }
}

TEST_F(MissionTest, TwoFastClaimClicksSendOneClaim) {
    auto task = Task(2, 10, 10, 0, 2);
    TaskCell* cell = Cell(task);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->OkBtn->Press());
    // The second press may be refused by the button, so its result is not checked; only the number
    // of claims counts. The fake task never calls the claim's callback, so the first claim is
    // still unanswered when this press arrives.
    cell->OkBtn->Press();
    EXPECT_EQ(task->claims, 1);
}

TEST_F(MissionTest, NoVideoToPlayStopsTheAdvertButtonsOfActiveCells) {
    TaskCell* first = Cell(Task(3, 4, 5, 0, 1));
    TaskCell* second = Cell(Task(4, 4, 5, 0, 1));
    TaskCell* hidden = Cell(Task(6, 4, 5, 0, 1));
    ASSERT_TRUE(first && second && hidden);
    // Deactivated before any event is sent, so that this cell can show that inactive cells are
    // passed over: its button is still interactable at the end.
    hidden->gameObject()->SetActive(false);
    // The event carries the advert state as an int. State 3 must leave the buttons alone; only the
    // PlayNoAd value sent next switches them off, which shows that the cells look at the value and
    // not just at the event.
    EventDispatcher::SendEvent(UIEventKeyDef::Data_RewardVideoRefrush, Options{std::any(3)});
    EXPECT_TRUE(first->AdverBtn->interactable());
    EventDispatcher::SendEvent(UIEventKeyDef::Data_RewardVideoRefrush,
                               Options{std::any(static_cast<int>(E_AdState::PlayNoAd))});
    EXPECT_FALSE(first->AdverBtn->interactable());
    EXPECT_FALSE(second->AdverBtn->interactable());
    EXPECT_TRUE(hidden->AdverBtn->interactable());
}

}  // namespace
