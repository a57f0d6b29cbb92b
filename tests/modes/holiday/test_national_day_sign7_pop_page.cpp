// The holiday seven-day sign-in pop-up over the sign-in activity's record: which day is due, the
// claim and what it stores, the mask flash, and the ways out.
#include "modes/holiday/NationalDaySign7PopPage.h"

#include <gtest/gtest.h>

#include <string>

#include "armory/ArmoryFixture.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "modes/RecordingPopPage.h"
#include "modes/activity/ActivityFixture.h"

namespace {

using activitytest::Groups;
using Activity::E_Activity;

// The record type the sign-in is stored under, as the plain int the record helpers take.
constexpr int kHolidaySign_NationalDaySign7PopPage =
    static_cast<int>(E_PlayerModuleStatusType::NationalDaySignInfo);

// Seven days of group 1 (the fourth a bag of gold and diamonds) and a day of group 2.
const std::string kAwards = R"(
CREATE TABLE NationalAward (id INTEGER PRIMARY KEY, item1_id INTEGER, item1_num INTEGER, item1_rev_id INTEGER,
  item2_id INTEGER, item2_num INTEGER, item2_rev_id INTEGER, item3_id INTEGER, item3_num INTEGER,
  item3_rev_id INTEGER, item4_id INTEGER, item4_num INTEGER, item4_rev_id INTEGER, item5_id INTEGER,
  item5_num INTEGER, item5_rev_id INTEGER, item6_id INTEGER, item6_num INTEGER, item6_rev_id INTEGER,
  group_active INTEGER);
INSERT INTO NationalAward (id, item1_id, item1_num, item2_id, item2_num, group_active) VALUES
  (900, 900001, 1, 0, 0, 2), (201, 900001, 100, 0, 0, 1), (202, 900002, 10, 0, 0, 1), (203, 900001, 300, 0, 0, 1),
  (204, 900001, 400, 900002, 40, 1), (205, 900001, 500, 0, 0, 1), (206, 900002, 60, 0, 0, 1),
  (207, 900001, 700, 0, 0, 1);
CREATE TABLE Props (id INTEGER PRIMARY KEY, name TEXT, type INTEGER, tname TEXT, icon TEXT, icon_special TEXT,
                    color INTEGER, "desc" TEXT);
INSERT INTO Props VALUES (900001, 'money1', 0, '', 'icon_gold', 'icon_s_gold', 1, ''),
                         (900002, 'money2', 0, '', 'icon_diamond', 'icon_s_diamond', 1, '');
)";
// The holiday group from 2019-10-01 for a week, with the sign-in.
const std::string kGroup = Groups("(1, '1|2', 1, '2019:10:1:0:0:0', '2019:10:7:23:59:59')");
constexpr const char* kAwardPopUp = "ActivityAwardShowPage";

// A day widget's look: S signed, N claim now, T claim tomorrow, - later.
char Look(const Sign7ItemWidget& w) {
    // A widget reference that is not set counts as off. The finish mark is tested first, so a
    // signed day reads S even if another mark is on as well.
    auto on = [](const engine::Ref<engine::SceneObject>& o) { return o && o->activeSelf(); };
    if (on(w._imgFinish)) return 'S';
    if (on(w.signNow)) return 'N';
    if (on(w.signTomorrow)) return 'T';
    return '-';
}

class HolidaySignTest : public activitytest::ActivityTest {
protected:
    // The record as stored before the activities are built, today at noon, and the pop-up.
    NationalDaySign7PopPage* Open(int y, int m, int d, int days, int todayDay) {
        Config(kGroup, activitytest::kStages + kAwards);
        // The helper hands out a reference, which is filled in place: the date of the last sign-in
        // in int1 to int3 and the number of signed days in int4.
        PlayerModuleStatus& stored = Record(kHolidaySign_NationalDaySign7PopPage);
        stored.int1 = y, stored.int2 = m, stored.int3 = d, stored.int4 = days;
        UserRoleManager::Instance().UpdateSaveData(stored, nullptr);
        // The clock is set before the manager's Init, so that the activity is judged on the test's
        // day and not on the real one.
        At(2019, 10, todayDay, 12, 0, 0);
        Manager().Init();
        armorytest::EnterTestLobby();
        armorytest::RegisterTestPages({"WeaponSystemPage"});
        engine::Templates::Register(Constant::UIPopPagesPath + kAwardPopUp,
                                    {{"components", {{{"type", "RectTransform"}}, {{"type", "RecordingPopPage"}}}}});
        modestest::RecordingPopPage::Opened().clear();
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/NationalDaySign7PopPage"});
        // Capturing starts just before the pop-up opens, which keeps traces of the set-up out of
        // the claim count.
        engine::Trace::Capture(true);
        return dynamic_cast<NationalDaySign7PopPage*>(
            PageManager::Instance().PopPage("NationalDaySign7PopPage", std::nullopt));
    }
    // One letter for each day in order, with ? for a missing widget, so a whole week can be
    // compared as one string.
    static std::string Looks(const NationalDaySign7PopPage& page) {
        std::string looks;
        for (const auto& w : page._sign7items) looks += w ? Look(*w) : '?';
        return looks;
    }
    // Counts the claim requests sent since capturing began, which tells a single claim from a
    // repeated one.
    static int Claims() {
        int n = 0;
        for (const auto& line : engine::Trace::Captured())
            n += line.find("NewBieSignAwardService.newBieSignAwardNew") != std::string::npos;
        return n;
    }
    void TearDown() override {
        // Capturing is a global switch, so it is turned off here to keep it from running on into
        // other tests.
        engine::Trace::Capture(false);
        activitytest::ActivityTest::TearDown();
    }
};

// Reads the player's money row from the database rather than from the page. It gives -1 when there
// is no row.
int64_t Gold() {
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money",
                                                                 {std::string("player_id"), ServiceUtil::PlayerId});
    return money ? money->Gold() : -1;
}

struct DayCase {
    const char* name;
    int y, m, d, days, today;
    const char* looks;
    bool due;
    int award;  // the row a claim asks for; 0 none
    const char* stored;
};

// Joins the fixture's set-up with the table of cases below, one test for each row.
class HolidaySignDays : public HolidaySignTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(HolidaySignDays, TheDueDayIsClaimedOnceAndStored) {
    const DayCase& c = GetParam();
    NationalDaySign7PopPage* page = Open(c.y, c.m, c.d, c.days, c.today);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Looks(*page), c.looks);
    EXPECT_EQ(page->IsQianDao, c.due);
    EXPECT_EQ(page->FK->activeSelf(), c.due);
    ASSERT_EQ(page->list.size(), 7u);  // group 2's day left out
    // No award row is compared as 0, which no row of the table uses as its id.
    EXPECT_EQ(page->_award ? page->_award->id : 0, c.award);
    EXPECT_EQ(page->Daytext[6]->text(), "7");

    const int64_t gold = Gold();
    // Pressed in every case. When no day is due it must send no claim, leave the record as it was
    // and open nothing.
    page->OnClickOk();
    EXPECT_EQ(Claims(), c.due ? 1 : 0);
    EXPECT_EQ(Manager().GetActivityPMS(E_Activity::ActivitySign), c.stored);
    EXPECT_FALSE(page->FK->activeSelf());
    const auto& opened = modestest::RecordingPopPage::Opened();
    ASSERT_EQ(opened.size(), c.due ? 1u : 0u);
    if (!c.due) return;
    // The award pop-up gets exactly two options, the claimed row and a flag. A cast to a wrong
    // type would throw and fail the test.
    const auto& options = *opened[0].second;
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(std::any_cast<Wexlo::NewbieSignAward>(options[0]).id, c.award);
    EXPECT_FALSE(std::any_cast<bool>(options[1]));
    // Both cases that are due claim a row with gold as its first item (204 and 201), so the
    // balance must rise.
    EXPECT_GT(Gold(), gold);
    EXPECT_EQ(Looks(*page), c.looks);  // the copy keeps its day after the claim
}

// Signed on the 3rd with 3 days, the 4th brings day 4 and row 204. A sign-in on 28 September lies
// before the group's start on 1 October, so the count begins again at day 1. A last sign-in on the
// 5th is later than today, the 4th, and so nothing is due. In the cases with nothing due the award
// stays at the last signed day's row.
INSTANTIATE_TEST_SUITE_P(
    Holiday, HolidaySignDays,
    ::testing::Values(DayCase{"DueToday", 2019, 10, 3, 3, 4, "SSSN---", true, 204, "2019/10/4/4"},
                      DayCase{"ClaimedToday", 2019, 10, 3, 3, 3, "SSST---", false, 203, "2019/10/3/3"},
                      DayCase{"AllSeven", 2019, 10, 3, 7, 5, "SSSSSSS", false, 207, "2019/10/3/7"},
                      DayCase{"NewEdition", 2019, 9, 28, 5, 2, "N------", true, 201, "2019/10/2/1"},
                      DayCase{"ClockSetBack", 2019, 10, 5, 3, 4, "SSST---", false, 203, "2019/10/5/3"}),
    [](const ::testing::TestParamInfo<DayCase>& info) { return std::string(info.param.name); });

TEST_F(HolidaySignTest, ConfirmingFlashesTheMaskForAThirdOfASecondOfRealTime) {
    // Today is already signed, so confirming makes no claim and only the mask is left to watch.
    NationalDaySign7PopPage* page = Open(2019, 10, 3, 3, 3);
    ASSERT_NE(page, nullptr);
    // The test never hands the mask to the page. Its name and its place under the main UI root are
    // the only links between them.
    auto* holder = engine::SceneObject::Create("mask", PageManager::Instance()._mainUIRoot.get());
    holder->SetActive(false);
    auto* mask = holder->AddComponent<engine::Image>();
    engine::Time::setTimeScale(0);  // a paused game: the flash still ends
    page->OnClickOk();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(mask->color(), (engine::Color{0, 0, 0, 0}));
    engine::Engine::RunFrames(12);  // 0.2 s
    EXPECT_TRUE(holder->activeSelf());
    // Closed at 0.2 s, before the flash is over. The next 12 frames reach 0.4 s, past the third of
    // a second, so the mask must be hidden and its colour opaque black again.
    page->OnClickClose();  // closing the pop-up does not leave the mask up
    engine::Engine::RunFrames(12);
    // The time scale is global and would otherwise leave later tests paused.
    engine::Time::setTimeScale(1);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(mask->color(), (engine::Color{0, 0, 0, 1}));
}

TEST_F(HolidaySignTest, TheShopButtonOpensTheArmouryAndCloses) {
    NationalDaySign7PopPage* page = Open(2019, 10, 3, 3, 4);
    ASSERT_NE(page, nullptr);
    page->GoShop();
    // The page change and the closing of the pop-up are given two frames to finish.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(PageManager::Instance().GetCurPageName(), "WeaponSystemPage");
    EXPECT_FALSE(PageManager::Instance().HasPopPage());
}

TEST_F(HolidaySignTest, TheAwardPopUpsDismissalClosesItAndABagShowsAsABag) {
    NationalDaySign7PopPage* page = Open(2019, 10, 3, 3, 4);
    ASSERT_NE(page, nullptr);
    // Index 2 is day 3, with a single item. Index 3 is day 4, whose row holds both gold and
    // diamonds and so shows as a bag.
    EXPECT_FALSE(page->_sign7items[2]->Isbao);
    EXPECT_TRUE(page->_sign7items[3]->Isbao);
    EventDispatcher::SendEvent("NationalDaySign7PopPage_ClosePage", std::nullopt);
    // The closing gets a frame to complete before the pop-up list is read.
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(PageManager::Instance().HasPopPage());
    // Gone with the pop-up: a later send reaches nobody.
    EXPECT_NO_THROW(EventDispatcher::SendEvent("NationalDaySign7PopPage_ClosePage", std::nullopt));
}

}  // namespace
