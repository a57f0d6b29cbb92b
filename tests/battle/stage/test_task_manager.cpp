// The objective manager's per-frame check: which objective decides when several complete in one
// frame, and the one objective the verdict carries; and the sample content's objective rows.
#include <map>
#include <vector>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/GameEventTask.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/StageFixture.h"
#include "battle/stage/TaskEventData.h"
#include "data/DAO.h"
#include "data/records/StageRecords.h"

namespace {

// One stage setup with the events of a single frame. When both flags are set, the kill and the
// player's death are reported before the same check.
struct PrecedenceCase {
    const char* name;
    const char* rows;  // "(id, type, ctype)" values of stage 100199's rows, in row order
    bool killTarget, playerDies;
    int verdict;  // 1 win, 0 loss, -1 none
    // 0 means that no objective decided, which is the value the fixture starts with.
    int decidingId;
};

// Type 13 completes on the target's kill and type 20 on the player's death. The order tested is
// ctype 2, then 1, then 3, whatever the row order. In the first case both rows complete, and row 2
// with ctype 2 decides: verdict 0, id 2.
const PrecedenceCase kCases_TaskManager[] = {
    {"fail2_beats_win", "(1, 13, 1), (2, 20, 2)", true, true, 0, 2},
    {"fail2_listed_last_still_first", "(1, 13, 1), (2, 13, 0), (3, 20, 2)", true, true, 0, 3},
    {"win_beats_fail3", "(1, 20, 3), (2, 13, 1)", true, true, 1, 2},
    {"fail3_alone_loses", "(1, 20, 3), (2, 13, 1)", false, true, 0, 1},
    {"condition_never_ends", "(1, 13, 0)", true, false, -1, 0},
};

class TaskPrecedenceTest : public stagetest::StageTest, public ::testing::WithParamInterface<PrecedenceCase> {
protected:
    std::string extraConfig() const override {
        std::string rows = GetParam().rows;
        // The inserted rows name no level_id and are found by its value 0; the update then moves
        // them to stage 100199. Its param1 of 9 matches the tag given to the enemy in the test,
        // and param2 of 1 asks for one kill.
        std::string sql = ""
                          "INSERT INTO LevelResult (id, type, ctype) VALUES " + rows +
                          ";UPDATE LevelResult SET level_id = 100199, param1 = 9, param2 = 1 WHERE level_id = 0;";
        return sql;
    }
    int stageId() const override { return 100199; }
    void SetUp() override {
        StageTest::SetUp();
        PVEGameEvents::Instance().OnGameWin += engine::Handler::Of(this, &TaskPrecedenceTest::Won);
        PVEGameEvents::Instance().OnGameLose += engine::Handler::Of(this, &TaskPrecedenceTest::Lost);
    }
    void Won(PVEGameEvents::GameEventSender*, PVEGameEvents::GameEventArgs* a) {
        verdict = 1;
        auto* w = dynamic_cast<GameEventTaskWin*>(a);
        // -1 marks a verdict that carries no objective or several, so it can't match any expected
        // id.
        if (w) ids = w->list.size() == 1 ? w->list[0]->ID() : -1;
    }
    void Lost(PVEGameEvents::GameEventSender*, PVEGameEvents::GameEventArgs* a) {
        verdict = 0;
        auto* f = dynamic_cast<GameEventTaskFail*>(a);
        if (f) ids = f->list.size() == 1 ? f->list[0]->ID() : -1;
    }
    // Both stay untouched when no verdict arrives, which is what the condition-only case expects:
    // -1 and 0.
    int verdict = -1, ids = 0;
};

TEST_P(TaskPrecedenceTest, TheFirstObjectiveInCheckOrderDecides) {
    const auto& c = GetParam();
    LoadStage();  // the scene driver registers first; its handlers end the run
    auto* player = Wexlo::ActorManager::Instance().LocalPlayer();
    ASSERT_NE(player, nullptr);
    if (c.playerDies) {
        TaskEventData death;
        death.victim = player;
        TaskManager::Instance().OnKill(&death);
    }
    if (c.killTarget) {
        auto* obj = engine::SceneObject::Create("Enemy");
        // Kept inactive until the brain, its group and the pawn are in place, so activation meets
        // a complete object.
        obj->SetActive(false);
        obj->AddComponent<Wexlo::AIBehaviorAgent>()->_groupId = Wexlo::GROUP_ID::Enemy;
        auto* pawn = obj->AddComponent<ActionController>();
        obj->SetActive(true);
        auto data = std::make_shared<ActorData>();
        data->hp(100);
        data->tag = 9;
        pawn->InitWithData(data);
        PVEGameManager::Instance().OnKilled(player->AIAgent(), pawn, 2, engine::Vector3());
    }
    // Both reports above came without a frame between them, so the check sees them together.
    Frames(1);
    EXPECT_EQ(verdict, c.verdict);
    EXPECT_EQ(ids, c.decidingId);
}

INSTANTIATE_TEST_SUITE_P(SameFrame, TaskPrecedenceTest, ::testing::ValuesIn(kCases_TaskManager),
                         [](const auto& info) { return std::string(info.param.name); });

// The sample content: each stage builds one objective for every one of its rows, so no row has a
// type that no kind answers.
class SampleObjectivesTest : public stagetest::StageTest {};

TEST_F(SampleObjectivesTest, EveryObjectiveRowHasAKindTheStageBuilds) {
    auto rows = Wexlo::DAO<Wexlo::LevelResult>::GetAllInfos("LevelResult");
    ASSERT_TRUE(rows && !rows->empty());
    std::map<int, std::vector<int>> byStage;  // stage id -> row ids
    // Keeps the order in which the rows were read, and the comparison below is of order as well as
    // ids.
    for (const auto* row : *rows) byStage[row->level_id].push_back(row->id);
    auto& tm = TaskManager::Instance();
    for (const auto& [stage, ids] : byStage) {
        // Each reset has to replace the previous stage's objectives; leftovers would show up as
        // extra ids.
        tm.ResetTaskWithStageId(stage);
        std::vector<int> built;
        for (const auto& task : tm.TaskList()) built.push_back(task->ID());
        EXPECT_EQ(built, ids) << "stage " << stage;
    }
    // The manager is shared, so the last stage's objectives would otherwise stay in it after this
    // test.
    tm.Clear();
}

}  // namespace
