// The task manager and the task objects: the lists and their order, texts and progress, awards,
// the in-battle counts fed by "refreshTask", and the daily claim's steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DataEventDef.h"
#include "engine/core/Templates.h"
#include "modes/RecordingPopPage.h"
#include "progression/SystemTaskManager.h"
#include "progression/tasks/TaskChallengeBase.h"
#include "services/ServiceFixture.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using servicetest::ServiceTest;

// Tasks 1-4 are daily, 1001-1002 main. Task 1 pays in its first and third slots; 2 pays nothing.
const char* kConfig_SystemTasks = R"(
CREATE TABLE DailyTask (id INTEGER, type INTEGER, series INTEGER, name TEXT, description TEXT, icon TEXT,
  param1 INTEGER, param2 INTEGER, progress_type INTEGER, item1_id INTEGER, item1_rev_id INTEGER, item1_num INTEGER,
  item2_id INTEGER, item2_rev_id INTEGER, item2_num INTEGER, item3_id INTEGER, item3_rev_id INTEGER,
  item3_num INTEGER);
INSERT INTO DailyTask VALUES
  (1, 41, 2, 'n1', 'd1', 'i1', 0, 5, 1, 900001, 0, 100, 0, 0, 0, 900002, 7, 5),
  (2, 33, 1, 'n2', 'd2', 'i2', 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (3, 38, 1, 'n3', 'd3', 'i3', 0, 3, 1, 900001, 0, 10, 0, 0, 0, 0, 0, 0),
  (4, 31, 2, 'n4', 'd4', 'i4', 0, 3, 1, 900001, 0, 10, 0, 0, 0, 0, 0, 0);
CREATE TABLE MainTask (id INTEGER, type INTEGER, name TEXT, description TEXT, icon TEXT, param2 INTEGER,
  item1_id INTEGER, item1_num INTEGER);
INSERT INTO MainTask VALUES (1001, 2, 'm1', 'md1', 'mi1', 5, 900001, 50), (1002, 3, 'm2', 'md2', 'mi2', 0, 0, 0);
CREATE TABLE Props (id INTEGER, type INTEGER);
INSERT INTO Props VALUES (900001, 0), (900002, 0);
)";

// One daily row: task, series, stored progress, status.
std::string Daily(int task, int series, int progress, int status) {
    // The stored progress goes into param2. Status is 1 for a task in progress, 2 for one ready to
    // claim and 3 for a claimed one. The statement ends with a semicolon, so several rows can be
    // joined with +.
    return "INSERT INTO player_daily_task (player_id, task_id, series, param2, status) VALUES (39, " +
           std::to_string(task) + ", " + std::to_string(series) + ", " + std::to_string(progress) + ", " +
           std::to_string(status) + ");\n";
}

// Combines the real task manager with small task tables. Tests either go through the manager's
// lists or build an in-battle object directly and feed it events.
class SystemTaskTest : public ServiceTest {
protected:
    // The rows must be in place before Init, since the manager answers from what the player's
    // tables hold.
    void Begin(const std::string& playerRows) {
        StartServices(kConfig_SystemTasks, playerRows);
        manager.Init();
    }
    // Keeps the order of the list, so a comparison checks the sorting as well as the contents.
    template <class Task>
    static std::vector<int> Ids(const std::vector<std::shared_ptr<Task>>& tasks) {
        std::vector<int> ids;
        for (const auto& task : tasks) ids.push_back(task->serverData.id);
        return ids;
    }
    // An in-battle object of the given kind over daily task `task`, with no stored progress.
    template <class Task>
    std::shared_ptr<Task> InBattle(int task) {
        // Made without the manager, so the object's kind is the test's choice and need not fit the
        // task's type. It starts listening in OnCreate and stops in OnRelease.
        auto object = std::make_shared<Task>();
        const TaskServerData data(task, 0, 0, 0, 1);
        object->OnCreate(Wexlo::DAO<Wexlo::DailyTask>::GetById(task), &data);
        return object;
    }
    // Mode and type together select the chain of listeners; param1 is the event's value, such as
    // the size of a combo, and stays empty for events that are merely counted.
    static void Send(int type, std::any param1 = {}, TaskMode mode = TaskMode::Daily) {
        EventDispatcher::SendEvent(RefreshTaskEventName,
                                   Options{SystemTaskEvent(mode, type, std::move(param1))});
    }
    SystemTaskManager& manager = SystemTaskManager::Instance();
};

TEST_F(SystemTaskTest, ListsPutReadyTasksFirstAndLeaveClaimedAndUnknownOnesOut) {
    // Task 2 is stored first but is still in progress, so ready task 1 moves ahead of it. Task 3
    // is claimed, and tasks 99 and 1003 have no configuration record, which keeps them out
    // although their status is ready.
    Begin(Daily(2, 1, 0, 1) + Daily(1, 2, 7, 2) + Daily(3, 1, 0, 3) + Daily(99, 1, 0, 2) +
          "INSERT INTO player_main_task (player_id, task_id, status) VALUES (39, 1001, 1), (39, 1002, 2), "
          "(39, 1003, 2);");
    EXPECT_EQ(Ids(manager.GetDailyTask()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(manager.GetMainTask()), (std::vector<int>{1002, 1001}));
    EXPECT_TRUE(manager.HasDailyTaskToClaim());

    struct Case {
        const char* what;
        bool answer, expected;
    };
    // The answers are worked out while the table is built, all from the same unchanged rows.
    // Series 1 is the telling one: its only ready row is task 99, which has no record and so does
    // not count.
    const Case cases[] = {
        {"daily", manager.CheckHasCompleteTask(TaskMode::Daily), true},
        {"main", manager.CheckHasCompleteTask(TaskMode::Main), true},
        {"mode 2", manager.CheckHasCompleteTask(static_cast<TaskMode>(2)), false},
        {"series 2 (task 1 is ready)", manager.CheckHasCompleteDailyTask(2), true},
        {"series 1 (task 99 has no record)", manager.CheckHasCompleteDailyTask(1), false},
        {"series 5 (no task)", manager.CheckHasCompleteDailyTask(5), false},
        {"a main task", manager.CheckHasCompleteMainTask(), true},
        {"main 1001 done or absent", manager.CheckHasCompleteSomeMainTask(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(c.answer, c.expected) << c.what;
}

TEST_F(SystemTaskTest, APlayerWithoutRowsHasNothingToListOrClaim) {
    Begin("");
    EXPECT_TRUE(manager.GetDailyTask().empty());
    EXPECT_FALSE(manager.CheckHasCompleteTask(TaskMode::Daily));
    EXPECT_FALSE(manager.HasDailyTaskToClaim());
    // True for an empty player, because an absent task 1001 counts the same as a finished one.
    EXPECT_TRUE(manager.CheckHasCompleteSomeMainTask());
    EXPECT_EQ(manager.CurrentChallengeTask(), nullptr);
    EXPECT_EQ(manager.CurrentPVPTask(), nullptr);
}

TEST_F(SystemTaskTest, ProgressShowsOnlyForSumTasksAndAwardsKeepTheirSlots) {
    // Task 1 is a sum task with 7 stored against a target of 5, and neither its text nor its
    // fraction is capped: 7/5 and 1.4. Task 2 has progress_type 0, so its stored 50 is not shown
    // at all.
    Begin(Daily(1, 2, 7, 2) + Daily(2, 1, 50, 1) +
          "INSERT INTO player_main_task (player_id, task_id, param2, status) VALUES (39, 1001, 2, 1), "
          "(39, 1002, 4, 1);");
    const auto daily = manager.GetDailyTask();
    ASSERT_EQ(daily.size(), 2u);
    // Main tasks show a text but leave the fraction at 0, and a target of 0 leaves the text empty
    // too.
    const auto main = manager.GetMainTask();
    ASSERT_EQ(main.size(), 2u);
    struct Case {
        const char* what;
        std::shared_ptr<SysTaskBase> task;
        std::string text;
        float fraction;
        std::vector<TaskAward> awards;
    };
    // An award is the item id, its rev id and its number. Task 1 has nothing in its second slot;
    // that slot is skipped, and the third keeps its own values 7 and 5.
    const Case cases[] = {
        {"7 of 5, a sum", daily[0], "7/5", 1.4f, {{900001, 0, 100}, {900002, 7, 5}}},
        {"a best value", daily[1], "", 0.0f, {}},
        {"main 2 of 5", main[0], "2/5", 0.0f, {{900001, 0, 50}}},
        {"main without a target", main[1], "", 0.0f, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.task->GetProgressText(), c.text) << c.what;
        EXPECT_FLOAT_EQ(c.task->GetProgress(), c.fraction) << c.what;
        EXPECT_EQ(c.task->GetAwards(), c.awards) << c.what;
    }
    EXPECT_EQ(daily[0]->GetDailyTaskID(), 1);
    // A main task has no daily id and answers 0, although its own id is 1001.
    EXPECT_EQ(main[0]->GetDailyTaskID(), 0);
    EXPECT_EQ(daily[0]->GetIconName(), "i1");
}

TEST_F(SystemTaskTest, InBattleKindsCountTheirEvents) {
    Begin("");
    auto plain = InBattle<SysShowInGameTask>(3);       // type 38, target 3
    // Built over the same task as the plain object, so both hear the same type 38 events and
    // differ only in how they count.
    auto kills = InBattle<TaskChallengeKill>(3);       // every event, no bound
    auto combo = InBattle<TaskChallengeMultiKill>(2);  // type 33: the last event's combo
    // Five events against a target of 3: the plain object stops at 3, the kill object goes on to
    // 5, and its text still shows no more than "3 / 3".
    for (int i = 0; i < 5; ++i) Send(38);
    Send(38, {}, TaskMode::Main);  // another mode's chain: nobody listens
    // The larger combo comes first, which tells the last value (2) apart from the best one (4).
    Send(33, 4);
    Send(33, 2);
    struct Case {
        const char* what;
        std::shared_ptr<SysShowInGameTask> task;
        int count;
        std::string text;
    };
    const Case cases[] = {
        {"capped at the target", plain, 3, "3 / 3"},
        {"no upper bound", kills, 5, "3 / 3"},
        {"the last combo, though smaller", combo, 2, "2 / 3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.task->_currentProcess, c.count) << c.what;
        EXPECT_EQ(c.task->GetProgressText(), c.text) << c.what;
    }
    // Release unhooks the object and clears its task record. The next event therefore raises only
    // the kill count, from 5 to 6, and one listener is left on the type 38 chain.
    plain->OnRelease();
    Send(38);
    EXPECT_EQ(kills->_currentProcess, 6);
    EXPECT_EQ(plain->taskData, nullptr);
    EXPECT_EQ(manager.GetEventHandler(TaskMode::Daily, 38)->Count(), 1u);
}

TEST_F(SystemTaskTest, TheChallengeTaskIsCachedAndEveryPvpReadMakesAListener) {
    // Task 3 (type 38, series 1) becomes the challenge task and task 4 (type 31, series 2) the PVP
    // task, with 1 and 2 as stored progress.
    Begin(Daily(3, 1, 1, 1) + Daily(4, 2, 2, 1));
    auto challenge = manager.CurrentChallengeTask();
    ASSERT_NE(dynamic_cast<TaskChallengeKill*>(challenge.get()), nullptr);
    EXPECT_EQ(manager.CurrentChallengeTask(), challenge);
    EXPECT_EQ(challenge->_currentProcess, 1);  // a sum task starts from its stored progress

    // Unlike the challenge task, this one is not cached: two reads give two objects that both
    // listen. Each starts from the stored 2, so a single event brings both to 3.
    auto first = manager.CurrentPVPTask();
    auto second = manager.CurrentPVPTask();
    ASSERT_NE(dynamic_cast<TaskUseItem*>(first.get()), nullptr);
    EXPECT_NE(first, second);
    Send(31);
    EXPECT_EQ(first->_currentProcess, 3);
    EXPECT_EQ(second->_currentProcess, 3);

    // The manager drops its own reference and releases the object. The test's pointer keeps it
    // alive, which makes it possible to see that the next event no longer changes its count.
    manager.ClearTempInfo();
    EXPECT_EQ(manager.currentChallengeTask, nullptr);
    Send(38);
    EXPECT_EQ(challenge->_currentProcess, 1);  // released: no longer listening
}

TEST_F(SystemTaskTest, AClaimPaysThenTellsTheScreensInOrderAndAnErrorRunsNothing) {
    engine::Templates::Register(
        Constant::UIPopPagesPath + "NewAchievementsPopPage",
        {{"components", {{{"type", "RectTransform"}}, {{"type", "RecordingPopPage"}}}}});
    // The record of opened pages is static and may hold pages from earlier tests.
    modestest::RecordingPopPage::Opened().clear();
    Begin(Daily(1, 2, 5, 2));
    std::vector<std::string> steps;
    std::vector<std::pair<std::string, EventDispatcher::OnEvent>> listeners;
    for (const std::string& name : {UIEventKeyDef::UI_DailyTask_Red, UIEventKeyDef::UI_MissionPage_RrefreshUI,
                                    std::string(DataEventDef::Data_Task_Change)}) {
        // The name is captured by value because the loop variable is gone when the event arrives;
        // steps is captured by reference to collect all notes in one order.
        EventDispatcher::OnEvent note([&steps, name](bool, const MaybeOptions&) {
            steps.push_back(name + " " + std::to_string(modestest::RecordingPopPage::Opened().size()));
            return MaybeOptions();
        });
        EventDispatcher::RegEvent(name, note);
        // The same handler object is kept, as it is needed again to unregister.
        listeners.emplace_back(name, note);
    }
    const auto tasks = manager.GetDailyTask();
    ASSERT_EQ(tasks.size(), 1u);
    // Each step notes how many award pop-ups are open by then.
    tasks[0]->OnGetAward(
        [&] { steps.push_back("callback " + std::to_string(modestest::RecordingPopPage::Opened().size())); });
    // The task row's table event arrives while the reply is applied, before the screens are told.
    EXPECT_EQ(steps, (std::vector<std::string>{"Data_Task_Change 0", "UI_DailyTask_Red 0",
                                               "UI_MissionPage_RrefreshUI 1", "callback 1"}));
    ASSERT_EQ(modestest::RecordingPopPage::Opened().size(), 1u);
    // The pop-up receives one argument, the pointer to the task's configuration record. The
    // any_cast needs exactly that pointer type, const included, and throws on another.
    const MaybeOptions& shown = modestest::RecordingPopPage::Opened()[0].second;
    ASSERT_TRUE(shown && shown->size() == 1);
    EXPECT_EQ(std::any_cast<const Wexlo::DailyTask*>((*shown)[0]), Wexlo::DAO<Wexlo::DailyTask>::GetById(1));
    // The row ends in status 3, claimed, and its progress of 5 is untouched. That status is also
    // what takes the task off the list.
    EXPECT_EQ(Rows<T_PlayerDailyTask>("player_daily_task"), std::vector<std::string>{"39|1|2|1|1|0|5|0|3"});
    EXPECT_TRUE(manager.GetDailyTask().empty());

    steps.clear();
    bool called = false;
    // The object from the earlier list can still be claimed from, although the manager no longer
    // lists it. The refusal must leave no trace: no event, no pop-up and no callback.
    tasks[0]->OnGetAward([&] { called = true; });  // already claimed: 1003
    EXPECT_FALSE(called);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(modestest::RecordingPopPage::Opened().size(), 1u);
    // The handlers refer to the local steps, so they have to go before it does.
    for (const auto& [name, note] : listeners) EventDispatcher::UnRegEvent(name, note);
}

}  // namespace
