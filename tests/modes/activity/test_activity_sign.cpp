/*
 * Checks the sign-in activities: when an old record is dropped, when the holiday sign-in opens,
 * and what is written to the database. A record holds the last signed day in int1 to int3 and the
 * number of days in int4; the integers after that belong to other uses and must pass through
 * unchanged. Records are put in the cache before the activity is built, because it takes its state
 * from there on construction.
 */
#include "modes/activity/ActivitySign.h"

#include "modes/activity/ActivityFixture.h"
#include "modes/activity/DailySign.h"

using activitytest::ActivityTest;
using activitytest::Groups;
using Activity::E_Activity;
using Activity::E_ActivityGrop;

namespace {
constexpr int kHolidaySign_ActivitySign = static_cast<int>(E_PlayerModuleStatusType::NationalDaySignInfo);
constexpr int kNewbieSign = static_cast<int>(E_PlayerModuleStatusType::DailySignInfo);
}  // namespace

TEST_F(ActivityTest, ASignInOfAnEarlierEventStartsAfresh) {
    // The event starts on 1 October. Days signed on 30 September belong to an earlier event and
    // are reset, days signed on the start day stay, and a record with 0 days keeps even its old
    // date.
    struct Case {
        const char* name;
        int y, m, d, days;
        const char* state;
    } cases[] = {
        {"3 days before the start", 2019, 9, 30, 3, "1970/1/1/0"},
        {"3 days on the start day", 2019, 10, 1, 3, "2019/10/1/3"},
        {"no days signed", 2019, 9, 30, 0, "2019/9/30/0"},
    };
    Config(Groups("(1, '1', 1, '2019:10:1:0:0:0', '2019:10:7:23:59:59')"));
    At(2019, 10, 2, 12, 0, 0);
    Manager().Init();
    // The activity needs its group for the start date, so Init has to run before the loop.
    auto group = Manager().GetActivityGroup(E_ActivityGrop::National);
    for (const auto& c : cases) {
        PlayerModuleStatus& stored = Record(kHolidaySign_ActivitySign);
        stored.int1 = c.y, stored.int2 = c.m, stored.int3 = c.d, stored.int4 = c.days, stored.int5 = 77;
        Activity::ActivitySign sign(E_Activity::ActivitySign, group);
        EXPECT_EQ(sign.GetPMS(), c.state) << c.name;
        EXPECT_EQ(sign.PMS->int5, 77) << c.name;  // carried along
    }
}

TEST_F(ActivityTest, TheHolidaySignInOpensOn20190901) {
    Config(Groups("(1, '1', 1, '0', '0')"));
    Manager().Init();
    // The group has no window and is open on both dates; the activity adds its own opening day,
    // tested one second before and exactly at local midnight.
    At(2019, 8, 31, 23, 59, 59);
    EXPECT_TRUE(Manager().GetActivityGroupIsAcvive(E_ActivityGrop::National));
    EXPECT_FALSE(Manager().GetActivityIsActive(E_Activity::ActivitySign));
    At(2019, 9, 1, 0, 0, 0);
    EXPECT_TRUE(Manager().GetActivityIsActive(E_Activity::ActivitySign));
}

TEST_F(ActivityTest, SignInsWithoutARecordStartAt1970AndWriteTheirDay) {
    Config(Groups("(1, '1', 1, '0', '0'), (2, '5', 1, '0', '0')"));
    auto& cache = UserRoleManager::Instance()._playerModuleStatus;
    cache.erase(kHolidaySign_ActivitySign);
    PlayerModuleStatus& newbie = Record(kNewbieSign);
    // Replaces whatever the sample player had, so no leftover integers mix with those set next.
    newbie = PlayerModuleStatus(kNewbieSign);
    newbie.int1 = 2019, newbie.int2 = 9, newbie.int3 = 30, newbie.int4 = 2, newbie.int5 = 1, newbie.int6 = 600;
    Manager().Init();
    EXPECT_EQ(Manager().GetActivityPMS(E_Activity::ActivitySign), "1970/1/1/0");
    // Init itself stores the starting record when there was none.
    ASSERT_TRUE(Stored(kHolidaySign_ActivitySign));
    EXPECT_EQ(Stored(kHolidaySign_ActivitySign)->Int1(), 1970);
    EXPECT_EQ(Manager().GetActivityPMS(E_Activity::DailySign), "2019/9/30/2");

    // The hour 9 is dropped: the state keeps the date only.
    Manager().RefreshActivityPMS(E_Activity::DailySign, *engine::DateTime::FromParts(2019, 10, 1, 9), 3);
    EXPECT_EQ(Manager().GetActivityPMS(E_Activity::DailySign), "2019/10/1/3");
    const auto row = Stored(kNewbieSign);
    ASSERT_TRUE(row);
    // The promotion trigger's two integers go back as they were.
    EXPECT_EQ((std::vector<int>{row->Int4(), row->Int5(), row->Int6()}), (std::vector<int>{3, 1, 600}));
}
