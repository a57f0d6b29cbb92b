/*
 * Checks how the activity manager turns "ActiveCro" rows into groups and activities, and which of
 * them it reports as open. Config must supply the rows before Init builds from them; after that
 * the clock and the tutorial phase can change freely, because openness is worked out at each
 * question. Sign-in activities also carry a state string of year, month, day and days signed,
 * which the manager reads and refreshes by type. The last test covers a side effect of Init: it
 * clears the holiday coins when the app version is new.
 */
#include "modes/activity/ActivityManager.h"

#include "modes/activity/ActivityBattle.h"
#include "modes/activity/ActivityFixture.h"
#include "platform/FalcrestSDKMgr.h"
#include "store/StoreManager.h"

using activitytest::ActivityTest;
using activitytest::Groups;
using Activity::E_Activity;
using Activity::E_ActivityGrop;

namespace {

// The row text is pasted into the SQL as it stands, so it needs its own quotes. Hour 24 stands for
// midnight at the start of 8 October.
struct WindowCase {
    const char* name;
    const char* row;  // open, time_start, time_end
    int h, mi, s;     // on 2019-10-07, local time
    bool active;
};

}  // namespace

TEST_F(ActivityTest, GroupsOpenByTheirSwitchAndWindow) {
    // A '0' end means no limit only when the start is '0' as well; after a real start it leaves
    // the group closed, just as an unreadable end does.
    const WindowCase cases[] = {
        {"switched off, no window", "0, '0', '0'", 12, 0, 0, false},
        {"switched off, inside its window", "0, '2019:10:1:0:0:0', '2019:10:7:23:59:59'", 12, 0, 0, false},
        {"no window", "1, '0', '0'", 12, 0, 0, true},
        {"last second of the window", "1, '2019:10:1:0:0:0', '2019:10:7:23:59:59'", 23, 59, 59, true},
        {"first second after it", "1, '2019:10:1:0:0:0', '2019:10:7:23:59:59'", 24, 0, 0, false},
        {"only an end", "1, '0', '2019:10:7:23:59:59'", 12, 0, 0, true},
        {"only a start", "1, '2019:10:1:0:0:0', '0'", 12, 0, 0, false},
        {"unreadable end", "1, '2019:10:1:0:0:0', 'soon'", 12, 0, 0, false},
    };
    std::string rows;
    // The ids run from 1 in case order, so the first row becomes (1, '2', 0, '0', '0') and the
    // loop below can find each group by i + 1.
    for (size_t i = 0; i < std::size(cases); ++i)
        rows += (i ? ", " : "") + std::string("(") + std::to_string(i + 1) + ", '2', " + cases[i].row + ")";
    Config(Groups(rows));
    Manager().Init();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        // One second after the previous case: 16:00:00 UTC on 7 October, which a window read as
        // UTC would still include.
        if (c.h == 24) At(2019, 10, 8, 0, 0, 0, 8 * 3600);
        else At(2019, 10, 7, c.h, c.mi, c.s, 8 * 3600);  // the window is local time
        auto group = Manager().GetActivityGroup(static_cast<E_ActivityGrop>(i + 1));
        ASSERT_TRUE(group) << c.name;
        EXPECT_EQ(group->IsActive(), c.active) << c.name;
    }
    // An id without a row yields an empty pointer, and asking whether it is active answers false
    // instead of failing.
    EXPECT_FALSE(Manager().GetActivityGroup(static_cast<E_ActivityGrop>(42)));
    EXPECT_FALSE(Manager().GetActivityGroupIsAcvive(static_cast<E_ActivityGrop>(42)));
}

TEST_F(ActivityTest, TheHolidayGroupWaitsForTheTutorialAndStage100103) {
    Config(Groups("(1, '1|2|3|4', 1, '0', '0')"));
    At(2019, 10, 2, 12, 0, 0);
    Manager().Init();
    // Phase 8 is the last one seen to hold the group back and 9 the first to release it; the -1
    // set by Config counts as past the tutorial too.
    GlobalMiscData::TutorialPhase(8);
    EXPECT_FALSE(Manager().GetActivityGroupIsAcvive(E_ActivityGrop::National));
    EXPECT_TRUE(Manager().GetActivityIsActive(E_Activity::Battle));  // the activities ignore the tutorial
    GlobalMiscData::TutorialPhase(9);
    EXPECT_TRUE(Manager().GetActivityGroupIsAcvive(E_ActivityGrop::National));
    // The default-group question is stricter: the group is already active here, but stage 100103
    // has not been won yet.
    EXPECT_FALSE(Manager().GetDefaultActivityGroupIsAcvive());
    Win(100103);
    EXPECT_TRUE(Manager().GetDefaultActivityGroupIsAcvive());
    EXPECT_FALSE(Manager().GetActivityIsActive(E_Activity::DailySign));  // no such activity
}

TEST_F(ActivityTest, ActivitiesAreFoundByTypeAndGroup) {
    // The newbie sign-in listed by two groups, the holiday battles by neither holiday row.
    Config(Groups("(2, '5|4', 1, '0', '0'), (3, '5', 0, '0', '0')"));
    Manager().Init();
    EXPECT_EQ(Manager().GetActivity(E_Activity::Battle), nullptr);
    EXPECT_EQ(Manager().GetActivity(E_Activity::Lottery), nullptr);  // only in group 2
    auto inTwo = Manager().GetActivity(E_Activity::Lottery, E_ActivityGrop::NormalSign);
    ASSERT_TRUE(inTwo);
    EXPECT_EQ(inTwo->GetPMS(), "");  // a plain activity keeps no state
    auto second = Manager().GetActivity(E_Activity::DailySign, E_ActivityGrop::NormalDial);
    // Row 3 is switched off, yet its activity exists: being closed affects the answers about
    // openness, not what Init builds.
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Group->Group, E_ActivityGrop::NormalDial);

    // Questions by type go to the activity created first.
    Manager().RefreshActivityPMS(E_Activity::DailySign, *engine::DateTime::FromParts(2019, 10, 1), 3);
    EXPECT_EQ(Manager().GetActivityPMS(E_Activity::DailySign), "2019/10/1/3");
    // The two sign-ins hold separate states, so refreshing the first leaves this one at its
    // starting value.
    EXPECT_EQ(second->GetPMS(), "1970/1/1/0");
    EXPECT_EQ(Manager().GetActivityPMS(E_Activity::Shop), "");
}

TEST_F(ActivityTest, TheOpenGroupOfATypeIsTheLastActiveRowPosition) {
    // When several active rows list a type, the later one wins; 0 means that no active row lists
    // it.
    Config(Groups("(1, '1|5|2', 1, '0', '0'), (2, '5|4', 1, '0', '0'), (3, '4|2', 0, '0', '0')"));
    Manager().Init();
    EXPECT_EQ(Manager().GetCurrentOpenActivebyType(E_Activity::DailySign), 2);  // both active
    EXPECT_EQ(Manager().GetCurrentOpenActivebyType(E_Activity::Shop), 1);       // row 3 closed
    EXPECT_EQ(Manager().GetCurrentOpenActivebyType(E_Activity::Battle), 0);     // listed nowhere
    GlobalMiscData::TutorialPhase(3);
    EXPECT_EQ(Manager().GetCurrentOpenActivebyType(E_Activity::Shop), 0);  // the holiday row waits
}

TEST_F(ActivityTest, AnUpdateTakesTheHolidayCoinsAwayOnce) {
    Config(Groups("(1, '1|2|3|4', 1, '0', '0')"), activitytest::kStages,
           "UPDATE player_money SET clg_gold = 40 WHERE player_id = 39;");
    // The balance exists twice: the SQL above changed the stored one, and this brings the role's
    // copy in line.
    UserRoleManager::Instance().userRoleInfo->srvData.clggold = 40;
    // Reads the database afresh at each call, so a change made only to the role's copy would not
    // show.
    auto coins = [] {
        return Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money",
                                                               {std::string("player_id"), ServiceUtil::PlayerId})
            ->Clg_gold();
    };
    Manager().Init();  // a fresh installation counts as an update
    EXPECT_EQ(coins(), 0);

    // The next start of the same version keeps what was earned since.
    StoreManager::Instance().ReqMoneyChange(PriceType::Clg_Gold, 25, nullptr, nullptr);
    ASSERT_EQ(coins(), 25);
    // Marks the second Init as a start of the same version, the case in which coins must survive.
    SDK::FalcrestSDKMgr::GetInstance().IsInitNewAppVersion = false;
    // The role's copy is not zero either, so the 25 left at the end cannot come from there having
    // been nothing to take.
    UserRoleManager::Instance().userRoleInfo->srvData.clggold = 25;
    Manager().Init();
    EXPECT_EQ(coins(), 25);
}
