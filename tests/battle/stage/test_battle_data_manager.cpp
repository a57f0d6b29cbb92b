// The player's battle statistics: chain levels, the longest chain, the head-shot series, and what
// survives a new battle record.
#include <gtest/gtest.h>

#include <vector>

#include "battle/stage/BattleDataManager.h"
#include "core/EventDispatcher.h"

namespace {

struct Kill_BattleDataManager {
    bool chained, head;
    int combo, maxCombo, headShot;  // after the kill
};

struct Case_BattleDataManager {
    const char* name;
    std::vector<Kill_BattleDataManager> kills;
};

const Case_BattleDataManager kCases_BattleDataManager[] = {
    {"kills at 0, 3 and 5 s chain up; the level counts in the maximum at once",
     {{false, false, 1, 0, 0}, {true, false, 2, 2, 0}, {true, false, 3, 3, 0}}},
    {"two lone kills: the opening level counts only when the next kill comes",
     {{false, false, 1, 0, 0}, {false, false, 1, 1, 0}}},
    {"head, head, body, head",
     {{false, true, 1, 0, 1}, {true, true, 2, 2, 2}, {true, false, 3, 3, 0}, {false, true, 1, 3, 1}}},
};

TEST(BattleDataManagerTest, KillsCountChainsAndHeadShotSeries) {
    for (const Case_BattleDataManager& c : kCases_BattleDataManager) {
        SCOPED_TRACE(c.name);
        BattleDataManager stats;
        int n = 0;
        for (const Kill_BattleDataManager& k : c.kills) {
            SCOPED_TRACE(n);
            if (k.chained) stats.OnPlayerCombo(k.head);
            else stats.ResetCombo(k.head);
            ++n;
            EXPECT_EQ(stats.CurrentCombo(), k.combo);
            EXPECT_EQ(stats.MaxCombo(), k.maxCombo);
            EXPECT_EQ(stats.HeadShot(), k.headShot);
            EXPECT_EQ(stats.OnHeadShot(), k.headShot);
            EXPECT_EQ(stats.KillCount(), n);
        }
    }
}

TEST(BattleDataManagerTest, ResetsTouchOnlyWhatTheyOwn) {
    BattleDataManager stats;
    stats.ResetCombo(true);
    stats.OnPlayerCombo(true);
    stats.RefreshAssessScore(150);
    stats.RefreshAssessScore(50);
    stats.OnPlayerShot(30);
    stats.OnUseSkill();

    EventDispatcher::SendEvent("ResetOver");  // clears the shown series only
    EXPECT_EQ(stats.OnHeadShot(), 0);
    EXPECT_EQ(stats.HeadShot(), 2);
    EXPECT_FLOAT_EQ(stats.Assess_Score(), 200);
    EXPECT_EQ(stats.ClientData().UserGunDamage, 30);
    EXPECT_EQ(stats.ClientData().TotalDamage, 30);
    EXPECT_EQ(stats.ClientData().UserUseSkillCount, 1);

    // A section move: a chained kill right after it starts again from level 1.
    stats.ResetTempData();
    stats.OnPlayerCombo(false);
    EXPECT_EQ(stats.CurrentCombo(), 1);

    // A new battle: a fresh record, while the running combo is kept.
    stats.ClientData(std::make_shared<BattleData>());
    EXPECT_EQ(stats.KillCount(), 0);
    EXPECT_EQ(stats.MaxCombo(), 0);
    EXPECT_EQ(stats.CurrentCombo(), 1);
}

}  // namespace
