/*
 * Checks how the holiday battles keep daily play counts, find their chapters and react to a
 * started stage. The counts live in one player module record: int1 for the zombie series, int2 for
 * the dark-age one, int3 for the UTC second at which counting last restarted. Tests about days set
 * the clock before building an ActivityBattle, because its constructor already compares that stamp
 * with the current local day. Results are read from the object and from the database row, since
 * both must agree.
 */
#include "modes/activity/ActivityBattle.h"

#include "modes/activity/ActivityFixture.h"
#include "engine/core/Engine.h"
#include "ui/navigation/PageManager.h"

using activitytest::ActivityTest;
using activitytest::Groups;
using Activity::ActivityBattle;
using Activity::E_Activity;

namespace {

// Serves both as the key of the cached record and as the type that Stored looks up in the
// database.
constexpr int kPlays = PMS_NationalDayLevel::Type;

const std::string kHoliday = Groups("(1, '1|2|3|4', 1, '0', '0')");

// No zone is applied to the parts, so a stamp stays the same instant whatever zone a case sets.
int64_t Utc(int y, int mo, int d, int h, int mi, int s) {
    return static_cast<int64_t>(TimeUtil::GetTotalSecound(*engine::DateTime::FromParts(y, mo, d, h, mi, s)));
}

}  // namespace

TEST_F(ActivityTest, DailyPlaysRestartOnANewLocalDay) {
    struct Case {
        const char* name;
        int64_t stamp;  // UTC seconds
        int zone;       // seconds east of UTC
        bool kept;
    } cases[] = {
        {"stamped yesterday", Utc(2019, 10, 1, 12, 0, 0), 0, false},
        {"stamped earlier today", Utc(2019, 10, 2, 0, 0, 1), 0, true},
        // 23:30 UTC is 07:30 of the next local day at UTC+8: the same local day as now.
        {"23:30 UTC read that local day at UTC+8", Utc(2019, 10, 1, 23, 30, 0), 8 * 3600, true},
        {"23:30 UTC read at UTC+0 the next day", Utc(2019, 10, 1, 23, 30, 0), 0, false},
    };
    Config(kHoliday);
    for (const auto& c : cases) {
        At(2019, 10, 2, 20, 0, 0, c.zone);
        PlayerModuleStatus& stored = Record(kPlays);
        // The stamp goes through an int: seconds in 2019 are near 1.57 billion, below the 32-bit
        // limit of 2147483647.
        stored.int1 = 2, stored.int2 = 1, stored.int3 = static_cast<int>(c.stamp);
        ActivityBattle battle(E_Activity::Battle, nullptr);
        ASSERT_TRUE(battle.pms) << c.name;
        EXPECT_EQ(battle.pms->Zombi(), c.kept ? 2 : 0) << c.name;
        EXPECT_EQ(battle.pms->DarkAge(), c.kept ? 1 : 0) << c.name;
        const int64_t stamp = c.kept ? c.stamp : static_cast<int64_t>(TimeUtil::GetLocalTS());
        EXPECT_EQ(battle.pms->PushTime(), stamp) << c.name;
        ASSERT_TRUE(Stored(kPlays)) << c.name;
        // The loop wrote only to the cache, so a matching row shows that the constructor saves a
        // kept record as well as a restarted one.
        EXPECT_EQ(Stored(kPlays)->Int3(), stamp) << c.name;
    }
}

TEST_F(ActivityTest, APageVisitOnTheNextDayRestartsThePlays) {
    Config(kHoliday);
    // Without this the constructor would find the sample player's cached record, if there is one,
    // instead of making its own.
    UserRoleManager::Instance()._playerModuleStatus.erase(kPlays);
    At(2019, 10, 2, 23, 0, 0, 8 * 3600);
    ActivityBattle battle(E_Activity::Battle, nullptr);  // no record: a fresh one at 0
    ASSERT_TRUE(battle.pms);
    EXPECT_EQ(battle.pms->PushTime(), static_cast<int>(TimeUtil::GetLocalTS()));
    battle.pms->Zombi(3);
    battle.RefreshPMSInfo();
    EXPECT_EQ(battle.pms->Zombi(), 3);  // still that day
    // Only 90 minutes later, and in UTC still 2 October (15:00, then 16:30), so a comparison of
    // UTC dates would wrongly keep the 3 plays.
    At(2019, 10, 3, 0, 30, 0, 8 * 3600);
    battle.RefreshPMSInfo();
    EXPECT_EQ(battle.pms->Zombi(), 0);
    EXPECT_EQ(battle.pms->PushTime(), static_cast<int>(TimeUtil::GetLocalTS()));  // UTC seconds, as on creation
    EXPECT_EQ(Stored(kPlays)->Int1(), 0);
}

TEST_F(ActivityTest, HolidayStagesAndTheirChapters) {
    // An extra holiday row whose requirement ends in 5 comes last and sets both chapters to 1;
    // 800000 is a contract stage.
    Config(kHoliday, activitytest::kStages + "INSERT INTO StageLevel VALUES (800000, 9, 100101, 0, 'Level_1_1', 0);");
    ActivityBattle battle(E_Activity::Battle, nullptr);
    EXPECT_EQ(battle.ZombiChapterId(), 7);
    EXPECT_EQ(battle.DarkChapterId(), 8);
    // 700301 has no row here, and 800000 and 100101 have cre_bace 0; only the two rows with
    // cre_bace 2 count as holiday stages.
    for (auto [id, holiday] : {std::pair{700101, true}, {700201, true}, {700301, false}, {800000, false},
                               {100101, false}})
        EXPECT_EQ(battle.CheckIsActivityStageLevel(id), holiday) << id;
}

// The added row has cre_bace 2 like the other two but requires 100105 instead of 100101 or 100102.
// Its own chapter 9 is not taken up, and chapters 7 and 8 are lost too.
TEST_F(ActivityTest, AHolidayRowOfAnotherRequirementSetsBothChaptersTo1) {
    Config(kHoliday, activitytest::kStages + "INSERT INTO StageLevel VALUES (700301, 9, 100105, 2, 'Level_1_1', 0);");
    ActivityBattle battle(E_Activity::Battle, nullptr);
    EXPECT_EQ(battle.ZombiChapterId(), 1);
    EXPECT_EQ(battle.DarkChapterId(), 1);
}

TEST_F(ActivityTest, APlayIsCountedOnItsSeriesOnly) {
    // Each case starts from 2 zombie plays and 1 dark-age play. A stage counts only when its
    // creBace is 2 and its chapter is one of the page's two: chapter 7 gives 2 + 1 = "3/3", or 2 -
    // 1 = "1/3" when the panel counts down.
    struct Case {
        const char* name;
        int chapter, creBace;
        bool hasRecord, countsDown;
        int zombi, dark;
        const char* label;
    } cases[] = {
        {"zombie stage", 7, 2, true, false, 3, 1, "zombi 3/3"},
        {"dark-age stage", 8, 2, true, false, 2, 2, "dark 2/3"},
        {"zombie panel counts down", 7, 2, true, true, 1, 1, "zombi 1/3"},
        {"not a holiday stage", 7, 0, true, false, 2, 1, ""},
        {"another chapter", 9, 2, true, false, 2, 1, ""},
        {"page without a record", 7, 2, false, false, 2, 1, ""},
    };
    for (const auto& c : cases) {
        PlayerModuleStatus record(kPlays);
        record.int1 = 2, record.int2 = 1;
        std::string label;
        ActivityBattle::PageCounts page;
        // A null record must leave both the counts and the label untouched, even for a zombie
        // stage.
        page.record = [&]() -> PlayerModuleStatus* { return c.hasRecord ? &record : nullptr; };
        page.zombiChapter = 7, page.darkChapter = 8, page.zombiCountsDown = c.countsDown;
        page.showZombi = [&](const std::string& t) { label = "zombi " + t; };
        page.showDark = [&](const std::string& t) { label = "dark " + t; };
        ActivityBattle::CountPlay(c.chapter, c.creBace, page);
        EXPECT_EQ(record.int1, c.zombi) << c.name;
        EXPECT_EQ(record.int2, c.dark) << c.name;
        EXPECT_EQ(label, c.label) << c.name;
    }
}

TEST_F(ActivityTest, AnOrdinaryStageFromThePageIsSavedAndEnteredUncounted) {
    Config(kHoliday);
    PlayerModuleStatus record(kPlays);
    record.int1 = 2, record.int2 = 1, record.int3 = 1234;
    ActivityBattle::PageCounts page;
    page.record = [&] { return &record; };
    // With the chapter matching, cre_bace 0 is the one thing that keeps this stage from being
    // counted.
    page.zombiChapter = 1, page.darkChapter = 8;  // the ordinary stage's chapter is the zombie one
    ActivityBattle::StartSuccess(100101, page)(nlohmann::json::object());
    engine::Engine::RunFrames(90);  // the fade, when the lobby has its mask
    EXPECT_EQ(record.int1, 2);
    ASSERT_TRUE(Stored(kPlays));
    // The test never writes the row itself, so these values, the made-up stamp 1234 included, come
    // from the success handler saving the page's record.
    EXPECT_EQ(Stored(kPlays)->Int1(), 2);
    EXPECT_EQ(Stored(kPlays)->Int3(), 1234);
    EXPECT_EQ(PageManager::Instance().GetCurSceneName(), "Level_1_1");
    // The flag is static and would otherwise carry over into later tests.
    PageManager::_inLoadingS = false;
}
