// The server-corrected clock, its day arithmetic and the duration and number texts.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "common/TimeUtil.h"
#include "data/Localization.h"
#include "engine/core/Format.h"
#include "engine/device/DeviceClock.h"
#include "progression/UserRoleManager.h"

namespace {

using engine::DateTime;
using engine::Format;

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    // The result of FromParts is dereferenced unchecked, so the parts must name a real date and
    // time.
    return *DateTime::FromParts(y, mo, d, h, mi, s);
}
double Unix(const DateTime& t) {
    return t.ToUnixSeconds();
}

// Starts each test from the same point: unsynchronised, offset 0, zone 0 and the device clock at
// noon UTC on May 1, 2026. These are static values shared by the whole process, so a test that
// needs another clock or zone sets it itself and leaves the reset to the next SetUp.
class ClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeUtil::IsSync = false;
        TimeUtil::_serverOffset = 0;
        engine::DeviceClock::SetZoneOffset(0);
        engine::DeviceClock::Set(Unix(kNow));
    }
    // The role is held by a process-wide manager, so one installed by a test would otherwise still
    // be signed in for the tests that follow.
    void TearDown() override { UserRoleManager::Instance().userRoleInfo.reset(); }
    const DateTime kNow = At(2026, 5, 1, 12, 0, 0);
};

TEST_F(ClockTest, TheServerAnswerSetsTheOffsetToTheWholeSecond) {
    EXPECT_DOUBLE_EQ(TimeUtil::GetLocalTS(), Unix(kNow));  // unsynchronised: the device clock

    // Device 100 s ahead of the server, in both text forms and as Unix seconds.
    for (const std::string& text : {std::string("5/1/2026 11:58:20 AM"), std::string("2026-05-01 11:58:20"),
                                    std::string("2026-05-01T11:58:20Z")}) {
        // Cleared on each pass, so every text form has to produce the 100 by itself and cannot
        // pass on the result of the form before it.
        TimeUtil::_serverOffset = 0;
        ASSERT_TRUE(TimeUtil::SetServerTs(text)) << text;
        // The offset is device time minus server time: 12:00:00 less 11:58:20 is 100 s. The
        // corrected clock subtracts it again, which brings it back to 11:58:20.
        EXPECT_EQ(TimeUtil::_serverOffset, 100) << text;
    }
    EXPECT_TRUE(TimeUtil::IsSync);
    EXPECT_DOUBLE_EQ(TimeUtil::GetLocalTS(), Unix(kNow) - 100);
    EXPECT_EQ(TimeUtil::GetUtcTimeNow(), At(2026, 5, 1, 11, 58, 20));

    // SetServerTS takes Unix seconds and SetServerTs takes a text; the two names differ only in
    // the case of the last letter.
    TimeUtil::SetServerTS(static_cast<int32_t>(Unix(kNow)) + 30);  // device 30 s behind
    EXPECT_EQ(TimeUtil::_serverOffset, -30);
    EXPECT_EQ(TimeUtil::GetLocalTimeNow(true), At(2026, 5, 1, 12, 0, 30));

    // The fraction of the difference is dropped, toward zero.
    engine::DeviceClock::Set(Unix(kNow) + 0.7);
    ASSERT_TRUE(TimeUtil::SetServerTs("5/1/2026 12:00:00 PM"));
    // The device stands at 12:00:00.7 and the server at 12:00:00, so the difference of 0.7 s
    // becomes 0.
    EXPECT_EQ(TimeUtil::_serverOffset, 0);

    // A text that is no date changes nothing.
    TimeUtil::IsSync = false;
    // The earlier answers had set IsSync, so it is cleared first; finding it still false shows
    // that the rejected text did not mark the clock as synchronised.
    EXPECT_FALSE(TimeUtil::SetServerTs("soon"));
    EXPECT_FALSE(TimeUtil::IsSync);
    EXPECT_EQ(TimeUtil::_serverOffset, 0);
}

// A server time no real server gives is a failed time request: it changes nothing, whatever its
// distance from the device clock (the fuzzer's "0001-01-01" overflowed a 32-bit offset).
TEST_F(ClockTest, AServerTimeOutsideTheSaneWindowIsRefused) {
    // Starts from an offset of 5, not 0, so that a refused time which cleared the offset would be
    // noticed as well as one which replaced it.
    TimeUtil::SetServerTS(static_cast<int32_t>(Unix(kNow)) - 5);
    // Past 2037 the game's 32-bit times, with a count-down added, would overflow.
    for (const char* text : {"0001-01-01", "1/1/0001 12:00:00 AM", "1999-12-31 23:59:59", "9999-12-31 23:59:59",
                             "2126-05-03 00:00:00", "2037-01-01 00:00:01", "2038-01-20 00:00:00",
                             "2100-01-01 00:00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TimeUtil::ParseServerSeconds(text));
        EXPECT_FALSE(TimeUtil::SetServerTs(text));
        EXPECT_EQ(TimeUtil::_serverOffset, 5);
    }
    // The two middle values lie one second outside the window: 946684799 is the second before
    // 2000-01-01 and 2114380801 the second after 2037-01-01 00:00:00, both in UTC.
    for (int32_t seconds : {0, INT32_MIN, 946684799, 2114380801, INT32_MAX})
        EXPECT_FALSE(TimeUtil::SetServerTS(seconds)) << seconds;
    // Parsing alone hands back the seconds and leaves the offset at 5, so the corrected clock
    // still reads 11:59:55.
    EXPECT_EQ(TimeUtil::ParseServerSeconds("2037-01-01 00:00:00"), 2114380800.0);
    EXPECT_EQ(TimeUtil::_serverOffset, 5);
    EXPECT_EQ(TimeUtil::GetUtcTimeNow(), At(2026, 5, 1, 11, 59, 55));

    // The window's ends.
    ASSERT_TRUE(TimeUtil::SetServerTs("2000-01-01 00:00:00"));
    EXPECT_EQ(TimeUtil::GetUtcTimeNow(), At(2000, 1, 1));
    ASSERT_TRUE(TimeUtil::SetServerTs("2037-01-01 00:00:00"));
    // The server is ahead here, so the offset is negative: 1777636800 - 2114380800 = -336744000.
    EXPECT_EQ(TimeUtil::_serverOffset, -static_cast<int64_t>(Unix(At(2037, 1, 1)) - Unix(kNow)));
    EXPECT_EQ(TimeUtil::GetUtcTimeNow(), At(2037, 1, 1));
    EXPECT_EQ(TimeUtil::GetLocalTimeNow(true), At(2037, 1, 1));
}

TEST_F(ClockTest, EveryTextFormat) {
    // The day unit is looked up in the current language, while the hour, minute and second units
    // in the expected texts are fixed.
    const std::string days = Wexlo::Localization::GetText("Member10");
    struct Case {
        // The call is wrapped in a function so that the table can mix formatters with different
        // arguments; it runs in the loop below the table.
        std::function<std::string()> format;
        std::string expected;
    };
    // ToDateTime does not roll minutes into hours, so 3600 gives 60:00, and GetRefreshTime lets
    // the hours pass 99 and turns a negative time into zeros. FormatTimeDHMS leaves out leading
    // zero units unless its flag is true: 90061 is 86400 + 3600 + 60 + 1, one of each unit. Number
    // rounds halves away from zero and drops the minus sign of a result that rounds to 0.
    const std::vector<Case> cases = {
        {[] { return TimeUtil::ToDateTime(125); }, "2:05"},
        {[] { return TimeUtil::ToDateTime(59); }, "0:59"},
        {[] { return TimeUtil::ToDateTime(3600); }, "60:00"},
        // Seconds whose sixtieth has no exact binary form keep their digit.
        {[] { return TimeUtil::ToDateTime(61); }, "1:01"},
        {[] { return TimeUtil::ToDateTime(118); }, "1:58"},
        {[] { return TimeUtil::ToDateTime(125.7); }, "2:05"},
        {[] { return TimeUtil::GetRefreshTime(3661); }, "01:01:01"},
        {[] { return TimeUtil::GetRefreshTime(0); }, "00:00:00"},
        {[] { return TimeUtil::GetRefreshTime(-5); }, "00:00:00"},
        {[] { return TimeUtil::GetRefreshTime(360000); }, "100:00:00"},
        {[] { return TimeUtil::GetRefreshTime(59.9); }, "00:00:59"},
        {[] { return TimeUtil::FormatTimeDHMS(59, false); }, "59秒"},
        {[] { return TimeUtil::FormatTimeDHMS(60, false); }, "1分0秒"},
        {[] { return TimeUtil::FormatTimeDHMS(3725, false); }, "1时2分5秒"},
        {[] { return TimeUtil::FormatTimeDHMS(90061, false); }, "1" + days + "1时1分1秒"},
        {[] { return TimeUtil::FormatTimeDHMS(5, true); }, "0" + days + "0时0分5秒"},
        {[] { return Format::Padded(7, 2); }, "07"},
        {[] { return Format::Padded(-5, 2); }, "-05"},
        {[] { return Format::Padded(123, 2); }, "123"},
        {[] { return Format::Number(4.5, 1); }, "4.5"},
        {[] { return Format::Number(0.25, 1); }, "0.3"},
        {[] { return Format::Number(-0.04, 1); }, "0.0"},
        {[] { return Format::Number(1234567.25, 1); }, "1,234,567.3"},
        {[] { return Format::Number(-999.96, 1); }, "-1,000.0"},
        {[] { return Format::General(49.99f); }, "49.99"},
        {[] { return Format::General(5500.0f); }, "5500"},
        {[] { return Format::General(0.1f); }, "0.1"},
        {[] { return Format::General(-0.0f); }, "0"},
        {[] { return Format::General(12345678.0f); }, "1.234568E+07"},
        {[] { return Format::General(0.00001f); }, "1E-05"},
        {[] { return Format::GeneralDate(At(2026, 5, 1, 13, 5, 9)); }, "5/1/2026 1:05:09 PM"},
        {[] { return Format::GeneralDate(At(2026, 12, 31, 0, 0, 0)); }, "12/31/2026 12:00:00 AM"},
        {[] { return Format::Date(At(2026, 5, 1), "yyyyMMdd"); }, "20260501"},
        {[] { return Format::Date(At(2026, 5, 1), "yyyy/M/d"); }, "2026/5/1"},
    };
    // The number in a failure message is the row's position in the table, counted from 0.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(cases[i].format(), cases[i].expected) << "case " << i;

    // Dates read back, and texts that name no date.
    EXPECT_EQ(Format::ParseDate(Format::GeneralDate(At(2026, 12, 31, 0, 0, 0))), At(2026, 12, 31));
    // February 29 is accepted because 2028 is a leap year, and the seconds may be left out. 12:30
    // PM stays 12:30 and does not become 24:30.
    EXPECT_EQ(Format::ParseDate("2/29/2028 12:30 PM"), At(2028, 2, 29, 12, 30));
    // Blanks around the text, a T or a blank before the time, a fraction of a second and a closing
    // Z are all accepted.
    EXPECT_EQ(Format::ParseDate(" 2026-05-01T13:05:09.5Z "), At(2026, 5, 1, 13, 5, 9).AddSeconds(0.5));
    EXPECT_EQ(Format::ParseDate("2026/5/1 Z"), At(2026, 5, 1));
    EXPECT_EQ(Format::ParseDate("5/1/2026 1:05 am"), At(2026, 5, 1, 1, 5));
    // Among the refused texts are a T with no time after it, a fraction without seconds, a
    // fraction of eight digits, and PM with no time. 13:00:00 PM fails because a twelve-hour clock
    // ends at 12.
    for (const char* bad : {"2/29/2027", "13/1/2026", "", "2026-05-01 25:00:00", "1/1/2026 13:00:00 PM",
                            "2026-05-01T", "2026-05-01 12:30:", "5/1/2026x", "123/1/2026", "2026-05-01 1:2.5",
                            "2026-05-01 12:30:45.12345678", "5/1/2026 PM"})
        EXPECT_FALSE(Format::ParseDate(bad)) << bad;
    // A server reply of any length is read without recursion.
    for (char fill : {' ', '7'}) {
        // About a million characters, long enough to exhaust the stack of a matcher that recurses
        // once per character.
        const std::string huge(1 << 20, fill);
        EXPECT_FALSE(Format::ParseDate(huge));
        EXPECT_FALSE(TimeUtil::ParseServerSeconds(huge));
    }
    // Trailing blanks are skipped at any length, but a run of digits after the date is read as a
    // time and fails.
    EXPECT_EQ(Format::ParseDate("5/1/2026" + std::string(1 << 20, ' ')), At(2026, 5, 1));
    EXPECT_FALSE(Format::ParseDate("5/1/2026 " + std::string(1 << 20, '7')));

    std::string error;
    // This reader wants all six parts, year to second, split by the given separator; three parts
    // are refused. The error pointer may be left out.
    EXPECT_EQ(TimeUtil::Format("2019:9:1:8:30:0", ':'), At(2019, 9, 1, 8, 30));
    EXPECT_FALSE(TimeUtil::Format("", ':', &error));
    EXPECT_EQ(error, "strTime is not time string is null");
    EXPECT_FALSE(TimeUtil::Format("2019:9:1", ':', &error));
}

// The new-day test reads both dates in corrected UTC, whatever the device's zone.
TEST_F(ClockTest, ANewDayIsAUtcDateLaterThanTheStoredTime) {
    // The zone rows pull the local date away from the UTC date. At 01:00 UTC on May 2 a zone of -5
    // h still shows May 1, yet the day counts as new; at 20:00 UTC on May 1 a zone of +8 h shows
    // May 2, yet it does not.
    struct Case {
        int zoneHours;
        DateTime now, stored;
        bool overDay;
    };
    const Case cases[] = {
        {0, At(2026, 5, 2, 1, 0), At(2026, 5, 1, 23, 0), true},
        {0, At(2026, 5, 2, 23, 0), At(2026, 5, 2, 0, 0), false},
        {-5, At(2026, 5, 2, 1, 0), At(2026, 5, 1, 12, 0), true},   // local date still May 1
        {8, At(2026, 5, 1, 20, 0), At(2026, 5, 1, 10, 0), false},  // local date already May 2
        {0, At(2026, 5, 1, 12, 0), At(2026, 5, 3, 0, 0), false},   // stored in the future
    };
    for (const Case& c : cases) {
        engine::DeviceClock::SetZoneOffset(c.zoneHours * 3600);
        engine::DeviceClock::Set(Unix(c.now));
        EXPECT_EQ(TimeUtil::IsOverDayFromTime(static_cast<int64_t>(Unix(c.stored))), c.overDay)
            << "zone " << c.zoneHours << " now " << Format::GeneralDate(c.now);
    }
    // The corrected clock moves the boundary: a server 2 h behind is still on May 1.
    engine::DeviceClock::SetZoneOffset(0);
    engine::DeviceClock::Set(Unix(At(2026, 5, 2, 1, 0)));
    // The offset becomes 7200 s, so the corrected time is 23:00 on May 1 although the device shows
    // May 2.
    TimeUtil::SetServerTS(static_cast<int32_t>(Unix(At(2026, 5, 1, 23, 0))));
    EXPECT_FALSE(TimeUtil::IsOverDayFromTime(static_cast<int64_t>(Unix(At(2026, 5, 1, 8, 0)))));
    EXPECT_EQ(TimeUtil::GetDayOfMonth(), 1);
    EXPECT_EQ(TimeUtil::GetMonth(), 5);
    // May 1 in a year of 365 days: 31 + 28 + 31 + 30 + 1 = 121.
    EXPECT_EQ(TimeUtil::GetDayOfYear(), 121);
}

TEST_F(ClockTest, WindowsWaitForTheServerWhenAsked) {
    const DateTime start = kNow, end = kNow.AddSeconds(60);
    // The last flag makes the test answer false until a server time has arrived. The flag before
    // it, when false, compares with local time, which equals UTC here because the zone is 0.
    EXPECT_FALSE(TimeUtil::GetIsTimeIn(start, end, false, true));  // inside, but unsynchronised
    EXPECT_TRUE(TimeUtil::GetIsTimeIn(start, end, false, false));
    EXPECT_FALSE(TimeUtil::GetIsTimeAfter(start, false, true));

    std::vector<bool> answers;
    auto record = [&](bool in) { answers.push_back(in); };
    // Before synchronisation this form calls the callback twice, so a caller must cope with a
    // second answer.
    TimeUtil::GetIsTimeIn(start, end, record, false);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));  // the early "no", then the strict test

    TimeUtil::SetServerTS(static_cast<int32_t>(Unix(kNow)));
    answers.clear();
    TimeUtil::GetIsTimeIn(start, end, record, false);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    // Now equals the start here and the end on the next line; both count as inside, while a start
    // one second later does not.
    EXPECT_TRUE(TimeUtil::GetIsTimeIn(start, end, true, true));  // both ends included
    EXPECT_TRUE(TimeUtil::GetIsTimeIn(kNow.AddSeconds(-60), kNow, true, true));
    EXPECT_FALSE(TimeUtil::GetIsTimeIn(kNow.AddSeconds(1), end, true, true));
    EXPECT_TRUE(TimeUtil::GetIsTimeAfter(start, true, true));

    // Local time: a zone of +2 h puts now at 14:00.
    engine::DeviceClock::SetZoneOffset(7200);
    // Local time is 14:00, outside the window from 12:00 to 12:01, though the corrected UTC time
    // has not moved.
    EXPECT_FALSE(TimeUtil::GetIsTimeIn(start, end, false, true));
    EXPECT_TRUE(TimeUtil::GetIsTimeIn(At(2026, 5, 1, 14), At(2026, 5, 1, 14, 1), false, true));
}

TEST_F(ClockTest, RemainingTimeComparisonsAndPlayerAge) {
    const int64_t now = static_cast<int64_t>(Unix(kNow));
    // The remainder is start + 60 - now, held between 0 and 60: a start 30 s ahead would give 90
    // and is cut to 60, one 10 s back gives 50, and one 100 s back would give -40 and becomes 0.
    EXPECT_DOUBLE_EQ(TimeUtil::GetRemainTimeWithSince1970SecUtc(now + 30, 60), 60);
    EXPECT_DOUBLE_EQ(TimeUtil::GetRemainTimeWithSince1970SecUtc(now - 10, 60), 50);
    EXPECT_DOUBLE_EQ(TimeUtil::GetRemainTimeWithSince1970SecUtc(now - 100, 60), 0);
    // The result is the sign of now minus the argument, so a time in the past gives 1.
    EXPECT_EQ(TimeUtil::CompareLocalTimeTs(now - 1), 1);
    EXPECT_EQ(TimeUtil::CompareLocalTimeTs(now + 1), -1);
    EXPECT_EQ(TimeUtil::CompareLocalTimeTs(now), 0);
    EXPECT_EQ(TimeUtil::GetServerTS(now), kNow);
    EXPECT_DOUBLE_EQ(TimeUtil::GetTotalSecound(kNow), static_cast<double>(now));
    EXPECT_EQ(TimeUtil::GetDateTimeWithTimeZoneOffset(3600), At(2026, 5, 1, 13));

    auto role = std::make_shared<UserRoleInfo>();
    role->srvData.create_time = static_cast<int>(now);
    // The manager and the test share this object, so the later change to create_time is seen
    // without installing the role again.
    UserRoleManager::Instance().userRoleInfo = role;
    EXPECT_EQ(TimeUtil::GetCreateDays(), 1);
    EXPECT_EQ(TimeUtil::GetCreateDaysHours(), 0);
    role->srvData.create_time = static_cast<int>(now - 2 * 86400 - 5 * 3600);
    // Days count from 1, so a player made this second is on day 1. At 2 days and 5 hours the
    // result is day 3, with the 5 hours left over from the whole days.
    EXPECT_EQ(TimeUtil::GetCreateDays(), 3);
    EXPECT_EQ(TimeUtil::GetCreateDaysHours(), 5);
}

}  // namespace
