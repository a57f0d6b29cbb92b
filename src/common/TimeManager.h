#pragma once
// The persistent countdowns: cool-downs and limits that survive restarts. Each countdown's end
// time is kept in the player's module-status record whose type is the countdown's id (int1 the
// end in Unix seconds on the device's UTC clock, int2 the period it was started with).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "common/UpdateTime.h"
#include "core/Singleton.h"

class TimeManager : public FrameWork::Singleton<TimeManager> {
public:
    // --- start-up ---
    // Hooks the per-frame update to the app root.
    void Init();
    // Restores the daily-task countdown (601, one day) when its end is stored.
    void InitTime();
    void InitTime(int32_t id, int32_t cd);

    // --- stored end times ---
    // int1 of the module-status record of that type; 0 when there is none.
    int32_t GetTime(int32_t id);
    // Writes the record through the module-status service (int1 value, int2 cd, the rest 0).
    void SetTime(int32_t id, int32_t value, int32_t cd);

    // --- countdowns ---
    // Starts a countdown of `cd` seconds, or resumes the stored one; a running one is left alone.
    void SetTimeUpdate(int32_t id, int32_t cd);
    // Resumes a countdown only when its end is stored.
    void CheckResetUpdate(int32_t id, int32_t cd);
    std::shared_ptr<UpdateTime> GetUpdateTime(int32_t id) const;
    void AddTimeObject(const std::shared_ptr<UpdateTime>& t);
    // Removes it and announces "UI_Time_Complete_Remove".
    void RemoveTimeObject(const std::shared_ptr<UpdateTime>& t);
    // Re-bases every countdown on the device clock (after a return from the background).
    void ResetTime();
    // One frame: advances every countdown, then clears and removes the completed ones. Run by
    // the app root's onUpdate once Init has hooked it.
    void Update();

    std::vector<std::shared_ptr<UpdateTime>> UpdateTimelist;        // active countdowns, in start order
    std::map<int32_t, std::shared_ptr<UpdateTime>> UpdateTimeDict;  // id -> the first countdown added
};
