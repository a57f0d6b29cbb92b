/*
 * Reads the player's daily and main tasks from the data store, joins each row with its configured
 * record, and passes task events on to handlers kept by mode and type. Init must run before
 * handlers are registered, because it creates the tables that hold them. Task lists and claim
 * checks query the store at each call, while the current challenge task is kept until
 * ClearTempInfo. Changes in either task table are passed on as one common event.
 */
#include "progression/SystemTaskManager.h"

#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DataEventDef.h"
#include "data/DataStore.h"
#include "data/PlayerDBTableNames.h"
#include "progression/UserRoleManager.h"
#include "progression/tasks/TaskChallengeBase.h"

namespace {

// Without a role the id is "0", so the queries still have a valid form.
std::string PlayerId_SystemTaskManager() {
    auto& role = UserRoleManager::Instance().userRoleInfo;
    return std::to_string(role ? role->srvData.id : 0);
}

// The queries carry only the game's own integers.
Wexlo::Rows Select_SystemTaskManager(const std::string& format, const std::vector<std::string>& values) {
    // The values replace {0}, {1} and so on in the text. A query without a result becomes an empty
    // list, so callers cannot tell a failure from no rows.
    return DataStore::Instance().Query(Assert::Format(format, values)).value_or(Wexlo::Rows{});
}

// A column that the row does not have reads as 0.
int IntOf_SystemTaskManager(const Wexlo::RowMap& row, const char* column) {
    int value = 0;
    if (auto it = row.find(column); it != row.end()) Wexlo::Cell::ToInt32(it->second, value);
    return value;
}

// Both player task tables are read through these five column names, and the arguments must keep
// the order of the TaskServerData constructor.
TaskServerData ServerDataOf(const Wexlo::RowMap& row) {
    return TaskServerData(IntOf_SystemTaskManager(row, "task_id"), IntOf_SystemTaskManager(row, "param1"),
                          IntOf_SystemTaskManager(row, "param2"), IntOf_SystemTaskManager(row, "param3"),
                          IntOf_SystemTaskManager(row, "status"));
}

// Keeps the order of the rows, so the query decides how the list is sorted.
template <class Task, class Record>
std::vector<std::shared_ptr<Task>> BuildList_SystemTaskManager(const Wexlo::Rows& rows) {
    std::vector<std::shared_ptr<Task>> tasks;
    for (const Wexlo::RowMap& row : rows) {
        const TaskServerData data = ServerDataOf(row);
        const Record* record = Wexlo::DAO<Record>::GetById(data.id);
        // A row whose task has no configured record is skipped, so the list can be shorter than
        // the query's result.
        if (!record) continue;
        auto task = std::make_shared<Task>();
        // The pointer refers to a local that ends with this pass of the loop, so it is valid only
        // during the call.
        task->OnCreate(record, &data);
        tasks.push_back(std::move(task));
    }
    return tasks;
}

// Expects a query that names its count "c"; an empty result counts as 0.
bool CountAbove0(const Wexlo::Rows& rows) {
    return !rows.empty() && IntOf_SystemTaskManager(rows.front(), "c") > 0;
}

// Finds the player's task with status 1 in the series and lets the caller choose its class from
// the record's type. It gives null when there is no such row or no record for it.
template <class Choose>
std::shared_ptr<SysShowInGameTask> InGameTask(int series, Choose choose) {
    const Wexlo::Rows rows = Select_SystemTaskManager(
        "select * from player_daily_task where player_id={0} and series={1} and status=1",
        {PlayerId_SystemTaskManager(), std::to_string(series)});
    if (rows.empty()) return nullptr;
    const TaskServerData data = ServerDataOf(rows.front());
    const Wexlo::DailyTask* record = Wexlo::DAO<Wexlo::DailyTask>::GetById(data.id);
    if (!record) return nullptr;
    // The choice is used without a null test, so the chooser must return an object for any type;
    // both callers do so through their default case.
    std::shared_ptr<SysShowInGameTask> task = choose(record->type);
    task->OnCreate(record, &data);
    return task;
}

}  // namespace

// --- start and end ---

void SystemTaskManager::Init() {
    EventDispatcher::RegEvent(RefreshTaskEventName,
                              engine::Handler::Of(this, &SystemTaskManager::OnRefreshTask));
    // The table names serve as event names here, so a change in either table reaches the same
    // handler.
    for (auto index : {PlayerDBTableNameIndex::player_daily_task, PlayerDBTableNameIndex::player_main_task})
        EventDispatcher::RegEvent(PlayerDBTableNames::GetTableName(index),
                                  engine::Handler::Of(this, &SystemTaskManager::OnTaskChange));
    // RegisterEventHandler and GetEventHandler use the mode's number as the index into this list,
    // so the entries must stay in the order of TaskMode.
    _eventHandlers.emplace_back();  // Daily
    _eventHandlers.emplace_back();  // Main
}

void SystemTaskManager::Release() {
    // The event names and methods must match those in Init; a handler added there needs its
    // removal here.
    EventDispatcher::UnRegEvent(RefreshTaskEventName,
                                engine::Handler::Of(this, &SystemTaskManager::OnRefreshTask));
    for (auto index : {PlayerDBTableNameIndex::player_daily_task, PlayerDBTableNameIndex::player_main_task})
        EventDispatcher::UnRegEvent(PlayerDBTableNames::GetTableName(index),
                                    engine::Handler::Of(this, &SystemTaskManager::OnTaskChange));
}

// --- task lists ---

std::vector<std::shared_ptr<SysDailyTask>> SystemTaskManager::GetDailyTask() {
    // Descending status puts tasks with status 2 before those with status 1, and the series orders
    // each group. Rows of (status 1, series 1), (2, 3) and (2, 2) come out as (2, 2), (2, 3), (1,
    // 1).
    return BuildList_SystemTaskManager<SysDailyTask, Wexlo::DailyTask>(Select_SystemTaskManager(
        "select * from player_daily_task where player_id={0} and (status=1 or status=2) "
        "order by status desc, series",
        {PlayerId_SystemTaskManager()}));
}

// Sorted like the daily list, but with the task id as the second key.
std::vector<std::shared_ptr<SysMainTask>> SystemTaskManager::GetMainTask() {
    return BuildList_SystemTaskManager<SysMainTask, Wexlo::MainTask>(Select_SystemTaskManager(
        "select * from player_main_task where player_id={0} and (status=1 or status=2) "
        "order by status desc, task_id",
        {PlayerId_SystemTaskManager()}));
}

bool SystemTaskManager::HasDailyTaskToClaim() {
    // This goes through the built list, so a row without a configured record does not count,
    // whereas CheckHasCompleteTask counts the table rows directly.
    for (const auto& task : GetDailyTask())
        if (task->serverData.status == 2) return true;
    return false;
}

// --- ready-to-claim checks ---

bool SystemTaskManager::CheckHasCompleteTask(TaskMode mode) {
    // The mode selects the table name that goes into the query; any other mode answers false
    // without a query.
    std::string table;
    if (mode == TaskMode::Daily)
        table = "player_daily_task";
    else if (mode == TaskMode::Main)
        table = "player_main_task";
    else
        return false;
    return CountAbove0(
        Select_SystemTaskManager("select count(1) as c from {0} where player_id={1} and status=2",
                                 {table, PlayerId_SystemTaskManager()}));
}

// The number passed in is compared with the series column, not with a task's type. The configured
// ids of that series are collected first, then the player's rows with status 2 among them are
// counted.
bool SystemTaskManager::CheckHasCompleteDailyTask(int type) {
    const auto tasks = Wexlo::DAO<Wexlo::DailyTask>::GetInfosWithSqlPrepare(
        "select * from DailyTask where series=? order by id", {type});
    // Stops here because an empty id list would leave "in ()" in the query below.
    if (tasks.empty()) return false;
    std::string ids;
    // The comma goes in front of every id but the first: 4, 5 and 9 become "4,5,9".
    for (const auto& task : tasks) ids += (ids.empty() ? "" : ",") + std::to_string(task.id);
    return CountAbove0(Select_SystemTaskManager(
        "select count(1) as c from player_daily_task where player_id={0} and status=2 and task_id in ({1})",
        {PlayerId_SystemTaskManager(), ids}));
}

// Asks the same question as CheckHasCompleteTask for the main mode, but fetches the rows instead
// of counting them.
bool SystemTaskManager::CheckHasCompleteMainTask() {
    return !Select_SystemTaskManager(
                "select * from player_main_task where player_id={0} and status=2 order by status desc, "
                "task_id",
                {PlayerId_SystemTaskManager()})
                .empty();
}

// Looks for a row of task 1001 whose status is not 3 and answers true when there is none. A player
// with no row for that task therefore also gets true.
bool SystemTaskManager::CheckHasCompleteSomeMainTask() {
    return Select_SystemTaskManager(
               "select * from player_main_task where player_id={0} and task_id=1001 and status <> 3",
               {PlayerId_SystemTaskManager()})
        .empty();
}

// --- in-battle tasks ---

std::shared_ptr<SysShowInGameTask> SystemTaskManager::CurrentChallengeTask() {
    // Only a found task is kept; after a null result the next call queries again. A kept task is
    // returned unchanged, even if its row has changed since, until ClearTempInfo drops it.
    if (currentChallengeTask) return currentChallengeTask;
    // Challenge tasks are series 1. A type without a class of its own still gets a plain
    // SysShowInGameTask.
    currentChallengeTask = InGameTask(1, [](int type) -> std::shared_ptr<SysShowInGameTask> {
        switch (type) {
            case 38:
                return std::make_shared<TaskChallengeKill>();
            case 34:
                return std::make_shared<TaskChallengeHeadshot>();
            case 33:
                return std::make_shared<TaskChallengeMultiKill>();
            default:
                return std::make_shared<SysShowInGameTask>();
        }
    });
    return currentChallengeTask;
}

std::shared_ptr<SysShowInGameTask> SystemTaskManager::CurrentPVPTask() {
    // Series 2 has its own type numbers: a headshot task is 30 here but 34 in the challenge
    // series. Nothing is stored, so each call builds a new object and a caller that needs one task
    // throughout must hold on to it.
    return InGameTask(2, [](int type) -> std::shared_ptr<SysShowInGameTask> {
        switch (type) {
            case 39:
                return std::make_shared<TaskChallengeKill>();
            case 31:
                return std::make_shared<TaskUseItem>();
            case 30:
                return std::make_shared<TaskChallengeHeadshot>();
            default:
                return std::make_shared<SysShowInGameTask>();
        }
    });
}

void SystemTaskManager::ClearTempInfo() {
    // OnRelease is called explicitly because another holder of the shared pointer could keep the
    // object alive after it is dropped here.
    if (currentChallengeTask) currentChallengeTask->OnRelease();
    currentChallengeTask = nullptr;
}

// --- event handlers ---

void SystemTaskManager::RegisterEventHandler(TaskMode mode, int type, const SysTaskEventHandler& handler) {
    const size_t index = static_cast<size_t>(mode);
    // Type 0, an empty handler and a mode without a table are ignored silently; before Init there
    // are no tables, so nothing can be registered.
    if (type == 0 || !handler || index >= _eventHandlers.size()) return;
    // The index operator creates the chain when the first handler for this type arrives.
    _eventHandlers[index][type].Add(handler);
}

void SystemTaskManager::UnRegisterEventHandler(TaskMode mode, int type, const SysTaskEventHandler& handler) {
    if (type == 0 || !handler) return;
    // The lookup does not create a chain, so removing a handler for an unknown type changes
    // nothing.
    if (HandlerChain* chain = GetEventHandler(mode, type)) chain->Remove(handler);
}

// Gives null for a mode without a table or a type that was never registered, and both callers test
// for it.
SystemTaskManager::HandlerChain* SystemTaskManager::GetEventHandler(TaskMode mode, int type) {
    const size_t index = static_cast<size_t>(mode);
    if (index >= _eventHandlers.size()) return nullptr;
    auto it = _eventHandlers[index].find(type);
    return it == _eventHandlers[index].end() ? nullptr : &it->second;
}

void SystemTaskManager::NotifyTaskEvent(const SystemTaskEvent* event) {
    if (!event) return;
    // An event whose mode and type have no chain is dropped.
    if (HandlerChain* chain = GetEventHandler(event->mode, event->taskTypeID)) chain->Raise(*event);
}

// --- bus handlers ---

MaybeOptions SystemTaskManager::OnRefreshTask(bool, const MaybeOptions& options) {
    // An option of another type makes any_cast give null, which NotifyTaskEvent ignores.
    if (options && !options->empty()) NotifyTaskEvent(std::any_cast<SystemTaskEvent>(&options->front()));
    return std::nullopt;
}

MaybeOptions SystemTaskManager::OnTaskChange(bool, const MaybeOptions&) {
    // The table event's own options are not passed on, so listeners have to read the tasks again.
    EventDispatcher::SendEvent(DataEventDef::Data_Task_Change);
    return std::nullopt;
}
