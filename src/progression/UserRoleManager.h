#pragma once
// The player's role manager. Only what the app frame reads is declared here so far.
#include <functional>
#include <map>
#include <memory>

#include "core/Options.h"
#include "core/Singleton.h"
#include "data/PlayerModuleStatus.h"
#include "services/srvdata/UserRoleSrvData.h"

// placeholder: the role of the signed-in player; only its record so far.
class UserRoleInfo {
public:
    UserRoleSrvData srvData;
};

class UserRoleManager : public FrameWork::Singleton<UserRoleManager> {
public:
    // Hooks the per-frame update and the destroy hook to the app root; true (ignored).
    bool Init();

    // --- after sign-in (called by UserDataManager) ---
    // Builds the role from the "player" row and runs `callback` once the last-login request
    // succeeded; without the row the error notice shows and `callback` does not run.
    void InitUserRoleData(const std::function<void()>& callback);
    // Follows the table event "player_module_status" and loads every module-status record
    // (a second row of one type is ignored).
    void InitPlayerModuleStatus();
    // Sets up the energy clock at the next server-time answer.
    void InitEp(const std::function<void()>& callback = nullptr);

    // The cached module-status record of that type, or none.
    // placeholder: records are held in `_playerModuleStatus` until the role manager loads them.
    const PlayerModuleStatus* GetPlayerModuleStatus(int type) const {
        auto it = _playerModuleStatus.find(type);
        return it == _playerModuleStatus.end() ? nullptr : &it->second;
    }

    std::shared_ptr<UserRoleInfo> userRoleInfo;  // null before sign-in
    // placeholder: module-status records by type, filled by the module-status service stand-in.
    std::map<int, PlayerModuleStatus> _playerModuleStatus;

private:
    // Table event of "player_module_status": refreshes the held record of the row's type.
    MaybeOptions OnPlayerModuleStatusChange(bool hasCallBack, const MaybeOptions& options);
    void Update();
    void OnDestroy();
};
