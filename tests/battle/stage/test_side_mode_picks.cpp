// The side modes' stage picks (raid, multi-kill, final mode, holiday sets, target range) and the
// contract order's bands.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/stage/StageManager.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "engine/device/Settings.h"
#include "progression/UserRoleManager.h"

namespace {

// Chapter 1: two raid stages, three open multi-kill stages in a row and a locked one, one final
// stage, three target-range stages, two holiday stages, a contract stage of each chapter. Chapter 2 opens with blacklist stage
// 200105 won; its multi-kill stages are all locked and its final fallback rows exist from 600401.
const char* kConfig_SideModePicks = R"(
CREATE TABLE StageLevel (id INTEGER, chapter_id INTEGER, req_stage_level_id INTEGER, req_lv INTEGER, fire REAL);
INSERT INTO StageLevel VALUES
  (100101, 1, 0, 0, 120.7), (100201, 2, 200105, 0, 300), (200105, 1, 0, 0, 0),
  (300101, 1, 0, 0, 0), (300102, 1, 0, 0, 0),
  (400101, 1, 0, 0, 0), (400102, 1, 0, 0, 0), (400103, 1, 0, 0, 0),
  (500101, 1, 0, 0, 0), (500102, 1, 0, 0, 0), (500103, 1, 0, 0, 0), (500104, 1, 100105, 0, 0),
  (500201, 2, 100299, 0, 0), (500202, 2, 100299, 0, 0),
  (600101, 1, 0, 0, 0), (600201, 2, 100299, 0, 0), (600401, 2, 100299, 0, 0), (600402, 2, 100299, 0, 0),
  (700101, 1, 0, 0, 0), (700102, 1, 0, 0, 0), (800101, 1, 0, 0, 0), (800201, 2, 0, 0, 0);
CREATE TABLE Chapter (id INTEGER, gve_1 INTEGER, gve_2 INTEGER, gve_3 INTEGER, gve_4 INTEGER, gve_5 INTEGER);
INSERT INTO Chapter VALUES (1, 10, 20, 30, 40, 50), (2, 11, 21, 31, 41, 51);
CREATE TABLE StaticValue (id INTEGER, value REAL);
)";

class SideModePicksTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        roles().userRoleInfo = std::make_shared<UserRoleInfo>();
        roles().userRoleInfo->srvData.lv = 10;
    }
    void TearDown() override {
        roles().userRoleInfo.reset();
        DataTest::TearDown();
    }
    static UserRoleManager& roles() { return UserRoleManager::Instance(); }
    // The bands' static values 32 to 35.
    void Open(const std::string& bands = "(32, 0.8), (33, 0.6), (34, 0.4), (35, 0.2)") {
        Start(std::string(kConfig_SideModePicks) + "INSERT INTO StaticValue VALUES " + bands + ";",
              "CREATE TABLE player (id INTEGER);");
        DBListManager::Instance().Init();
    }
    void OpenChapter2() {
        T_PlayerGveStage row;
        row.Stage_id(200105);
        row.Count(1);
        stages.BlackList->push_back(row);
        engine::Settings::SetInt("chapter2", 1);
        stages.CheckNewChapterUnLocked();
    }
    static std::vector<int> Ids(const std::vector<const Wexlo::StageLevel*>& rows) {
        std::vector<int> ids;
        for (const auto* r : rows) ids.push_back(r->id);
        return ids;
    }
    StageManager& stages = StageManager::Instance();
};

TEST_F(SideModePicksTest, RaidStagesOfChapterOneStandTwiceAndTheLastEntryIsNeverDrawn) {
    Open();
    EXPECT_EQ(Ids(stages.GetAllNoLockStage()), (std::vector<int>{300101, 300102, 300101, 300102}));
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) drawn.insert(stages.SetRandomReward()->id);
    EXPECT_EQ(drawn, (std::set<int>{300101, 300102}));
    EXPECT_EQ(engine::Settings::GetInt("RewardModelLevel"), stages.CurrentRewardStagelevel->id);
    // A kept stage whose chapter is at hand is shown as it is.
    engine::Settings::SetInt("RewardModelLevel", 300102);
    EXPECT_EQ(stages.GetReward()->id, 300102);
}

TEST_F(SideModePicksTest, AnAdvanceTakesTheNextIdOrGoesBackToTheFirstCandidate) {
    Open();
    EXPECT_EQ(Ids(stages.GetAllNoLockMultipKillStage(1)), (std::vector<int>{500101, 500102, 500103}));
    const struct {
        int kept, next;
    } cases[] = {{500102, 500103}, {500103, 500101}, {0, 500101}};
    for (const auto& c : cases) {
        engine::Settings::SetInt("MultipStagelevel1", c.kept);
        stages.SetRandomMultipStagelevel(1);
        EXPECT_EQ(engine::Settings::GetInt("MultipStagelevel1"), c.next) << c.kept;
        EXPECT_EQ(stages.CurrentMultipStagelevel->id, c.next) << c.kept;
    }
    engine::Settings::SetInt("FinalStagelevel1", 600101);
    stages.SetRandomFinalStagelevel(1);
    EXPECT_EQ(stages.CurrentFinalStagelevel->id, 600101);
}

TEST_F(SideModePicksTest, AShowKeepsItsPickAndDrawsOnlyWithoutOne) {
    Open();
    const auto* shown = stages.GetMultipStageWinnedStageObj(1);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(shown->id, 500103);  // the last candidate is never drawn
    EXPECT_EQ(engine::Settings::GetInt("MultipStagelevel1"), shown->id);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(stages.GetMultipStageWinnedStageObj(1)->id, shown->id);
    // A kept id whose row is gone counts as no pick.
    engine::Settings::SetInt("MultipStagelevel1", 599999);
    EXPECT_NE(stages.GetMultipStageWinnedStageObj(1), nullptr);
}

TEST_F(SideModePicksTest, LockedOrMissingStagesFallBackToTheNewestChaptersRows) {
    Open();
    OpenChapter2();
    ASSERT_EQ(stages._newestChapterIdUnLocked, 2);
    // Chapter 2's multi-kill rows are all locked; rows 500201 to 500208 are its fallback, else 300101.
    for (int i = 0; i < 20; ++i) {
        const auto ids = Ids(stages.GetAllNoLockMultipKillStage(2));
        ASSERT_EQ(ids.size(), 1u);
        EXPECT_TRUE(ids[0] == 500201 || ids[0] == 500202 || ids[0] == 300101) << ids[0];
    }
    for (int i = 0; i < 20; ++i) {
        const auto ids = Ids(stages.GetAllNoLockFinalStage(2));
        ASSERT_EQ(ids.size(), 1u);
        EXPECT_TRUE(ids[0] == 600401 || ids[0] == 600402 || ids[0] == 600201) << ids[0];
    }
    // Without the chapter's row there are no candidates but the fallback.
    EXPECT_EQ(stages.GetAllNoLockDarkAgeStage(9).size(), 1u);
}

TEST_F(SideModePicksTest, TheHolidaySetsKeepTheirPicksUnderTheirOwnKeys) {
    Open();
    const auto* zombi = stages.GetZombiWinnedStageObj(1);
    ASSERT_NE(zombi, nullptr);
    EXPECT_EQ(engine::Settings::GetInt("GetZombiWinnedStageObj1"), zombi->id);
    EXPECT_EQ(stages.CurrentMultipStagelevel, zombi);
    const auto* dark = stages.GetDarkAgeStageObj(1);
    EXPECT_EQ(engine::Settings::GetInt("GetDarkAgeStageObj1"), dark->id);
    EXPECT_EQ(stages.CurrentMultipStagelevel, dark);
    engine::Settings::SetInt("GetDarkAgeStageObj1", 700101);
    stages.SetRandomDarkAgeStagelevel(1);
    EXPECT_EQ(engine::Settings::GetInt("GetDarkAgeStageObj1"), 700102);
    EXPECT_EQ(engine::Settings::GetInt("GetZombiWinnedStageObj1"), zombi->id);
}

TEST_F(SideModePicksTest, TheTargetRangeNeverDrawsItsLastStage) {
    Open();
    std::set<int> drawn;
    for (int i = 0; i < 60; ++i) drawn.insert(stages.GetAllTargetRangeListNum(5)->id);
    EXPECT_EQ(drawn, (std::set<int>{400101, 400102}));
}

TEST_F(SideModePicksTest, ContractBandsFollowTheStaticValues) {
    // Everything at or above 0: band 1, any weapon at the newest chapter's first stage power.
    Open("(32, 0), (33, 0), (34, 0), (35, 0)");
    for (int i = 0; i < 20; ++i) {
        const auto order = stages.GetRewardModWeaponType();
        EXPECT_EQ(order[0], 0);
        EXPECT_EQ(order[1], 120);
        EXPECT_GE(order[2], 1);
        EXPECT_LE(order[2], 4);
        EXPECT_EQ(order[3], 1);
        EXPECT_GE(order[4], 1);
        EXPECT_LE(order[4], 21);
        EXPECT_EQ(order[5], 10);
    }
}

// Every draw below 100 x the values falls to band 5, which needs the diamond weapon: without it the
// order is band 1's, award included.
TEST_F(SideModePicksTest, WithoutTheChaptersShopWeaponsTheLastBandCountsAsBandOne) {
    Open("(32, 2.0), (33, 2.0), (34, 2.0), (35, 2.0)");
    const auto order = stages.GetRewardModWeaponType();
    EXPECT_EQ(order[3], 1);
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(order[1], 120);
    EXPECT_EQ(order[5], 10);
}

TEST_F(SideModePicksTest, TheContractStageIsDrawnFromOpenDownloadedChaptersUpToTheNewest) {
    Open();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(stages.GetRewardModStageLevel()->id, 800101);
    EXPECT_EQ(engine::Settings::GetInt("CurStageLevel"), 800101);
    OpenChapter2();
    std::set<int> drawn;
    for (int i = 0; i < 40; ++i) drawn.insert(stages.GetRewardModStageLevel()->id);
    EXPECT_EQ(drawn, (std::set<int>{800101, 800201}));  // every candidate can be drawn
}

}  // namespace
