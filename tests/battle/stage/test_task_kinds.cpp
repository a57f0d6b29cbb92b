// Every objective kind: built from its row by the objective manager, fed the reports it hears, and
// asked whether it is complete before and after.
#include <functional>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/player/AIPlayerBase.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/StageFixture.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskLevel.h"

namespace {

using stagetest::StageTest;

// Drives a table of cases through the objective manager. The table is used twice: extraConfig
// turns each case into a LevelResult row under a stage id of its own, and the first test loads
// that stage, checks IsComplete, runs the case's feed and checks again. The case's index ties the
// two together through StageOf. A second test loads the kill-all objective alone and varies who is
// alive. This tag marks the unit that tagged objectives look for.
constexpr int kTag_TaskKinds = 4;

using stagetest::MakeUnit;

// The units are made as the struct is constructed, so each case gets new ones. The two enemies
// differ by tag, 4 and 5, which lets a case tell hits on the wanted tag from hits on any enemy.
struct Kinds {
    ActionController* enemy = MakeUnit(Wexlo::GROUP_ID::Enemy, kTag_TaskKinds);
    ActionController* other = MakeUnit(Wexlo::GROUP_ID::Enemy, kTag_TaskKinds + 1);
    ActionController* player = MakeUnit(Wexlo::GROUP_ID::LocalPlayer, 0);
    TaskManager& tm = TaskManager::Instance();

    // Record sets the real type of the report while the manager receives a TaskEventData pointer;
    // the barrel cases differ in nothing else. A new record is built on the stack for each turn
    // and is gone after the call.
    template <class Record = TaskEventData>
    void Raise(void (TaskManager::*raise)(TaskEventData*), engine::Object* victim, int times = 1) {
        for (int i = 0; i < times; ++i) {
            Record r;
            r.victim = victim;
            (tm.*raise)(&r);
        }
    }
    // Here the victim field carries the unit that used the skill, not one that was hit.
    void Skill(int type, engine::Object* victim) {
        TaskEventSkillData r;
        r.victim = victim;
        r.skillType = type;
        tm.OnUseSkill(&r);
    }
};

struct Case_TaskKinds {
    const char* name;
    int type, param1, param2, phase;
    std::function<void(Kinds&)> feed;
    bool before, after;
};

// The number that opens each name is the objective type. The kill-all case must stay first,
// because the second test loads it by index 0.
const Case_TaskKinds kCases_TaskKinds[] = {
    {"1 kill-all: every wave out and no enemy alive", 1, 0, 0, 0,
     [](Kinds& k) {
         Pawn::AlivedPawns().clear();
         TaskLevel::Instance()->_isAllWaveFinish = true;
         k.Raise(&TaskManager::OnKill, k.enemy);
     },
     false, true},
    {"2 time limit: no answer before the end, then within 60 s", 2, 60, 0, 0,
     [](Kinds& k) {
         engine::Engine::Frame();  // the end comes after the start
         k.tm.onGameEnd.Raise(nullptr);
     },
     false, true},
    {"2 time limit: a negative limit fails after the end", 2, -1, 0, 0,
     [](Kinds& k) {
         // No elapsed time fits within a limit of -1, so the objective stays incomplete even
         // though the end was reported.
         engine::Engine::Frame();
         k.tm.onGameEnd.Raise(nullptr);
     },
     false, false},
    {"4 combo: the battle's longest combo", 4, 3, 0, 0,
     [](Kinds&) { PVEGameManager::Instance().DataManager().ClientData().UserMaxCombo = 3; }, false, true},
    {"5 head shots of any enemy; the player's own never count", 5, 2, 0, 0,
     [](Kinds& k) {
         k.Raise(&TaskManager::OnHeadShoot, k.player, 3);
         // With param2 at 0 the tag is not asked, so two hits on the unit of tag 5 reach the 2 of
         // param1. The next case asks for tag 4, and the same two hits count for nothing.
         k.Raise(&TaskManager::OnHeadShoot, k.other, 2);
     },
     false, true},
    {"5 head shots of the tag only", 5, 2, kTag_TaskKinds, 0,
     [](Kinds& k) { k.Raise(&TaskManager::OnHeadShoot, k.other, 2); }, false, false},
    {"7 grenades thrown by the player", 7, 1, 0, 0, [](Kinds& k) { k.Skill(1, k.player); }, false, true},
    {"7 another skill is not a grenade", 7, 1, 0, 0, [](Kinds& k) { k.Skill(3, k.player); }, false, false},
    {"8 medkits of the local player", 8, 1, 0, 0, [](Kinds& k) { k.Skill(2, k.player); }, false, true},
    {"9 rockets of an enemy do not count", 9, 1, 0, 0, [](Kinds& k) { k.Skill(3, k.enemy); }, false, false},
    {"11 focus", 11, 1, 0, 0, [](Kinds& k) { k.Skill(6, k.player); }, false, true},
    {"13 target kills: param2 3 needs three of the tag", 13, kTag_TaskKinds, 3, 0,
     [](Kinds& k) {
         // Three kills are reported but only two bear tag 4, one short of the 3 in param2.
         k.Raise(&TaskManager::OnKill, k.enemy, 2);
         k.Raise(&TaskManager::OnKill, k.other);
     },
     false, false},
    {"17 barrels: kills are no barrel records", 17, 1, 0, 0,
     [](Kinds& k) { k.Raise(&TaskManager::OnKill, k.enemy); }, false, false},
    {"17 barrels: a barrel record counts", 17, 1, 0, 0,
     [](Kinds& k) { k.Raise<TaskEventBarrelData>(&TaskManager::OnKill, k.enemy); }, false, true},
    {"18 vehicles: a soldier is no vehicle", 18, 1, 1, 0,
     [](Kinds& k) { k.Raise(&TaskManager::OnKill, k.enemy); }, false, false},
    {"19 bomb blasts: param2 of the tag param1", 19, kTag_TaskKinds, 2, 0,
     [](Kinds& k) { k.Raise(&TaskManager::OnBombBoom, k.enemy, 2); }, false, true},
    {"20 player death", 20, 0, 0, 0, [](Kinds& k) { k.Raise(&TaskManager::OnKill, k.player); }, false, true},
    {"21 countdown: two seconds of unpaused real time", 21, 2, 0, 0,
     [](Kinds& k) {
         // The notice is raised by hand and no engine frame runs. 16 x 0.125 is exactly 2, with no
         // rounding in binary, so the sum lands right on the limit.
         for (int i = 0; i < 16; ++i) k.tm.onUpdate.Raise(nullptr);  // 16 frames of 0.125 s
     },
     false, true},
    {"22 boss escape: any event", 22, 0, 0, 0, [](Kinds& k) { k.Raise(&TaskManager::OnBossEscape, nullptr); },
     false, true},
    {"23 hit points: a full player after the end", 23, 50, 0, 0,
     [](Kinds& k) { k.tm.onGameEnd.Raise(nullptr); }, false, true},
    {"24 only one weapon: nothing fired", 24, 1, 0, 0,
     [](Kinds& k) { k.Raise(&TaskManager::OnFire, k.player); }, false, false},
    {"26 hostages: never", 26, 0, 0, 0, [](Kinds& k) { k.Raise(&TaskManager::OnKill, k.enemy); }, false,
     false},
    {"27 protect: one death of the tag", 27, kTag_TaskKinds, 0, 0,
     [](Kinds& k) { k.Raise(&TaskManager::OnKill, k.enemy); }, false, true},
    {"28 executions of enemies", 28, 1, 0, 0, [](Kinds& k) { k.Raise(&TaskManager::OnExecute, k.enemy); },
     false, true},
    {"29 rank: the record's level", 29, 3, 0, 0,
     [](Kinds& k) {
         // Built by hand because Raise fills in only the victim, and this objective reads the
         // level.
         TaskEventRankLevel r;
         r.Ranklevel = 3;
         k.tm.OnRanklevel(&r);
     },
     false, true},
    {"30 escapes of the tag", 30, kTag_TaskKinds, 0, 0,
     [](Kinds& k) { k.Raise(&TaskManager::OnTargetEscape, k.enemy); }, false, true},
    {"31 waves reached: exactly two notices of phase 2", 31, 0, 0, 2,
     [](Kinds& k) { k.Raise(&TaskManager::OnUpdateTaskPhase, nullptr, 2); }, false, true},
    {"31 waves reached: a third notice is past it", 31, 0, 0, 2,
     [](Kinds& k) { k.Raise(&TaskManager::OnUpdateTaskPhase, nullptr, 3); }, false, false},
    {"32 limb hits of the tag", 32, kTag_TaskKinds, 0, 0,
     [](Kinds& k) { k.Raise(&TaskManager::OnLimbaShoot, k.enemy); }, false, true},
};

class TaskKindsTest : public StageTest {
protected:
    // Builds one INSERT with a row for each case. Case 1, the 60 s limit, becomes (901, 990001,
    // 'd', 2, 60, 0, 0, 0, 0, 1, 0, '0'), so a change to the column list must keep this order of
    // values.
    std::string extraConfig() const override {
        std::string sql = "INSERT INTO LevelResult (id, level_id, desc, type, param1, param2, score, exp, gold, "
                          "ctype, task_phase, desc_prompt) VALUES ";
        for (size_t i = 0; i < std::size(kCases_TaskKinds); ++i) {
            const Case_TaskKinds& c = kCases_TaskKinds[i];
            sql += (i ? ", (" : "(") + std::to_string(900 + i) + ", " + std::to_string(StageOf(i)) + ", 'd', " +
                   std::to_string(c.type) + ", " + std::to_string(c.param1) + ", " + std::to_string(c.param2) +
                   ", 0, 0, 0, 1, " + std::to_string(c.phase) + ", '0')";
        }
        return sql + ";";
    }
    // Used both to write the rows and to load them. One stage per case is what makes the task list
    // hold exactly one objective.
    static int StageOf(size_t i) { return 990000 + static_cast<int>(i); }
};

TEST_F(TaskKindsTest, EachKindHearsItsReportsAndSaysWhenItIsComplete) {
    engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();
    // Made once and shared by the whole loop: a feed that changes it, as the kill-all sets
    // _isAllWaveFinish, changes the same object that later cases see.
    engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>();
    for (size_t i = 0; i < std::size(kCases_TaskKinds); ++i) {
        const Case_TaskKinds& c = kCases_TaskKinds[i];
        SCOPED_TRACE(c.name);
        // The old actors go before Kinds makes the new units, and the battle data goes too, or the
        // combo of 3 set by one case would carry into the next.
        Wexlo::ActorManager::Instance().Clear();
        PVEGameManager::Instance().ClearBattleData();
        Kinds k;
        Wexlo::ActorManager::Instance().RegisterActor(k.player, Wexlo::GROUP_ID::LocalPlayer);
        // The manager is a singleton, so the previous case's objective has to be dropped before
        // this one is loaded.
        k.tm.Clear();
        k.tm.InitTaskWithStageId(StageOf(i), c.phase);
        // A failure here leaves the test and the remaining cases do not run; the EXPECT checks
        // below let the loop go on.
        ASSERT_EQ(k.tm.TaskList().size(), 1u);
        Task& task = *k.tm.TaskList().front();
        EXPECT_EQ(task.IsComplete(), c.before);
        c.feed(k);
        EXPECT_EQ(task.IsComplete(), c.after);
    }
}

// Hostages, civilians, allies and executioners stay alive through a won stage: only enemies hold it.
TEST_F(TaskKindsTest, TheKillAllWaitsOnlyForTheEnemyGroup) {
    engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();
    // With every wave out from the start, the list of living pawns alone decides the answer.
    engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>()->_isAllWaveFinish = true;
    Kinds k;
    k.tm.Clear();
    k.tm.InitTaskWithStageId(StageOf(0), 0);
    ASSERT_EQ(k.tm.TaskList().size(), 1u);
    Task& task = *k.tm.TaskList().front();
    auto& alive = Pawn::AlivedPawns();
    alive.clear();
    for (auto side : {Wexlo::GROUP_ID::Hostage, Wexlo::GROUP_ID::FriendlyForces, Wexlo::GROUP_ID::Executioner}) {
        // Each unit is made as an enemy and then changes side through its agent's _groupId, so
        // that field has to be what keeps it from holding the stage.
        ActionController* unit = MakeUnit(Wexlo::GROUP_ID::Enemy, 0);
        unit->AIAgent()->_groupId = side;
        alive.push_back(unit);
    }
    // The enemy goes in last so that pop_back below removes it and leaves the three others alive.
    alive.push_back(k.enemy);
    EXPECT_FALSE(task.IsComplete());
    alive.pop_back();
    // No report was raised between the two checks, so the objective must look at the living pawns
    // when it is asked.
    EXPECT_TRUE(task.IsComplete());
}

}  // namespace
