#pragma once
// A task as the screens see it: title, texts, progress, awards, claim and "go to".
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/SqlDataBase.h"
#include "progression/tasks/SystemTaskEvent.h"
#include "progression/tasks/TaskServerData.h"

// One award: item id, item variant id, count.
using TaskAward = std::array<int, 3>;

class SysTaskBase : public std::enable_shared_from_this<SysTaskBase> {
public:
    virtual ~SysTaskBase() = default;

    // --- lifetime ---
    virtual void OnRelease() = 0;
    // Keeps the row (none keeps an empty one) and, in the subclasses, the record of their kind.
    virtual void OnCreate(const Wexlo::SqlDataBase* config, const TaskServerData* serverData);

    // --- events and actions ---
    virtual void OnHandleTask(const SystemTaskEvent& event);
    virtual void OnUpdateTask();
    virtual void OnGoTo();
    virtual int GetDailyTaskID() const;
    // `callback` runs after a successful claim; it may be empty.
    virtual void OnGetAward(std::function<void()> callback);

    // --- display ---
    virtual std::vector<TaskAward> GetAwards() const;
    virtual std::string GetStateDesc() const;
    virtual std::string GetExDesc() const;
    virtual std::string GetTitle() const;
    virtual std::string GetProgressText() const;
    virtual float GetProgress() const;
    virtual std::string GetIconName() const;
    virtual void CheckIsComplete();

    // --- go-to actions ---
    void GoChallenge();
    void GoPK();
    void GoCoop();
    void GoMain();
    void GoUpgradeSelf();
    void GoStroyHardMode();
    void GoStroyNightMareMode();
    void GoShop();
    void GoStroyMode();
    void GoTopUp();
    void PopAddGold();
    void GoShootTarget();
    void GoUpgradeWeapon();
    void GoUpgradePanzer();

    bool goFlag = true;  // not read
    uint8_t state = 0;   // not used
    TaskServerData serverData;
};
