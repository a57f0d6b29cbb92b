// Campaign progress: the results cache kept by the table events and the chapter unlock rule, on the
// built sample content (chapter 2 opens with blacklist stage 100105).
#include <gtest/gtest.h>

#include <string>

#include "battle/stage/StageManager.h"
#include "core/EventDispatcher.h"
#include "data/RowMap.h"
#include "ui/navigation/NavigationFixture.h"

namespace {

using navtest::NavigationTest;

// Feeds made-up table events to the dispatcher and reads back the answers of the StageManager
// singleton. Each test boots to the main page, then empties or seeds the fields it judges, since
// the singleton may already hold results, and only then sends its rows. One test covers stage
// results, one the blacklist, and a parameterised one the newest open chapter, which rests on the
// blacklist row of stage 100105.
class StageProgressTest : public NavigationTest {
protected:
    // GTEST_SKIP returns only from the function it stands in, so it ends Boot and not the test;
    // callers must ask IsSkipped() before they go on.
    void Boot() {
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        BootToMainPage();
    }
    // The options go in a fixed order: table name, kind, row. In these tests kind 0 writes the row
    // and kind 1 deletes it.
    static void Send(const std::string& table, int kind, Wexlo::RowMap row) {
        EventDispatcher::SendEvent(table, Options{std::any(table), std::any(kind), std::any(std::move(row))});
    }
    static Wexlo::RowMap StageRow(int id, int status, int reset) {
        return {{"player_id", int64_t{39}}, {"stage_level_id", int64_t{id}}, {"status", int64_t{status}},
                {"times", int64_t{1}},      {"score", int64_t{0}},           {"day", int64_t{1}},
                {"reset", int64_t{reset}},  {"stars", std::string("")}};
    }
    static Wexlo::RowMap GveRow(int id, int count, int score) {
        return {{"player_id", int64_t{39}}, {"stage_id", int64_t{id}}, {"day", int64_t{5}},
                {"count", int64_t{count}},  {"score", int64_t{score}}};
    }
};

TEST_F(StageProgressTest, AWonStageEventMarksTheStageAndMovesTheNewestStage) {
    Boot();
    if (IsSkipped()) return;
    auto& stages = StageManager::Instance();
    stages.stageResultDict.clear();
    EXPECT_TRUE(stages.IsStageLevelWin(0));
    EXPECT_FALSE(stages.IsStageLevelWin(100101));
    Send("player_stage_level", 0, StageRow(100101, 0, 0));
    EXPECT_TRUE(stages.IsStageLevelPlayed(100101));
    EXPECT_FALSE(stages.IsStageLevelWin(100101));
    EXPECT_TRUE(stages.IsNewChapterUnLocked());
    Send("player_stage_level", 0, StageRow(100101, 1, 1));
    EXPECT_TRUE(stages.IsStageLevelWin(100101));
    EXPECT_EQ(stages.GetWinnedStageCount(), 1);
    EXPECT_EQ(stages.GetMaxStageLevelIdWinned(), 100101);
    EXPECT_FALSE(stages.IsNewChapterUnLocked());  // recomputed: chapter 1's first stage is won
    EXPECT_EQ(stages.GetWinnedStageCountInCurChpter(1), 1);
    // Status 2 is no win, whatever the counter says; an unknown kind and a stray delete change nothing.
    Send("player_stage_level", 0, StageRow(100102, 2, 5));
    // Taken for a write, this status 0 row would undo the win of 100101 and the count below would
    // drop to 0.
    Send("player_stage_level", 7, StageRow(100101, 0, 0));
    Send("player_stage_level", 1, StageRow(100199, 0, 0));
    EXPECT_FALSE(stages.IsStageLevelWin(100102));
    EXPECT_EQ(stages.GetWinnedStageCount(), 1);
    Send("player_stage_level", 1, StageRow(100101, 1, 1));
    EXPECT_FALSE(stages.IsStageLevelPlayed(100101));
}

TEST_F(StageProgressTest, ABlacklistWriteChangesOnlyTheCountOfAKnownRow) {
    Boot();
    if (IsSkipped()) return;
    auto& stages = StageManager::Instance();
    // This leaves no list at all, so the first event has to create it before its row can be added.
    stages.BlackList.reset();
    Send("player_gve_stage", 0, GveRow(200101, 0, 40));
    EXPECT_FALSE(stages.IsBlackStageWin(200101));  // played, not won
    // The stage already has a row, so only its count moves, from 0 to 2; the score stays 40
    // although this event carries 99, and no second row appears.
    Send("player_gve_stage", 0, GveRow(200101, 2, 99));
    ASSERT_EQ(stages.BlackList->size(), 1u);
    EXPECT_EQ(stages.BlackList->front().Count(), 2);
    EXPECT_EQ(stages.BlackList->front().Score(), 40);
    EXPECT_TRUE(stages.IsStageLevelWin(200101));
    Send("player_gve_stage", 1, GveRow(200101, 0, 0));
    EXPECT_TRUE(stages.BlackList->empty());
}

struct ChapterCase {
    const char* name;
    int blackCount;  // count of the row of stage 100105; -1 for no row
    int maxChapter;
    int newest;
};

void PrintTo(const ChapterCase& c, std::ostream* os) {
    *os << c.name;
}

class Chapters : public StageProgressTest, public ::testing::WithParamInterface<ChapterCase> {};

TEST_P(Chapters, TheNewestIsTheLastOfTheOpenRunFromOne) {
    Boot();
    if (IsSkipped()) return;
    const ChapterCase& c = GetParam();
    auto& stages = StageManager::Instance();
    stages.BlackList.emplace();
    stages.MaxChapterNum = c.maxChapter;
    // The singleton outlives a case, so the cached chapter is put back to 1 before the row is
    // sent; a 2 left by RequirementWon must not leak into the next case.
    stages._newestChapterIdUnLocked = 1;
    if (c.blackCount >= 0) Send("player_gve_stage", 0, GveRow(100105, c.blackCount, 0));
    EXPECT_EQ(stages.GetNewestChapterUnLocked(), c.newest);
    EXPECT_TRUE(stages.IsChapterUnLocked(1));
    EXPECT_FALSE(stages.IsChapterUnLocked(c.maxChapter + 1));
}

// The last two cases differ only in the cap: a count of 1 opens chapter 2 when there are 8
// chapters, but leaves the newest at 1 when there is only 1.
INSTANTIATE_TEST_SUITE_P(Progress, Chapters,
                         ::testing::Values(ChapterCase{"NoBlacklistRow", -1, 8, 1},
                                           ChapterCase{"RequirementPlayedNotWon", 0, 8, 1},
                                           ChapterCase{"RequirementWon", 1, 8, 2},
                                           ChapterCase{"BeyondTheLastChapter", 1, 1, 1}),
                         [](const ::testing::TestParamInfo<ChapterCase>& info) { return std::string(info.param.name); });

}  // namespace
