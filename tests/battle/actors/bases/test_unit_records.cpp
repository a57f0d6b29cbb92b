// Unit records: copies of the sample rows, the reaction switches read by position, and how often a
// unit may look for an attack position.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/HAIConfigHelper.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "engine/core/Engine.h"

namespace {

using battletest::BattleTest;

class UnitRecordsTest : public BattleTest {};

TEST_F(UnitRecordsTest, CopiesOfTheSampleRowsAreWholeAndSeparate) {
    // The sample has to be open before the lookups below. GetById returns pointers, which are
    // asserted before they are dereferenced.
    OpenSample();
    const auto* bb = Wexlo::DAO<Wexlo::BotBase>::GetById(3);
    const auto* ai = Wexlo::DAO<Wexlo::BotAIConfig>::GetById(2);
    ASSERT_TRUE(bb && ai && Wexlo::DAO<Wexlo::BotProp>::GetById(2));
    auto weapons = Wexlo::DAO<Wexlo::BotWeapon>::GetAllInfos("BotWeapon");
    ASSERT_TRUE(weapons);
    EXPECT_EQ(weapons->size(), 4u);  // three guns and the melee slap

    Wexlo::BotBase boss = Wexlo::BotBase::Copy(*bb);
    EXPECT_EQ(boss.id, 3);
    EXPECT_EQ(boss.szPrefabPath, "Boss_01");
    EXPECT_EQ(boss.iStrickType, 1);
    EXPECT_FLOAT_EQ(boss.iStrickDuration, 3.0f);
    EXPECT_FLOAT_EQ(boss.iStrickValueFactor, 0.8f);
    // Changing the copy must leave the stored row alone, since other readers get that same row
    // from the DAO.
    boss.szPrefabPath = "changed";
    EXPECT_EQ(bb->szPrefabPath, "Boss_01");
    Wexlo::BotAIConfig config = Wexlo::BotAIConfig::Copy(*ai);
    EXPECT_EQ(config.fHandleEvent, "111");
    EXPECT_FLOAT_EQ(config.fSeekAttackBunkerInterval, ai->fSeekAttackBunkerInterval);
}

// The switches sit at character positions 0, 2 and 4, and only '1' means on. In "111" the middle
// '1' is therefore the separator place, and low health is off because position 4 does not exist.
// "2 1 1" turns the first switch off, as '2' is not '1'.
TEST_F(UnitRecordsTest, ReactionSwitchesAreReadByPositionAndOffPastTheEnd) {
    struct Case {
        const char* text;
        bool abnormal, playerFire, lowHealth;
    };
    for (const Case& c : {Case{"10101", true, true, true}, Case{"101", true, true, false},
                          Case{"111", true, true, false}, Case{"0x1x0", false, true, false},
                          Case{"", false, false, false}, Case{"2 1 1", false, true, true}}) {
        Wexlo::BotAIConfig config;
        config.fHandleEvent = c.text;
        EXPECT_EQ(config.HandleEventOn(Wexlo::BotAIConfig::HandleAbnormal), c.abnormal) << c.text;
        EXPECT_EQ(config.HandleEventOn(Wexlo::BotAIConfig::HandlePlayerFire), c.playerFire) << c.text;
        EXPECT_EQ(config.HandleEventOn(Wexlo::BotAIConfig::HandleLowHealth), c.lowHealth) << c.text;
    }
}

// Asking and recording are separate: CanSeekAttackBunker sets firstSeek on its first pass but
// stores no time, so later calls compare with 0 until OnSeekAttackBunker notes the current time.
// At 8 frames to the second, the second call sees 0.25 s and fails; after 9 frames it is 1.125 s,
// more than the interval of 1, and passes.
TEST_F(UnitRecordsTest, TheFirstSearchAlwaysPassesTheOthersWaitForTheInterval) {
    Wexlo::BotAIConfig config;
    config.fSeekAttackBunkerInterval = 1;
    HAIConfigHelper helper;
    // The helper keeps a pointer to the config, so the config must outlive it; declared first, it
    // is destroyed last.
    helper.aiConfig = &config;
    engine::Engine::RunFrames(2);  // 0.25 s: less than the interval since the start
    EXPECT_TRUE(helper.CanSeekAttackBunker());
    EXPECT_TRUE(helper.firstSeek);
    EXPECT_FALSE(helper.CanSeekAttackBunker());  // compared with time 0
    engine::Engine::RunFrames(7);
    EXPECT_TRUE(helper.CanSeekAttackBunker());
    // Stores 1.125 s as the last search. Eight frames later the difference is exactly 1, which is
    // refused because the comparison is strict; the ninth frame passes.
    helper.OnSeekAttackBunker();
    EXPECT_FALSE(helper.CanSeekAttackBunker());
    engine::Engine::RunFrames(8);  // exactly the interval: not more
    EXPECT_FALSE(helper.CanSeekAttackBunker());
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(helper.CanSeekAttackBunker());
}

}  // namespace
