// The mission map's questions to the progress cache: which stage a selection names, which stage a
// chapter offers, and the next blacklist stage.
#include <gtest/gtest.h>

#include <string>

#include "battle/stage/StageManager.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "progression/UserRoleManager.h"

namespace {

// Chapter 2: eight normal stages in a chain (stage 8 also needs level 5), an elite and a hard stage
// that are not normal, and five blacklist stages. Chapter 3 has only an elite stage.
const char* kConfig_StageSelection = R"(
CREATE TABLE StageLevel (id INTEGER, chapter_id INTEGER, stage_no INTEGER, is_elite INTEGER, level INTEGER,
  req_stage_level_id INTEGER, req_lv INTEGER);
INSERT INTO StageLevel VALUES
  (100201, 2, 1, 0, 1, 0, 1), (100202, 2, 2, 0, 1, 100201, 1), (100203, 2, 3, 0, 1, 100202, 1),
  (100204, 2, 4, 0, 1, 100203, 1), (100205, 2, 5, 0, 1, 100204, 1), (100206, 2, 6, 0, 1, 100205, 1),
  (100207, 2, 7, 0, 1, 100206, 1), (100208, 2, 8, 0, 1, 100207, 5), (100209, 2, 9, 1, 1, 0, 1),
  (100210, 2, 10, 0, 2, 0, 1), (100301, 3, 1, 1, 1, 0, 1),
  (200201, 2, 1, 0, 1, 0, 1), (200202, 2, 2, 0, 1, 0, 1), (200203, 2, 3, 0, 1, 0, 1),
  (200204, 2, 4, 0, 1, 0, 1), (200205, 2, 5, 0, 1, 0, 1);
CREATE TABLE Chapter (id INTEGER);
INSERT INTO Chapter VALUES (1), (2), (3);
)";

class StageSelectionTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Start(kConfig_StageSelection, "CREATE TABLE player (id INTEGER);");
        DBListManager::Instance().Init();
        auto& roles = UserRoleManager::Instance();
        roles.userRoleInfo = std::make_shared<UserRoleInfo>();
        roles.userRoleInfo->srvData.lv = 4;
    }
    void TearDown() override {
        UserRoleManager::Instance().userRoleInfo.reset();
        DataTest::TearDown();
    }
    void Win(int id) {
        StageResultSrvData row;
        row.id = id;
        row.status = 1;
        StageResult result;
        result.Init(row);
        stages.stageResultDict[id] = result;
    }
    void WinBlack(int id) {
        T_PlayerGveStage row;
        row.Stage_id(id);
        row.Count(1);
        stages.BlackList->push_back(row);
    }
    StageManager& stages = StageManager::Instance();
};

TEST_F(StageSelectionTest, ALevelIndexWrapsIntoTheChaptersNormalStages) {
    EXPECT_EQ(stages.GetMaxStageNumOfChapter(2), 8);
    const std::pair<StageSelect, int> cases[] = {
        {{2, 1, 16, 0}, 100208}, {{2, 1, 8, 0}, 100208}, {{2, 1, 9, 0}, 100201},
        {{2, 1, 0, 0}, 100208},  {{2, 2, 3, 1}, 100203},  // the tier and level type play no part
        {{3, 1, 1, 0}, 0},       {{4, 1, 1, 0}, 0},       // no normal stages
    };
    for (const auto& [ss, id] : cases) {
        EXPECT_EQ(stages.GetStageLevelIdWithStageSelect(ss), id) << ss.cIndex << "/" << ss.lIndex;
        const auto* row = stages.GetStageLevelWithStageSelect(ss);
        EXPECT_EQ(row ? row->id : 0, id);
    }
}

TEST_F(StageSelectionTest, AChapterOffersItsLastOpenNormalStage) {
    // Nothing won: only the first stage, untested.
    ASSERT_NE(stages.GetLastUnLockedStageLevelOfChapter(2, ChapterType::Normal), nullptr);
    EXPECT_EQ(stages.GetLastUnLockedStageLevelOfChapter(2, ChapterType::Normal)->id, 100201);
    for (int id = 100201; id <= 100206; ++id) Win(id);
    EXPECT_EQ(stages.GetLastUnLockedStageLevelOfChapter(2, ChapterType::Normal)->id, 100207);
    // Stage 8's chain is won but the player is level 4 of 5.
    Win(100207);
    int lv = -1, star = -1;
    EXPECT_TRUE(stages.IsStageLevelLocked(100208, lv, star));
    EXPECT_EQ(lv, 5);
    EXPECT_EQ(star, 0);
    EXPECT_EQ(stages.GetLastUnLockedStageLevelOfChapter(2, ChapterType::Normal)->id, 100207);
    UserRoleManager::Instance().userRoleInfo->srvData.lv = 5;
    EXPECT_EQ(stages.GetLastUnLockedStageLevelOfChapter(2, ChapterType::Normal)->id, 100208);
    // A played stage stays open even when its requirement is no longer won.
    stages.stageResultDict.erase(100205);
    EXPECT_FALSE(stages.IsStageLevelLocked(100206));
    EXPECT_EQ(stages.GetLastUnLockedStageLevelOfChapter(3, ChapterType::Normal), nullptr);
    EXPECT_EQ(stages.GetLastUnLockedStageLevelOfChapter(2, ChapterType::Difficult)->id, 100210);
}

TEST_F(StageSelectionTest, TheNextBlacklistStageFollowsTheHighestWon) {
    stages.BlackList.emplace();
    EXPECT_EQ(stages.GetLastBlackListStage(2)->id, 200201);
    WinBlack(200201);
    WinBlack(200202);
    EXPECT_EQ(stages.GetLastBlackListStage(2)->id, 200203);
    EXPECT_EQ(stages.GetBlackByChaper(2), 2);
    for (int id = 200203; id <= 200205; ++id) WinBlack(id);
    EXPECT_EQ(stages.GetLastBlackListStage(2)->id, 200205);
    EXPECT_EQ(stages.GetLastBlackListStage(3), nullptr);
    stages.BlackList.reset();
    EXPECT_EQ(stages.GetLastBlackListStage(2)->id, 200201);
    EXPECT_EQ(stages.GetBlackByChaper(2), 0);
}

}  // namespace
