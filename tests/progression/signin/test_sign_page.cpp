// The monthly sign-in calendar: what it shows of the player's "player_signed" row, its details and
// the run's one sign-in check.
#include "progression/signin/SignPage.h"

#include <gtest/gtest.h>

#include "data/Localization.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "modes/MapFixture.h"
#include "resources/ResUtil.h"
#include "progression/signin/SignFixture.h"

namespace {

using signtest::SignTest;

// Eight days of December; three gifts for 3, 5 and 20 days.
const std::string kCalendar = R"(
CREATE TABLE SignAward (id INTEGER PRIMARY KEY, month INTEGER, days INTEGER, item_id INTEGER, item_num INTEGER,
                        item_rev_id INTEGER, vip INTEGER, x INTEGER);
INSERT INTO SignAward VALUES (1201, 12, 1, 900001, 100, 0, 2, 3), (1202, 12, 2, 5001, 1, 0, 0, 2),
  (1203, 12, 3, 900001, 100, 0, 0, 0), (1204, 12, 4, 900002, 5, 0, 0, 0), (1205, 12, 5, 900001, 100, 0, 0, 0),
  (1206, 12, 6, 900001, 100, 0, 0, 0), (1207, 12, 7, 900001, 100, 0, 0, 0), (1208, 12, 8, 900001, 100, 0, 0, 0),
  (1101, 11, 1, 900002, 9, 0, 0, 0);
CREATE TABLE SignAccAward (id INTEGER PRIMARY KEY, days INTEGER, item1_id INTEGER, item1_num INTEGER,
  item1_rev_id INTEGER, item2_id INTEGER, item2_num INTEGER, item2_rev_id INTEGER, item3_id INTEGER,
  item3_num INTEGER, item3_rev_id INTEGER, item4_id INTEGER, item4_num INTEGER, item4_rev_id INTEGER,
  item5_id INTEGER, item5_num INTEGER, item5_rev_id INTEGER);
INSERT INTO SignAccAward VALUES (1, 3, 900001, 500, 0, 900002, 20, 0, 0, 0, 0, 5001, 1, 0, 0, 0, 0),
  (2, 5, 900002, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), (3, 20, 900001, 900, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
)";

// Builds player 39's row with the values in column order: day of the year, month, days signed so
// far, resig and acc. The arguments are all plain ints, so a swapped pair compiles and simply
// seeds a different row.
std::string Signed(int day, int month, int days, int resig, int acc) {
    return "INSERT INTO player_signed VALUES (39, " + std::to_string(day) + ", " + std::to_string(month) + ", " +
           std::to_string(days) + ", " + std::to_string(resig) + ", " + std::to_string(acc) + ");";
}

// A day cell's look: 2 signed, 3 today's, 1 not yet.
int Look(const SignRewardItem1& cell) {
    // The signed flag is tested first, so a cell showing both marks reads as signed. A missing
    // flag or animation counts as hidden.
    if (cell._signFlag && cell._signFlag->activeSelf()) return 2;
    if (cell._imgAni && cell._imgAni->activeSelf()) return 3;
    return 1;
}
// A gift cell's look: 2 taken, 1 ready, 0 not reached.
int Look(const SignRewardItem0& cell) {
    // Here the animation is tested before the flag, the reverse of the day cell, so a gift showing
    // both reads as ready.
    if (cell._imgAni && cell._imgAni->activeSelf()) return 1;
    return cell._signFlag && cell._signFlag->activeSelf() ? 2 : 0;
}
// Overload resolution on the cell type picks the matching Look. Null and hidden cells are dropped,
// so the length of the result is also the number of cells on show, and a comparison catches a
// surplus cell as well as a wrong look.
template <class Cell>
std::vector<int> Looks_SignPage(const std::vector<engine::Ref<Cell>>& cells) {
    std::vector<int> looks;
    for (const auto& cell : cells)
        if (cell && cell->gameObject()->activeSelf()) looks.push_back(Look(*cell));
    return looks;
}

class SignPageTest : public SignTest {
protected:
    // The tables and the clock are set before the page opens, because opening already fills the
    // cells from both. The result can be null, so each caller asserts it before use. Day 340 is
    // the 334 days of January to November 2026 plus 6.
    SignPage* OpenAt(const std::string& player, int day = 6) {
        Begin(kCalendar, player);
        At(2026, 12, day);  // day 340 of the year on the 6th
        return Open<SignPage>("SignPage");
    }
    // Replaces whatever row is there; an empty insert leaves the player with none. A failed ASSERT
    // here returns from this helper only, and the calling test runs on.
    static void SetRow(const std::string& insert) {
        ASSERT_TRUE(DBManager::Instance().executeUpdate("DELETE FROM player_signed"));
        if (!insert.empty()) ASSERT_TRUE(DBManager::Instance().executeUpdate(insert));
    }
};

// Expected looks use the codes of the two Look functions. The make-up counts fit 10 minus resig,
// not below zero: resig 4 gives 6, resig 12 gives 0. Without a row the count is 0 as well. The acc
// value is a set of bits, one per gift: 5 is binary 101, so gifts one and three are taken, the
// third even though its 20 days are not reached.
TEST_F(SignPageTest, TheCalendarShowsThePlayersRow) {
    constexpr int kToday = 340;  // 2026-12-06
    const struct {
        const char* name;
        std::string row;
        std::vector<int> days, gifts;
        int makeUps;
        bool signedToday, makeUpOff;
        float scroll;
    } cases[] = {
        {"no row", "", {3, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0}, 0, false, true, 0},
        {"resig 12, signed today", Signed(kToday, 12, 3, 12, 0), {2, 2, 2, 1, 1, 1, 1, 1}, {1, 0, 0}, 0, true, true, 0},
        {"acc 5", Signed(kToday - 1, 12, 5, 4, 5), {2, 2, 2, 2, 2, 3, 1, 1}, {2, 1, 2}, 6, false, false, 0},
        {"six days, a second row", Signed(kToday - 1, 12, 7, 0, 0), {2, 2, 2, 2, 2, 2, 2, 3}, {1, 1, 0}, 10, false,
         false, 135},
        {"as many as today's date", Signed(kToday - 1, 12, 6, 0, 0), {2, 2, 2, 2, 2, 2, 3, 1}, {1, 1, 0}, 10, false,
         true, 135},
    };
    // One page refreshed over each row: its cells are made once and reused.
    SignPage* page = OpenAt("");
    ASSERT_NE(page, nullptr);
    // The make-up button depends on more than the count: with 6 days signed on the 6th it is off
    // although 10 make-ups remain, while 7 days on the same date leave it on. The grid is scrolled
    // by 135 for 6 and 7 signed days and stays at 0 for 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRow(c.row);
        page->RefreshUI();
        EXPECT_EQ(Looks_SignPage(page->_dailyRewards), c.days);
        EXPECT_EQ(Looks_SignPage(page->_totalRewards), c.gifts);
        EXPECT_EQ(page->_canSignTimes, c.makeUps);
        // Each button is checked together with its dark overlay, which must show exactly when the
        // button cannot be pressed.
        EXPECT_EQ(page->_buttonSign->interactable(), !c.signedToday);
        EXPECT_EQ(Shown(page->signBlackNormal), c.signedToday);
        EXPECT_EQ(page->_buttonDiamondSign->interactable(), !c.makeUpOff);
        EXPECT_EQ(Shown(page->signBlackDiamond), c.makeUpOff);
        EXPECT_EQ(page->_dailyRoot->GetComponent<engine::RectTransform>()->anchoredPosition().y, c.scroll);
        EXPECT_EQ(page->_signTitles->text(), Wexlo::Localization::GetText("month012"));
        EXPECT_EQ(page->_timesCanDiamondSign->text(), Wexlo::Localization::GetText("sign004") +
                                                          " <color=#00FF80FF>" + std::to_string(c.makeUps) +
                                                          "</color>");
    }
}

TEST_F(SignPageTest, TheRowsMonthChoosesTheCalendar) {
    // The clock says December but the row says month 11, for which kCalendar has a single day,
    // 1101. With 0 days signed and a stored day other than today, that one cell is today's.
    SignPage* page = OpenAt(Signed(300, 11, 0, 0, 0));
    ASSERT_NE(page, nullptr);
    // Has to be an ASSERT, since the next line indexes the first cell.
    ASSERT_EQ(Looks_SignPage(page->_dailyRewards), std::vector<int>{3});
    EXPECT_EQ(page->_dailyRewards[0]->_id, 1101);
    EXPECT_EQ(page->_signTitles->text(), Wexlo::Localization::GetText("month011"));
}

TEST_F(SignPageTest, ADayCellShowsItsItemAndBadge) {
    SignPage* page = OpenAt("");
    ASSERT_NE(page, nullptr);
    // Record 1201 has vip 2, x 3 and 100 pieces, which give the badge "VIP2X3" and the count
    // "X100".
    const SignRewardItem1& gold = *page->_dailyRewards[0];
    EXPECT_TRUE(Shown(gold._vipRoot));
    EXPECT_EQ(gold._vipAward->text(), "VIP2X3");
    EXPECT_EQ(gold._count->text(), "X100");
    EXPECT_FALSE(Shown(gold._itemFlag));
    // Record 1202 is item 5001 with x 2 but vip 0. It is the one day in the table whose item is a
    // fragment, so the item flag shows here and not on the gold cell.
    const SignRewardItem1& fragment = *page->_dailyRewards[1];
    EXPECT_FALSE(Shown(fragment._vipRoot));  // "x" without "vip"
    EXPECT_TRUE(Shown(fragment._itemFlag));
    EXPECT_EQ(fragment._backGround->color(), Wexlo::ResUtil::GetColorByPropColor(2));
}

TEST_F(SignPageTest, TappingADayShowsItsDetailUntilThePointerLeaves) {
    SignPage* page = OpenAt("");
    ASSERT_NE(page, nullptr);
    SignRewardItem1& fragment = *page->_dailyRewards[1];
    // The handler is called directly, without a pointer event. The cell then has the page's shared
    // detail panel moved onto its own position.
    fragment.OnClick();
    EXPECT_TRUE(fragment._isClick);
    const SignItemDetail& detail = *page->_itemDetails;
    ASSERT_TRUE(Shown(page->_itemDetails));
    EXPECT_EQ(detail._awardInfo->id, 5001);
    EXPECT_EQ(detail.gameObject()->transform().position(), fragment.gameObject()->transform().position());
    EXPECT_TRUE(Shown(detail.fragSign));
    EXPECT_EQ(detail.awardName->Key(), "frag_5001");
    EXPECT_EQ(detail.awardType->text(), Wexlo::Localization::GetText("prop_type_4"));
    // The panel closes through the cell's EventTrigger, so the exit is sent to that component and
    // not to the page.
    engine::PointerEventData leave;
    fragment.gameObject()->GetComponent<engine::EventTrigger>()->OnPointerExit(leave);
    EXPECT_FALSE(Shown(page->_itemDetails));

    // Clicked after the fragment on purpose: the panel is reused, so a type text left over from
    // the fragment would show up here.
    page->_dailyRewards[0]->OnClick();  // gold has no type name
    EXPECT_EQ(page->_itemDetails->awardType->text(), "");
}

TEST_F(SignPageTest, AGiftsDetailListsItsItemsUpToTheFirstEmptyOne) {
    // Three signed days reach the first gift (3 days) but not the second (5 days), hence one
    // takeable detail and one that is not.
    SignPage* page = OpenAt(Signed(339, 12, 3, 0, 0));
    ASSERT_NE(page, nullptr);
    const struct {
        size_t cell;
        size_t awards;
        bool takeable;
    } cases[] = {{0, 2, true}, {1, 1, false}};
    // The first gift has items in slots one, two and four with slot three empty. The list ends at
    // the gap, so it holds 2 awards and 5001 is not among them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        page->_totalRewards[c.cell]->OnClick();
        const SignAwardDetail& detail = *page->_signAwardDetail;
        ASSERT_TRUE(Shown(page->_signAwardDetail));
        // The cells follow the SignAccAward ids, which start at 1, so cell 0 stands for gift 1.
        EXPECT_EQ(page->_currAwardID, static_cast<int>(c.cell) + 1);
        EXPECT_EQ(detail._awardList.size(), c.awards);
        EXPECT_EQ(detail._awardWidgets.size(), c.awards);
        EXPECT_EQ(detail._giftButton->interactable(), c.takeable);
        EXPECT_EQ(Shown(detail.btnBlack), !c.takeable);
        engine::Engine::RunFrames(1);  // the old widgets go at the end of the frame
        EXPECT_EQ(detail.giftContent->transform().childCount(), static_cast<int>(c.awards));
    }
    // The panel still holds the gift opened last, the second one, whose single item counts 50.
    // OnSignAcc takes its id from that gift, closes the panel and puts the id in the request as
    // text.
    EXPECT_EQ(page->_signAwardDetail->_awardList[0].count, 50);
    page->OnSignAcc();
    EXPECT_FALSE(Shown(page->_signAwardDetail));
    EXPECT_EQ(page->_accRequest.at("id"), "2");
}

TEST_F(SignPageTest, ClosingLetsGoOfTheDetailEvents) {
    SignPage* page = OpenAt("");
    ASSERT_NE(page, nullptr);
    page->OnClose();
    // One frame lets the closed page really go. A handler it had left registered for
    // "UI_Total_sign" would then be called by the event below on an object that no longer exists.
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(PageManager::Instance().HasPopPage());
    EXPECT_NO_THROW(EventDispatcher::SendEvent("UI_Total_sign", Options{std::any(), std::any(1)}));
}

TEST_F(SignPageTest, TheSignInCheckAnswersOncePerRunAfterStage11060) {
    // An unwon stage answers false without using up the run's check, so isSign stays false. Once
    // the stage is won the check is spent whatever the answer, even for a player who has already
    // signed today.
    constexpr int kToday = 340;
    const struct {
        const char* name;
        bool won;
        std::string row;
        bool first;
    } cases[] = {
        {"stage not won", false, "", false},
        {"no row", true, "", true},
        {"signed today", true, Signed(kToday, 12, 3, 0, 0), false},
        {"signed yesterday", true, Signed(kToday - 1, 12, 3, 0, 0), true},
        {"day 0", true, Signed(0, 12, 0, 0, 0), true},
    };
    // No page is opened: CanSign is static and works from the row, the date and the stage results
    // alone.
    Begin(kCalendar);
    At(2026, 12, 6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRow(c.row);
        // isSign and the stage results outlive a case, so both are reset. Otherwise the first case
        // with a won stage would decide the answers of those after it.
        SignPage::isSign = false;
        StageManager::Instance().stageResultDict.clear();
        if (c.won) maptest::WinStage(11060);
        EXPECT_EQ(SignPage::CanSign(), c.first);
        EXPECT_FALSE(SignPage::CanSign());  // the run's check is made
        EXPECT_EQ(SignPage::isSign, c.won);
    }
}

}  // namespace
