#pragma once
// The player's daily and main tasks as task objects for the screens, the ready-to-claim checks,
// and the relay of in-battle task events ("refreshTask") to the task objects that listen.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Options.h"
#include "core/Singleton.h"
#include "engine/core/Delegate.h"
#include "progression/tasks/SysDailyTask.h"
#include "progression/tasks/SysMainTask.h"
#include "progression/tasks/SysShowInGameTask.h"
#include "progression/tasks/SystemTaskEvent.h"

class SystemTaskManager : public FrameWork::Singleton<SystemTaskManager> {
public:
    using SysTaskEventHandler = engine::Delegate<void(const SystemTaskEvent&)>;
    // Registrations under one (mode, type), run in registration order.
    using HandlerChain = engine::Event<const SystemTaskEvent&>;

    // --- start and end ---
    // The bus handlers and the two handler maps.
    void Init();
    // Unregisters the bus handlers; nothing calls it.
    void Release();

    // --- task lists ---
    // Ready-to-claim first, then open ones, each by series; claimed tasks are not listed.
    std::vector<std::shared_ptr<SysDailyTask>> GetDailyTask();
    std::vector<std::shared_ptr<SysMainTask>> GetMainTask();
    // A task of GetDailyTask has status 2: the lobby's red dots.
    bool HasDailyTaskToClaim();

    // --- ready-to-claim checks ---
    // A row of that mode with status 2; any mode but Daily and Main is false.
    bool CheckHasCompleteTask(TaskMode mode);
    // A ready daily row whose task belongs to the series `type`.
    bool CheckHasCompleteDailyTask(int type);
    bool CheckHasCompleteMainTask();
    // Main task 1001 is absent or claimed.
    bool CheckHasCompleteSomeMainTask();

    // --- in-battle tasks ---
    // The open challenge-series task, cached once found; null without one.
    std::shared_ptr<SysShowInGameTask> CurrentChallengeTask();
    // A new object of the open PVP-series task at every read; null without one.
    std::shared_ptr<SysShowInGameTask> CurrentPVPTask();
    // Releases the cached challenge task; nothing calls it.
    void ClearTempInfo();

    // --- event handlers ---
    // Type 0 or an empty handler is ignored.
    void RegisterEventHandler(TaskMode mode, int type, const SysTaskEventHandler& handler);
    void UnRegisterEventHandler(TaskMode mode, int type, const SysTaskEventHandler& handler);
    // The chain of (mode, type), or null.
    HandlerChain* GetEventHandler(TaskMode mode, int type);
    void NotifyTaskEvent(const SystemTaskEvent* event);

    // --- bus handlers ---
    MaybeOptions OnRefreshTask(bool hasCallback, const MaybeOptions& options);
    MaybeOptions OnTaskChange(bool hasCallback, const MaybeOptions& options);

    std::shared_ptr<SysShowInGameTask> currentChallengeTask;
    std::vector<std::map<int, HandlerChain>> _eventHandlers;  // index = TaskMode

private:
    friend class FrameWork::Singleton<SystemTaskManager>;
    SystemTaskManager() = default;
};
