// The seven-day sign-in pop-up on the booted sample game (the "NewbieSignAward" rows of the daily
// sign group: days 1-8 and 22): which day is claimable, the week shown, the claim and what shows
// after it, and the whole-date test the lobby shares.
#include <gtest/gtest.h>

#include <string>

#include "battle/stage/StageManager.h"
#include "common/StaticVoidCtrl.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/rows/ProgressRows.h"
#include "data/rows/T_Player.h"
#include "engine/core/Engine.h"
#include "lobby/GameMainPage.h"
#include "modes/activity/ActivityManager.h"
#include "progression/UserRoleManager.h"
#include "progression/signin/Sign7PopPage.h"
#include "progression/signin/SignDate.h"
#include "store/PushgitManager.h"
#include "ui/navigation/NavigationFixture.h"

namespace {

using Activity::E_Activity;

constexpr const char* kPopUp = "Sign7PopPage";

class Sign7Test : public navtest::NavigationTest {
protected:
    // The skip returns from SetUp at once, so nothing is booted without the databases and the test
    // body doesn't run.
    void SetUp() override {
        NavigationTest::SetUp();
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        BootToMainPage();
    }
    // The stored claim and the server's today, both as dates.
    static void State(int y, int m, int d, int count, int ty, int tm, int td) {
        // Writes the date of the last claim together with the number of days claimed so far, which
        // is what decides the next day and the week shown.
        Activity::ActivityManager::Instance().RefreshActivityPMS(
            E_Activity::DailySign, *engine::DateTime::FromParts(y, m, d), count);
        // Today is taken from the server time held here, not from the device clock, and is set at
        // 10 o'clock of the given day.
        PushgitManager::Instance()._dateTime =
            static_cast<int64_t>(engine::DateTime::FromParts(ty, tm, td, 10)->ToUnixSeconds());
    }
    static Sign7PopPage* Open() { return dynamic_cast<Sign7PopPage*>(Pages().PopPage(kPopUp, std::nullopt)); }
    // One letter a cell: S signed, N claimable now, T tomorrow, C later.
    static std::string Looks(const Sign7PopPage& page) {
        // The marks are tested in a fixed order and the first active one wins, so a signed cell
        // reads S even if another mark is on. A cell with none of them gives '?', which fails the
        // comparison visibly.
        std::string looks;
        for (const auto& cell : page._sign7items) {
            if (cell->_imgFinish->activeSelf())
                looks += 'S';
            else if (cell->signNow->activeSelf())
                looks += 'N';
            else if (cell->signTomorrow->activeSelf())
                looks += 'T';
            else if (cell->_kuang->activeSelf())
                looks += 'C';  // a weapon cell hides its glow
            else
                looks += '?';
        }
        return looks;
    }
    // Looks from a given trace position on, so pages opened earlier, during the boot for instance,
    // don't count.
    static bool Opened(const std::string& name, size_t from) {
        const auto& lines = engine::Trace::Captured();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find("open " + name) != std::string::npos) return true;
        return false;
    }
};

// With 3 days claimed yesterday, day 4 is claimable and the cells read SSSNCCC; claimed today, the
// same count gives SSSTCCC with day 3 highlighted. After 7 days the list moves on to row 8. A
// count of 30 is four weeks and 2 days, so two cells are signed, and the rows from 22 on are shown
// again.
TEST_F(Sign7Test, TheDayToClaimAndTheWeekFollowTheCountAndTheDate) {
    struct Case {
        const char* name;
        int y, m, d, count;  // stored
        int ty, tm, td;      // today
        bool claim;
        const char* looks;
        int day;  // the row of the highlighted cell, 0 for none
        int firstShown;
    } cases[] = {
        {"the next day after a month turn", 2024, 1, 31, 3, 2024, 2, 1, true, "SSSNCCC", 4, 1},
        {"the same day", 2024, 1, 31, 3, 2024, 1, 31, false, "SSSTCCC", 3, 1},
        {"a week done", 2024, 1, 31, 7, 2024, 2, 1, true, "NCCCCCC", 8, 8},
        {"the fifth week shows the last rows again", 2024, 1, 31, 30, 2024, 2, 1, true, "SSNCCCC", 0, 22},
        {"a stored date later than today", 2025, 1, 10, 3, 2024, 12, 31, false, "SSSTCCC", 3, 1},
        {"a year turn", 2024, 12, 31, 3, 2025, 1, 1, true, "SSSNCCC", 4, 1},
    };
    for (const auto& c : cases) {
        State(c.y, c.m, c.d, c.count, c.ty, c.tm, c.td);
        Sign7PopPage* page = Open();
        ASSERT_NE(page, nullptr) << c.name;
        EXPECT_EQ(page->IsQianDao, c.claim) << c.name;
        EXPECT_EQ(page->FK->activeSelf(), c.claim) << c.name;
        EXPECT_EQ(Looks(*page), c.looks) << c.name;
        // The award is read only when the page has one; otherwise 0 stands for no highlighted row.
        EXPECT_EQ(page->_hasAward ? page->_award.id : 0, c.day) << c.name;
        ASSERT_FALSE(page->list.empty()) << c.name;
        EXPECT_EQ(page->list.front().id, c.firstShown) << c.name;
        // The label is the place in the week and not the row's id: it stays "7" when the list
        // starts at 8 or 22.
        EXPECT_EQ(page->Daytext[6]->text(), "7") << c.name;

        auto* lobby = dynamic_cast<GameMainPage*>(Pages()._reusePages.at("GameMainPage")->page.get());
        ASSERT_NE(lobby, nullptr);
        // Set to the opposite first, so the check below passes only if PopQiandao really writes
        // the flag.
        lobby->IsQianDao = !c.claim;
        lobby->PopQiandao();
        EXPECT_EQ(lobby->IsQianDao, c.claim) << c.name;  // the lobby asks the same question
        page->Close();
        // Lets the close take effect before the next case stores its state and opens the page
        // again.
        engine::Engine::RunFrames(1);
    }
}

// Claims day 4 on the day after day 3. The open page keeps its old cells and loses just the claim
// button; the new state appears when the pop-up is opened again.
TEST_F(Sign7Test, AClaimShowsTheGiftAndKeepsTheCellsUntilReopened) {
    State(2024, 1, 31, 3, 2024, 2, 1);
    Sign7PopPage* page = Open();
    ASSERT_NE(page, nullptr);
    // A tracking reference that turns false once the page is destroyed, so it can be tested before
    // the raw pointer is used.
    engine::Ref<Sign7PopPage> alive(page);
    const int gold =
        Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money", {std::string("player_id"), 39})
            ->Gold();
    const size_t mark = engine::Trace::Captured().size();
    page->OnClickOk();
    EXPECT_TRUE(WasTraced("NewBieSignAwardService.newBieSignAward {day=4, pid=39} -> ec=0"));
    EXPECT_TRUE(Opened("ActivityAwardShowPage", mark));
    // The record becomes today's date and the raised count: 2024/1/31 with 3 turns into 2024/2/1
    // with 4.
    EXPECT_EQ(Activity::ActivityManager::Instance().GetActivityPMS(E_Activity::DailySign), "2024/2/1/4");
    const auto money =
        Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money", {std::string("player_id"), 39});
    // Day 4's base amount is 1000 gold, scaled by the chapter as the cells are.
    EXPECT_EQ(money->Gold(), gold + StaticVoidCtrl::MaxChapterAwardInt(1000));
    engine::Engine::RunFrames(2);
    ASSERT_TRUE(alive);  // under the award view
    EXPECT_FALSE(page->FK->activeSelf());
    EXPECT_EQ(Looks(*page), "SSSNCCC");

    page->Close();
    engine::Engine::RunFrames(1);
    Sign7PopPage* reopened = Open();
    ASSERT_NE(reopened, nullptr);
    EXPECT_FALSE(reopened->IsQianDao);
    // The stored date now equals today, so day 4 is signed and day 5 is marked for tomorrow.
    EXPECT_EQ(Looks(*reopened), "SSSSTCC");
}

// Six days claimed make day 7 due, whose gift is a weapon. The claim then leads to the weapon page
// instead of the award view, and the pop-up does not stay underneath.
TEST_F(Sign7Test, AWeaponGiftClosesThePopUpForTheWeaponPage) {
    State(2024, 1, 31, 6, 2024, 2, 1);
    Sign7PopPage* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->_award.id, 7);
    engine::Ref<Sign7PopPage> alive(page);
    const size_t mark = engine::Trace::Captured().size();
    page->OnClickOk();
    EXPECT_TRUE(Opened("WeaponBuySuc", mark));
    EXPECT_FALSE(Opened("ActivityAwardShowPage", mark));
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(alive);
}

TEST_F(Sign7Test, GoldCellsShowTheNewestChaptersAmount) {
    auto& stages = StageManager::Instance();
    // The list is optional and may not have been loaded, so it is created before a stage is added.
    if (!stages.BlackList) stages.BlackList.emplace();
    T_PlayerGveStage won;  // the blacklist stage that opens chapter 2
    won.Stage_id(100105);
    won.Count(1);
    stages.BlackList->push_back(won);
    // The amounts below depend on this chapter, so the test stops here if the added stage did not
    // open it.
    ASSERT_EQ(stages.GetNewestChapterUnLocked(), 2);
    // A count of 0 with the 1970 date stands for a player who hasn't claimed yet: day 1 is due.
    State(1970, 1, 1, 0, 2024, 2, 1);
    Sign7PopPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Looks(*page), "NCCCCCC");
    const Sign7ItemWidget& first = *page->_sign7items[0];
    EXPECT_EQ(first._id, 900001);
    EXPECT_EQ(first._num, StaticVoidCtrl::MaxChapterAwardInt(500));
    // Shows that the scaling really changed the amount; the check above alone would also pass with
    // a factor of 1.
    EXPECT_NE(first._num, 500);
    EXPECT_EQ(first._lbNum->text(), std::to_string(first._num));
    // A cell with several goods lists them line by line and hides its single amount. Gold is
    // scaled here too, from 800, while the third line is a plain name and count with its icon
    // hidden.
    const Sign7ItemWidget& bag = *page->_sign7items[2];  // gold, diamonds and rangefinders
    EXPECT_TRUE(bag.Isbao);
    EXPECT_FALSE(bag._lbNum->gameObject()->activeSelf());
    EXPECT_EQ(bag.items[0]->text(), std::to_string(StaticVoidCtrl::MaxChapterAwardInt(800)));
    EXPECT_EQ(bag.items[2]->text(), Wexlo::Localization::GetText("prop_name_200001X") + "2");
    EXPECT_FALSE(bag.itemImgs[2]->gameObject()->activeSelf());
}

// Works on plain dates without the booted game, so it runs even where the sample databases are
// missing. Comparing day numbers alone would go wrong at a month turn, where 1 February follows 31
// January.
TEST(SignDate, WholeDatesAreCompared) {
    using SignDate::Day;
    struct Case {
        Day today, stored;
        bool later;
    } cases[] = {
        {{2024, 2, 1}, {2024, 1, 31}, true},  {{2024, 1, 31}, {2024, 1, 31}, false},
        {{2025, 1, 1}, {2024, 12, 31}, true}, {{2024, 12, 31}, {2025, 1, 10}, false},
        {{2024, 1, 1}, {1970, 1, 1}, true},   {{2024, 1, 30}, {2024, 1, 31}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(SignDate::IsLaterDay(c.today, c.stored), c.later) << c.today.year;
    EXPECT_FALSE(SignDate::ParseStored(""));
    // The fourth part, the count, is left out of the date.
    EXPECT_EQ(SignDate::ParseStored("2024/2/1/4"), (Day{2024, 2, 1}));
    // An optional holding false would itself count as true, so this passes only for an empty
    // result. The next line compares with an optional holding false, which keeps "no record" and
    // "not due" apart.
    EXPECT_FALSE(SignDate::IsDueToday(""));                       // no record: the caller's state stands
    EXPECT_EQ(SignDate::IsDueToday("2024/x/1"), std::optional<bool>(false));  // unreadable: not due
    // The expected value is worked out from the same Today(), so the check doesn't depend on how
    // the clock is set.
    EXPECT_EQ(SignDate::IsDueToday("1970/1/1"), std::optional<bool>(SignDate::DayOf(SignDate::Today()) > Day{1970, 1, 1}));
}

}  // namespace
