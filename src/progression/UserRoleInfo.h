#pragma once
// The player's role in memory: the role record from the player tables, the level row, the
// computed attributes, the online-time counters and a few per-battle values. The role manager
// makes it and rebuilds it after every change of the player's tables; it never writes a table.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "armory/TempWeaponData.h"
#include "data/PlayerModuleStatus.h"
#include "data/records/ActorRecords.h"
#include "data/rows/T_Player.h"
#include "progression/RoleBase.h"
#include "services/srvdata/UserRoleSrvData.h"

class WeaponData;
namespace Activity {
class ActivityBattle;
}

class UserRoleInfo : public Wexlo::RoleBase {
public:
    // --- building ---
    // Around a new role record: attributes recalculated, the quit save subscribed (once).
    void Init(const UserRoleSrvData& data);
    void setPlayerTable(const T_Player& row) { playerTable = row; }

    // --- level, experience and energy ---
    // The energy cap: static value 27 truncated.
    static int GetMaxEp();
    // Experience level `lv` needs from the level below: 0 for level 1 and for a missing row.
    static int GetNeedExpByLv(int lv);
    // Share of the next level reached; 1 when the next level needs nothing.
    float GetLvProgress() const;
    static float GetLvProgress(int lv, int exp);
    // Adds experience to the held record and climbs levels as the services do.
    void AddExp(int amount);
    // Swaps the held level row's hp and def for those of the current level.
    void UpdateRoleBaseInfo();

    // --- attributes ---
    float CalcBattlePower() override;
    void UpgradeEquipment(int equipType, int toLv) override;
    // The attribute difference between two levels of one equipment slot.
    Wexlo::RoleAttribute CompareWithEquipment(int equipType, int fromLv, int toLv) const;
    static float GetMoveSpeedWithSpeedFactor(float factor) { return (factor + 1) * moveSpeedBaseValue; }

    // --- weapons and battle props ---
    // The current power of the owned primary weapon; 0 without one.
    int GetRoleFire() const;
    int GetRolePrimaryFire() const { return GetRoleFire(); }
    // The chapter of the owned primary weapon's configuration row; 0 without one.
    float GetRolePrimaryChapterid() const;
    // Every part level from the second on is at least 5.
    bool GetRolePrimaryPartFull() const;
    // The weapon the player fights with: the tutorial rifle, the target range's or holiday
    // battle's temporary weapon, else the owned primary weapon (none when not owned).
    std::shared_ptr<WeaponData> GetPrimaryWeapon();
    std::shared_ptr<WeaponData> GetPlayerCurrentWeapon() const;
    // Kept on the temporary weapon and told to the daily-task indicator; nothing without one.
    void SetHeadShoot(int n);
    void ClearTempWeapon() { _tempWeapondata.reset(); }
    const std::optional<TempWeaponData>& TargetRangeTempWapon() const { return _tempWeapondata; }
    int GetPrimarySkillCount() const { return SkillCount(srvData.primarySkill); }
    int GetSecondarySkillCount() const { return SkillCount(srvData.secondarySkill); }

    static constexpr int TutorialWeaponId = 102022;

    // --- achievements ---
    void AddNewMedall(int id) { newMedallArray.try_emplace(id, id); }
    const std::map<int, int>& NewMedallArray() const { return newMedallArray; }
    // The player has a finished, unclaimed achievement.
    bool IsAchievementsFinish() const;

    // --- online time ---
    // Loads or creates the counters copies (types 1005 and 1006) and starts counting.
    void InitOnLineInfo();
    void InitPlayerCount();
    void InitPmsData();
    // Per frame: real seconds into the counters; a save every 10 s.
    void OnLineTimeUpdate();
    void OnQuit();

    UserRoleSrvData srvData;
    T_Player playerTable;                                // the raw "player" row
    std::optional<Wexlo::ActorLevel> userRoleBaseInfo;  // the level row of the current level
    std::string pName;                                   // nothing reads it
    std::function<void(int)> DaliyTaskModelHitEnemy;     // the target-range indicator's head-shot count
    std::shared_ptr<WeaponData> DailyMissionRecomandWeapon;  // chosen on the target-range panel
    // The holiday battle activity, looked up at every primary-weapon request.
    std::shared_ptr<Activity::ActivityBattle> ActBattle;
    std::optional<PMS_OnLineTime> OnLineTime;
    std::optional<PMS_PlayerCount> PlayerCount;
    float m_onLineTimeInterval = 0, m_onLineTimeSaveInterval = 0, m_onLineTimeSep = 0;  // seconds
    static inline float moveSpeedBaseValue = 5;

private:
    void ReCalcRoleInfo();
    static void Save(const PlayerModuleStatus& record);
    static int SkillCount(int propId);

    std::optional<TempWeaponData> _tempWeapondata;

    std::map<int, int> newMedallArray;  // id -> id
    bool quitSubscribed_ = false;       // the quit save is subscribed once, whatever Init runs
    bool onlineCounting_ = false;       // OnLineTimeUpdate is subscribed
};
