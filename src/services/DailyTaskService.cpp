/*
 * Moves daily task rows through their states: made with status 1, raised to 2 when progress
 * (Param2) reaches the task's target, and set to 3 once the award is paid. Updates load the rows,
 * change them in memory and send the whole set back as a sync reply. Kill-target tasks are counted
 * on copies, taken by GetTaskInfo and written back by UpdateTargetDailyTaskService. While a
 * settlement is being joined, updates pile up in `joining_` until Take hands over the rows and
 * their callbacks.
 */
#include "services/DailyTaskService.h"

#include <algorithm>

#include "common/ToolUtil.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/LocalDataManager.h"
#include "data/records/ProgressRecords.h"
#include "services/ServiceErrorCode.h"

namespace {

const std::string kService_DailyTaskService = "DailyTaskService.";
const std::string kTaskcellDay = "TaskcellDay";  // device day of the year the doubled tasks were drawn

// Reads the whole table, with no condition on player or day.
std::vector<T_PlayerDailyTask> AllTaskRows() {
    return Wexlo::DAO<T_PlayerDailyTask>::GetInfosWithSqlPrepare("select * from player_daily_task", {});
}

// Gives an empty list when the configuration table can't be read; an update then advances nothing
// but still writes its rows.
std::vector<const Wexlo::DailyTask*> TasksOfType(int taskType) {
    std::vector<const Wexlo::DailyTask*> tasks;
    if (auto all = Wexlo::DAO<Wexlo::DailyTask>::GetAllInfos("DailyTask"))
        for (const Wexlo::DailyTask* task : *all)
            if (task->type == taskType) tasks.push_back(task);
    return tasks;
}

nlohmann::json UpdateOf(const std::vector<T_PlayerDailyTask>& rows) {
    nlohmann::json update = nlohmann::json::array();
    for (const T_PlayerDailyTask& row : rows)
        update.push_back(ServiceUtil::SyncEntry(Constant::tbl_player_daily_task, row));
    return update;
}

void Answer_DailyTaskService(const std::string& operation, const ServiceRequest& request,
                             const nlohmann::json& sync, const ServiceSuccess& succ) {
    ServiceUtil::Reply(kService_DailyTaskService + operation, request,
                       {{"ec", ServiceErrorCode::Success}, {"sync", sync}}, succ);
}

}  // namespace

DailyTaskService& DailyTaskService::Instance() {
    return FrameWork::KeptInstance<DailyTaskService>([] { return new DailyTaskService(); });
}

// --- progress ---

std::vector<T_PlayerDailyTask> DailyTaskService::RowsToUpdate() const {
    // A second update in the same joining must go on from the first one's result. Read from the
    // table, it would lose that progress, which has not been written yet.
    if (joining_ && joining_->rows) return *joining_->rows;
    return AllTaskRows();
}

void DailyTaskService::WriteRows(const std::string& operation, const ServiceRequest& request,
                                 std::vector<T_PlayerDailyTask> rows, const ServiceSuccess& succ) {
    if (!joining_) {
        Answer_DailyTaskService(operation, request, {{"update", UpdateOf(rows)}}, succ);
        return;
    }
    // The rows go with the settlement's own reply; this one only answers the call.
    ServiceUtil::Reply(kService_DailyTaskService + operation, request, {{"ec", ServiceErrorCode::Success}},
                       nullptr);
    // This replaces the joined rows as a whole, so the rows passed in must have started from
    // RowsToUpdate, or earlier updates are lost.
    joining_->rows = std::move(rows);
    if (succ) joining_->written.push_back(succ);
}

void DailyTaskService::UpdateDailyTaskService(int taskType, int amount, const ServiceSuccess& succ) {
    std::vector<T_PlayerDailyTask> rows = RowsToUpdate();
    const auto tasks = TasksOfType(taskType);
    for (T_PlayerDailyTask& row : rows) {
        for (const Wexlo::DailyTask* task : tasks) {
            if (task->id != row.TaskId()) continue;
            // Type 0 keeps the best single value and type 1 adds up. With progress 3 and an amount
            // of 5, type 0 gives 5 and type 1 gives 8.
            if (task->progress_type == 0 && row.Param2() < amount) row.Param2(amount);
            if (task->progress_type == 1) row.Param2(row.Param2() + amount);
            // With a target of 10, progress 8 keeps the row at 1 and progress 10 makes it 2. A
            // claimed row stays at 3 as long as its progress is not below the target.
            if (row.Param2() < task->param2)
                row.Status(1);
            else if (row.Status() != 3)
                row.Status(2);
        }
    }
    WriteRows("UpdateDailyTaskService", {{"taskType", std::to_string(taskType)}, {"amount", std::to_string(amount)}},
              std::move(rows), succ);
}

void DailyTaskService::CompleteDailyTaskForHandle(int taskId, const ServiceSuccess& succ) {
    std::vector<T_PlayerDailyTask> rows = AllTaskRows();
    const Wexlo::DailyTask* task = Wexlo::DAO<Wexlo::DailyTask>::GetById(taskId);
    if (!task) return;
    for (T_PlayerDailyTask& row : rows) {
        // Only an open row may be finished this way; without the status test a claimed row would
        // go back to 2 and could be paid again.
        if (row.TaskId() != taskId || row.Status() != 1) continue;
        row.Status(2);
        // Progress is lifted to the target along with the status. Otherwise the next
        // UpdateDailyTaskService of this type would find it short and reopen the row.
        row.Param2(task->param2);
    }
    Answer_DailyTaskService("CompleteDailyTaskForHandle", {{"taskId", std::to_string(taskId)}},
                            {{"update", UpdateOf(rows)}}, succ);
}

// --- the day's rows ---

void DailyTaskService::InitDailyTaskService(const ServiceSuccess& succ) {
    const int playerId = ServiceUtil::CurrentPlayerId();
    if (playerId == 0) {
        // Without a signed-in role there is no player to make rows for.
        ServiceUtil::Reply(kService_DailyTaskService + "InitDailyTaskService", {},
                           ServiceUtil::ErrorReply(ServiceErrorCode::MissingRow), succ);
        return;
    }
    const int first = ToolUtil::getRateInRange(0, 9);
    // Both numbers are positions in the configuration table, not task ids. Drawing again until
    // they differ gives two separate positions; one past the table's end doubles nothing.
    int second = ToolUtil::getRateInRange(0, 9);
    while (second == first) second = ToolUtil::getRateInRange(0, 9);

    const int today = ToolUtil::getTodayNumOfYear();
    int drawnOn = 0;
    LocalDataManager::Instance().GetValue(kTaskcellDay, drawnOn);
    // A new draw is made only when the stored day differs from today. Later calls on the same day
    // still reset progress and status, but take the doubling from the existing rows.
    const bool drawDoubled = drawnOn != today;
    if (drawDoubled) LocalDataManager::Instance().SetValue(kTaskcellDay, today);

    const std::vector<T_PlayerDailyTask> existing = AllTaskRows();
    std::vector<T_PlayerDailyTask> fresh;
    auto tasks = Wexlo::DAO<Wexlo::DailyTask>::GetAllInfos("DailyTask");
    if (tasks) {
        for (size_t i = 0; i < tasks->size(); ++i) {
            const Wexlo::DailyTask* task = (*tasks)[i];
            T_PlayerDailyTask row;
            row.PlayerId(playerId);
            row.TaskId(task->id);
            row.Series(1), row.Degree(1), row.Day(1);
            row.Param1(task->param1);
            row.Param2(0);
            row.Status(1);
            // Stays 0 when no old row matches, so a task added after the day's draw is not
            // doubled.
            int doubled = 0;
            if (drawDoubled) {
                doubled = static_cast<int>(i) == first || static_cast<int>(i) == second ? 1 : 0;
            } else {
                // The day's draw is kept by position: the task ids run 1 ... n in table order.
                for (const T_PlayerDailyTask& old : existing)
                    if (old.TaskId() == static_cast<int>(i) + 1) doubled = old.Param3();
            }
            // GetDailyAward reads this mark later to choose the multiplier.
            row.Param3(doubled);
            fresh.push_back(row);
        }
    }
    Answer_DailyTaskService("InitDailyTaskService", {}, {{"update", UpdateOf(fresh)}}, succ);
}

void DailyTaskService::DeleteDailyTaskService(const ServiceSuccess& succ) {
    const std::vector<T_PlayerDailyTask> rows = AllTaskRows();
    if (rows.empty()) {
        // With no rows to delete, fresh ones are made, and the caller's callback gets an empty
        // object instead of that call's data.
        InitDailyTaskService([succ](const nlohmann::json&) {
            if (succ) succ(nlohmann::json::object());
        });
        return;
    }
    Answer_DailyTaskService("DeleteDailyTaskService", {},
                            {{"update", nlohmann::json::array()}, {"delete", UpdateOf(rows)}}, succ);
}

// --- award ---

std::vector<AwardTriple> DailyTaskService::getAwardList(int taskId, int multiplier) {
    std::vector<AwardTriple> awards;
    const Wexlo::DailyTask* task = Wexlo::DAO<Wexlo::DailyTask>::GetById(taskId);
    if (!task) return awards;
    // A slot with id 0 is unused and skipped. Only the count is multiplied: a count of 100 with
    // multiplier 2 becomes 200, while `rev` passes through unchanged.
    for (const AwardTriple& slot : AwardSlotsOf(*task))
        if (slot.id != 0) awards.push_back({slot.id, slot.count * multiplier, slot.rev});
    return awards;
}

void DailyTaskService::GetDailyAward(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                     const ServiceFail&) {
    auto reply = [&](const nlohmann::json& answer) {
        ServiceUtil::Reply(kService_DailyTaskService + "GetDailyAward", request, answer, succ);
    };
    auto error = [&](int code) { reply(ServiceUtil::ErrorReply(code)); };

    const auto taskId = ServiceUtil::RequiredInt(request, "TaskId");
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    if (!taskId || !pid) return error(ServiceErrorCode::BadParameter);
    auto player = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), *pid});
    if (!player) return error(ServiceErrorCode::MissingRow);
    auto row = Wexlo::DAO<T_PlayerDailyTask>::GetInfoWithCondition(
        Constant::tbl_player_daily_task, {std::string("player_id"), *pid, std::string("task_id"), *taskId});
    if (!row) return error(ServiceErrorCode::TaskMissing);
    // Only status 2 goes on to payment. A value outside 0 to 3 is answered as Success with an
    // empty update, so nothing is paid or marked.
    switch (row->Status()) {
        case 3: return error(ServiceErrorCode::AwardAlreadyClaimed);
        case 1: return error(ServiceErrorCode::TaskNotFinished);
        case 0: return error(ServiceErrorCode::TaskNotInProgress);
        case 2: break;
        default: return reply({{"ec", ServiceErrorCode::Success}, {"sync", {{"update", nlohmann::json::array()}}}});
    }
    const auto awards = getAwardList(*taskId, row->Param3() != 0 ? 2 : 1);
    // The list is empty both for a task without a configuration record and for one whose slots are
    // all unused; either way the row stays unclaimed.
    if (awards.empty()) return error(ServiceErrorCode::TaskMissing);
    auto money = Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition(Constant::tbl_player_money,
                                                                 {std::string("player_id"), *pid});
    if (!money) return error(ServiceErrorCode::MissingRow);

    // The same buffers and flags go through every addItem call and then into getItemInfoSyncMap,
    // so the sync has to be built after the last award.
    GrantBuffers buffers;
    MoneyFlags flags;
    for (const AwardTriple& award : awards)
        ServiceUtil::Instance().addItem(&*player, &*money, buffers, award, *pid, flags);
    nlohmann::json sync = ServiceUtil::Instance().getItemInfoSyncMap(&*player, &*money, buffers, flags);
    // The status is set before the row is added to the sync, so the claim travels in the same
    // reply as the award. Sent without it, the row would stay at 2 and could be claimed again.
    row->Status(3);
    ServiceUtil::Instance().addPlayerDailyTaskToSync(*row, sync);
    reply({{"ec", ServiceErrorCode::Success}, {"sync", sync}});
}

// --- kill-target tasks of a battle ---

void DailyTaskService::GetTaskInfo() {
    // Emptied first, so that a second call does not hold each row twice.
    KillTargetPlayer_DailyTask.clear();
    for (const T_PlayerDailyTask& row : AllTaskRows())
        if (row.Param1() > 0) KillTargetPlayer_DailyTask.push_back(row);
}

// Works only on the copies in memory, so GetTaskInfo has to run before the first kill, and nothing
// is written until UpdateTargetDailyTaskService.
void DailyTaskService::CheckDailyTask(int victimTag, int taskType) {
    const auto tasks = TasksOfType(taskType);
    for (T_PlayerDailyTask& row : KillTargetPlayer_DailyTask) {
        for (const Wexlo::DailyTask* task : tasks) {
            if (task->id != row.TaskId()) continue;
            // A kill counts only for the row's own target tag. With target count 3 and progress 2,
            // a matching kill gives 3 and the next line sets status 2.
            if (victimTag == row.Param1()) row.Param2(row.Param2() + 1);
            if (row.Param2() >= task->param2 && row.Status() != 3) row.Status(2);
        }
    }
}

void DailyTaskService::UpdateTargetDailyTaskService(const ServiceSuccess& succ) {
    // Returns without calling `succ`, so a caller must not wait for the callback when no
    // kill-target task was copied.
    if (KillTargetPlayer_DailyTask.empty()) return;
    if (!joining_) {
        Answer_DailyTaskService("UpdateTargetDailyTaskService", {},
                                {{"update", UpdateOf(KillTargetPlayer_DailyTask)}}, succ);
        return;
    }
    // The copies replace their rows, as their own write would have.
    std::vector<T_PlayerDailyTask> rows = RowsToUpdate();
    // Player id and task id together identify a row. A match is overwritten whole, including
    // progress another update added to it since the copy was taken; a copy without a match is
    // appended.
    for (const T_PlayerDailyTask& copy : KillTargetPlayer_DailyTask) {
        auto same = std::find_if(rows.begin(), rows.end(), [&](const T_PlayerDailyTask& row) {
            return row.PlayerId() == copy.PlayerId() && row.TaskId() == copy.TaskId();
        });
        if (same != rows.end())
            *same = copy;
        else
            rows.push_back(copy);
    }
    WriteRows("UpdateTargetDailyTaskService", {}, std::move(rows), succ);
}

// --- joining a settlement ---

DailyTaskService::Joined::Joined() {
    // The state belongs to the single service instance, so only one joining can be open: a second
    // Joined would discard the rows and callbacks the first had gathered.
    Instance().joining_.emplace();
}

DailyTaskService::Joined::~Joined() {
    // Does nothing after Take, which has already ended the joining. Otherwise the gathered rows
    // are dropped and their callbacks never run.
    Instance().joining_.reset();
}

DailyTaskService::Joined::Taken DailyTaskService::Joined::Take() {
    auto& joining = Instance().joining_;
    Taken taken;
    // A second Take ends here with an empty result, so the same rows are not handed out twice.
    if (!joining) return taken;
    if (joining->rows) taken.update = UpdateOf(*joining->rows);
    // The callbacks must be moved out before the reset below destroys them. After that reset,
    // updates write their rows directly again.
    taken.written = std::move(joining->written);
    joining.reset();
    return taken;
}
