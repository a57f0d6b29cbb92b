#pragma once
// The player's state in memory: the role record, every module-status record by type, both kept
// up to date from the table events; the notices of role, money and module changes; the money and
// weapon questions; and the energy clock, which regenerates energy on server time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "armory/WeaponPosType.h"
#include "core/Options.h"
#include "core/Singleton.h"
#include "data/PlayerModuleStatus.h"
#include "engine/core/Delegate.h"
#include "progression/UserRoleInfo.h"
#include "services/srvdata/UserRoleSrvData.h"
#include "store/PriceType.h"

class UserRoleManager : public FrameWork::Singleton<UserRoleManager> {
public:
    // Hooks the energy clock to the root's frame and the clean-up to its destroy notice; true.
    bool Init();

    // --- after sign-in (called by UserDataManager) ---
    // Builds the role, runs the login-day service and calls `callback` once it succeeded; a
    // missing role record or a refused login shows the error notice and `callback` does not run.
    void InitUserRoleData(const std::function<void()>& callback);
    // Follows the player-table events, loads every module-status record (the first row of a type
    // wins) and the role's counters records.
    void InitPlayerModuleStatus();
    // Drops the role and empties the cache.
    void Clear();

    // --- module-status records ---
    // The cached record itself (changing it changes the cache), or none.
    PlayerModuleStatus* GetPlayerModuleStatus(int type) {
        auto it = _playerModuleStatus.find(type);
        return it == _playerModuleStatus.end() ? nullptr : &it->second;
    }
    // A copy typed as the view T, or none.
    template <class T>
    std::optional<T> GetPlayerModuleStatus(int type) const {
        auto it = _playerModuleStatus.find(type);
        if (it == _playerModuleStatus.end()) return std::nullopt;
        return it->second.To<T>();
    }
    // Writes the record for the player; `callback(true)` on success, nothing on an error reply.
    void UpdateSaveData(const PlayerModuleStatus& record, const std::function<void(bool)>& callback);

    // --- questions ---
    // Gold, diamonds, PvP coin or holiday coin; 0 for any other type and before sign-in.
    int64_t GetMoneyWithType(PriceType priceType) const;
    bool IsPlayerId(int id) const { return userRoleInfo && userRoleInfo->srvData.id == id; }
    // The primary slot's weapon choice of the role; none for other slots and before sign-in.
    std::shared_ptr<WeaponData> GetUserRoleWeapon(WeaponPosType posType) const;

    // --- energy clock ---
    // Settles the clock at the next server-time answer (at once when it is known), then `callback`.
    void InitEp(const std::function<void()>& callback = nullptr);
    // The settlement with a server-time text.
    void OnGetNetTimeSuc(const std::string& timeText);
    // The period P: static 3 x the VIP energy factor x vipTime in single precision, truncated.
    int EpPeriod() const;

    // --- notices (subscribe with +=) ---
    engine::Event<const UserRoleSrvData&> OnPlayerDataChanged;
    engine::Event<int64_t, int64_t> onMoneyChanged;  // gold, diamonds
    engine::Event<const PlayerModuleStatus&> OnPlayerModuleStatus;

    std::shared_ptr<UserRoleInfo> userRoleInfo;               // null before sign-in
    std::map<int, PlayerModuleStatus> _playerModuleStatus;  // the cache, one record per type

    // --- energy clock state ---
    int duringtime = 0;      // seconds: the period of the last settlement
    float vipTime = 0.8f;    // a factor of the period
    double currnettime = 0;  // Unix seconds: the clock's server time, advanced by real time
    double willtime = 0;     // Unix seconds: when the next unit is due
    bool IsStartEpTime = false;
    bool GetNetTime = false;  // the first settlement succeeded
    float delatime = 0;       // real seconds since the last "UI_EP_ChangeTime"

private:
    MaybeOptions OnPlayerChange(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnMoneyChange(bool hasCallBack, const MaybeOptions& options);
    MaybeOptions OnPlayerModuleStatusChange(bool hasCallBack, const MaybeOptions& options);
    // The role record from the player tables into the held role; false when the tables lack it.
    bool RebuildRole();
    void Update();  // the energy countdown
    void OnDestroy();
    // Writes record 301 with the new base, keeping its int6.
    void WriteEpBase(int64_t base);
};
