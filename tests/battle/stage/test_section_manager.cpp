// The current stage: its rows, the numbers read from its id and the paths of its assets.
#include <gtest/gtest.h>

#include "battle/stage/SectionManager.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"

namespace {

// Each stage lacks something different: 100101 is complete, 100102 has no StageLevel row, and
// 100103 has no Stage row and names cover 9, which BunkerConfig doesn't hold.
const char* kConfig_SectionManager = R"(
CREATE TABLE StageLevel (id INTEGER, lv_bunker INTEGER, scene_name TEXT);
INSERT INTO StageLevel VALUES (100101, 1, 'Level_1_1'), (100103, 9, 'Level_1_3');
CREATE TABLE Stage (id INTEGER, name TEXT);
INSERT INTO Stage VALUES (100101, 'stage_name_100101'), (100102, 'stage_name_100102');
CREATE TABLE BunkerConfig (id INTEGER, iPlayerBunkerHP INTEGER, iEnemyBunkerHP INTEGER, iBarrelHP INTEGER,
  iBarrelDemage INTEGER);
INSERT INTO BunkerConfig VALUES (1, 500, 300, 100, 200);
)";

class SectionManagerTest : public datatest::DataTest {
protected:
    // Start supplies the tables, so it has to come before the Init of the list manager.
    void SetUp() override {
        DataTest::SetUp();
        Start(kConfig_SectionManager, "CREATE TABLE player (id INTEGER);");
        DBListManager::Instance().Init();
    }
    // The section manager is a singleton, so a stage set in one test is still set afterwards.
    SectionManager& section = SectionManager::Instance();
};

// The three stages are set one after the other on purpose, as the later checks depend on what the
// earlier stage left behind.
TEST_F(SectionManagerTest, AKnownStageLoadsItsRowsAndAnUnknownOneKeepsTheCover) {
    EXPECT_EQ(section.LevelConfigPath(), "");  // no stage yet
    ASSERT_TRUE(section.SetSubLevelId(100101));
    ASSERT_NE(section.stageLevel, nullptr);
    EXPECT_EQ(section.stageLevel->scene_name, "Level_1_1");
    ASSERT_NE(section.CurStage(), nullptr);
    EXPECT_EQ(section.CurStage()->name, "stage_name_100101");
    EXPECT_EQ(section.PlayerBunkerHp(), 500);
    EXPECT_EQ(section.BarrelDamage(), 200);
    EXPECT_EQ(section.LevelConfigPath(), "ABPath/Stage/100101/LevelConfig");
    EXPECT_EQ(section.AnimatorConfigPath(), "ABPath/Stage/100101/AnimatorManager");
    EXPECT_EQ(section.BunkerPath(), "ABPath/Stage/100101/Bunkers");

    // A display row without its stage level row is no stage.
    EXPECT_FALSE(section.SetSubLevelId(100102));
    // The new id is kept even though the call failed, while both row pointers are cleared.
    EXPECT_EQ(section.subLevelId, 100102);
    EXPECT_EQ(section.stageLevel, nullptr);
    EXPECT_EQ(section.stage, nullptr);
    EXPECT_EQ(section.EnemyBunkerHp(), 300);  // the previous stage's cover stays

    // A stage level whose cover row is missing has none.
    ASSERT_TRUE(section.SetSubLevelId(100103));
    EXPECT_EQ(section.stage, nullptr);
    // A successful call replaces the cover even when there is no row for it, so the hit points
    // fall to 0 instead of staying at the 500 of the first stage.
    EXPECT_EQ(section.PlayerBunkerHp(), 0);
}

// The numbers overlap in the id: in 100215 the digit 2 is the chapter and also the first digit of
// the index 21, and the last digit, 5, is the level type. The folder name is then Level0221.
TEST(SectionManagerIds, TheDigitsOfTheIdNameChapterIndexAndType) {
    struct IdCase {
        int id;
        int chapter, type, index, levelType;
        bool elite;
        const char* folder;
    };
    const IdCase cases[] = {
        {100103, 1, 0, 10, 3, false, "Level0110"},
        {100001, 0, 0, 0, 1, true, "Level0000e"},  // an id ending in 1 reads as elite
        {100215, 2, 0, 21, 5, false, "Level0221"},
        {0, 0, 0, 0, 0, false, "Level0000"},
    };
    SectionManager& section = SectionManager::Instance();
    for (const IdCase& c : cases) {
        SCOPED_TRACE(c.id);
        // The id is written straight to the field, past the row lookup of SetSubLevelId, so this
        // test needs no database.
        section.subLevelId = c.id;
        EXPECT_EQ(section.CurLevelId(), c.id);
        EXPECT_EQ(section.CurChapterId(), c.chapter);
        EXPECT_EQ(section.CurChapterType(), c.type);
        EXPECT_EQ(section.CurLevelIndex(), c.index);
        EXPECT_EQ(section.CurLevelType(), c.levelType);
        EXPECT_EQ(section.IsElite(), c.elite);
        EXPECT_EQ(section.LeveFolderlName(), c.folder);
        // The selection has to agree with the four separate getters, so it is compared with one
        // built from the same numbers.
        EXPECT_EQ(section.GetStageSelect(), StageSelect(c.chapter, c.type, c.index, c.levelType));
    }
}

}  // namespace
