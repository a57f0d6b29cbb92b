#pragma once
// The player's daily tasks: the day's rows made from the configuration table "DailyTask", the
// progress every game event adds to the tasks of its type, the kill-target tasks counted during a
// battle, completion after an advert and the award of a finished task.
#include <functional>
#include <optional>
#include <vector>

#include "data/rows/ProgressRows.h"
#include "services/ServiceUtil.h"

// Task types: the `type` column of "DailyTask".
enum class DailyTaskType {
    BuyDiamondTime = 1,
    EquipUpgrade = 13,
    LansquennetUpgrade = 15,
    WeaponUpgrade = 17,
    WeaponEquipUpgrade = 18,
    Combo = 33,
    SingleLevelShootKill = 34,
    KillTarget = 35,
    HostageRescue = 36,
    MultipleKill = 37,
    ChestKill = 38,
    LimbaKill = 39,
    Advertisement = 40,
    CompleteSingleMode = 41,
    KillEnemy = 42,
    HeadShootEnemy = 43,
    CompleteRewardMode = 44,
    HoldBreath = 45,
    UseSkill = 46,
};

class DailyTaskService {
public:
    static DailyTaskService& Instance();

    // --- progress ---
    // Advances every task of the type by the amount (best value or sum by its progress type) and
    // writes every daily task row (joined to an open settlement: see below).
    void UpdateDailyTaskService(int taskType, int amount, const ServiceSuccess& succ);
    // Marks an open task done at once (after its advert); no reply for an unknown task id.
    void CompleteDailyTaskForHandle(int taskId, const ServiceSuccess& succ);

    // --- the day's rows ---
    // Replaces the player's rows with fresh open ones; the doubled tasks are drawn once a day.
    void InitDailyTaskService(const ServiceSuccess& succ);
    // Nothing calls it: deletes every row, or makes the day's rows when there are none.
    void DeleteDailyTaskService(const ServiceSuccess& succ);

    // --- award ---
    // "TaskId", "pid": pays a finished task (doubled when its param3 is set) and marks it taken.
    void GetDailyAward(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                       const ServiceFail& sysFail = nullptr);
    // The task's award items [id, num × multiplier, rev] in slot order; empty without a record.
    std::vector<AwardTriple> getAwardList(int taskId, int multiplier = 1);

    // --- kill-target tasks of a battle ---
    // Copies the rows that name a target tag, when a battle starts.
    void GetTaskInfo();
    // One kill of an actor whose configuration tag is `victimTag` (a victim without a record is
    // not counted, so its caller does not call).
    void CheckDailyTask(int victimTag, int taskType);
    // Writes the copies back; no reply while there are none (joined to an open settlement: see below).
    void UpdateTargetDailyTaskService(const ServiceSuccess& succ);
    void ClearTargetKillTaskList() { KillTargetPlayer_DailyTask.clear(); }

    // --- joining a settlement ---
    // While a Joined lives, the two updates above advance its copy of the rows instead of writing
    // them: the settlement writes the rows with its own, in one transaction, so a stage that stays
    // unwon counts no task. Each update still traces its call; its callback waits for that write.
    class Joined {
    public:
        Joined();
        ~Joined();  // drops whatever was not taken
        Joined(const Joined&) = delete;
        Joined& operator=(const Joined&) = delete;
        // The rows' sync entries (none when no update came), and the callbacks to run once they
        // were written; ends the joining.
        struct Taken {
            nlohmann::json update = nlohmann::json::array();
            std::vector<ServiceSuccess> written;
        };
        Taken Take();
    };

    std::vector<T_PlayerDailyTask> KillTargetPlayer_DailyTask;  // the battle's copies

private:
    DailyTaskService() = default;
    // The rows an update works on: the joined copy, or the table's rows.
    std::vector<T_PlayerDailyTask> RowsToUpdate() const;
    // Writes the rows by their own reply, or keeps them in the joined copy.
    void WriteRows(const std::string& operation, const ServiceRequest& request, std::vector<T_PlayerDailyTask> rows,
                   const ServiceSuccess& succ);

    struct Joining {
        std::optional<std::vector<T_PlayerDailyTask>> rows;  // none until the first update
        std::vector<ServiceSuccess> written;
    };
    std::optional<Joining> joining_;
};
