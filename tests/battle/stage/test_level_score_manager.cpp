// The stage score: kill chains, the time score, the counts by kind, and counters that keep
// counting across phases without ever counting twice.
#include <vector>

#include "battle/stage/LevelScoreManager.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/StageFixture.h"
#include "battle/stage/TaskEventData.h"

namespace {

using stagetest::MakeUnit;

class LevelScoreTest : public stagetest::StageTest {
protected:
    // Two phases of one kill-count condition each.
    std::string extraConfig() const override {
        return "INSERT INTO LevelResult (id, level_id, \"desc\", type, param1, param2, ctype, task_phase) VALUES "
               "(31, 100199, 'a', 13, 0, 0, 0, 1), (32, 100199, 'b', 13, 0, 0, 0, 2);";
    }
    int stageId() const override { return 100199; }
    void SetUp() override {
        StageTest::SetUp();
        player = MakeUnit(Wexlo::GROUP_ID::LocalPlayer, 0);
        Wexlo::ActorManager::Instance().RegisterActor(player, Wexlo::GROUP_ID::LocalPlayer);
        LevelScoreManager::Init(100199);
        auto& row = LevelScoreManager::stageLevel;
        row.score_base = 1000, row.score_hs = 100, row.score_base_mk = 10, row.score_mk = 5;
        row.score_time = 500, row.time_min = 60, row.time_max = 300;
        PVEGameManager::Instance().ClearBattleData();
        PVEGameManager::Instance().DataManager().ResetTempData();
        tm.OnGameStart(nullptr);
    }
    // A kill through the kill rules, as the hit handling reports it.
    void Kill(ActionController* killer, bool head = false) {
        ActionController* enemy = MakeUnit(Wexlo::GROUP_ID::Enemy, 0);
        enemy->_headshot = head;
        PVEGameManager::Instance().OnKilled(killer->AIAgent(), enemy, 0, engine::Vector3());
    }
    void Chain(int level) {
        TaskEventComboData record;
        record.killer = player;
        record.comboLevel = level;
        tm.OnComboKill(&record);
    }
    TaskManager& tm = TaskManager::Instance();
    ActionController* player = nullptr;
};

struct ChainCase {
    const char* name;
    std::vector<int> levels;  // chain levels of the player's kills; 0 is a miss
    float battleSeconds;
    std::vector<int> combos;
    int maxCombo, comboScore, timeScore;
};

const ChainCase kChainCases[] = {
    {"lone kills 20 s apart: nothing recorded; a short battle gets the whole time score", {1, 1, 1}, 50, {}, 0, 0,
     500},
    {"a chain of three, then two lone kills; a long battle gets no time score", {1, 2, 3, 1, 1}, 400, {3, 1, 1}, 3,
     55, 0},
    {"a miss drops the chain and the lone kills after it; in between the time score falls straight",
     {1, 2, 3, 0, 1, 1}, 180, {}, 3, 0, 250},
    {"at the bounds themselves", {}, 60, {}, 0, 0, 500},
    {"a chain still open at the end is closed by it", {1, 2}, 300, {2}, 2, 20, 0},
};

TEST_F(LevelScoreTest, ChainsAndBattleTimeGiveTheirScores) {
    for (const ChainCase& c : kChainCases) {
        SCOPED_TRACE(c.name);
        tm.OnGameStart(nullptr);
        for (int level : c.levels) {
            if (level == 0) tm.OnMissKill(nullptr);
            else Chain(level);
        }
        tm.onGameEnd.Raise(nullptr);
        EXPECT_EQ(LevelScoreManager::comboKill.combos, c.combos);
        EXPECT_EQ(LevelScoreManager::CombosCountStringForSrv(), std::to_string(c.maxCombo));
        EXPECT_EQ(LevelScoreManager::ComboScore(), c.comboScore);
        EXPECT_EQ(LevelScoreManager::TimeScoreAt(c.battleSeconds), c.timeScore);
    }
}

TEST_F(LevelScoreTest, OnlyThePlayersKillsOfEnemiesCount) {
    for (int i = 0; i < 10; ++i) Kill(player, i % 3 == 0);  // head shots at 0, 3, 6 and 9: four
    Kill(player, false);
    ActionController* mate = MakeUnit(Wexlo::GROUP_ID::Enemy, 0);
    mate->AIAgent()->_groupId = Wexlo::GROUP_ID::Lansquenet;
    Kill(mate, true);  // a teammate's kill is no kill of the player's

    TaskEventData gem;  // a carrier's death counts whoever killed it
    gem.victim = MakeUnit(Wexlo::GROUP_ID::Enemy, 0);
    tm.OnGemSkill(&gem);
    tm.OnHoldBreath(nullptr);
    tm.onGameEnd.Raise(nullptr);

    EXPECT_EQ(LevelScoreManager::killNum(), 11);
    EXPECT_EQ(LevelScoreManager::HeadShootCount(), 4);
    EXPECT_EQ(LevelScoreManager::GemKillStringForSrv(), "1");
    EXPECT_EQ(LevelScoreManager::HoldBreath(), 1);
    // One chain of the player's eleven kills; the teammate's level is not the player's.
    EXPECT_EQ(LevelScoreManager::CombosCountStringForSrv(), "11");
    EXPECT_EQ(LevelScoreManager::comboKill.combos, std::vector<int>{11});
    // No battle ran, so the time is 0: base + 4 head shots + the chain + the whole time score.
    EXPECT_EQ(LevelScoreManager::TotalScore(), 1000 + 400 + (10 + 5 * 11) + 500);
}

TEST_F(LevelScoreTest, TenKillsWithThreeHeadShotsGiveTheKillAward) {
    for (int i = 0; i < 10; ++i) Kill(player, i < 3);
    EXPECT_EQ(LevelScoreManager::killNum(), 10);
    EXPECT_EQ(LevelScoreManager::GoldAwardData(), "1=3,2=0,3=0,4=0,5=0,6=0,7=0,8=0,9=0,10=0");
}

TEST_F(LevelScoreTest, ALaterPhaseStillCountsAndNothingCountsTwice) {
    tm.InitTaskWithStageId(100199, 1);
    LevelScoreManager::Init(100199);  // a second stage start: registered once all the same
    tm.OnGameStart(nullptr);
    Kill(player, true);
    ASSERT_EQ(LevelScoreManager::killNum(), 1);

    tm.IsPush = true;  // the player moves on: the next check builds phase 2
    tm.CheckGameEnd();
    ASSERT_EQ(tm.CurTaskPhase(), 2);
    Kill(player, true);
    EXPECT_EQ(LevelScoreManager::killNum(), 2);
    EXPECT_EQ(LevelScoreManager::HeadShootCount(), 2);
}

}  // namespace
