/*
 * Holds the signed-in player's role and derives everything else from its server record. Init
 * stores the record and rebuilds the attributes from the matching level row, and later level or
 * equipment changes adjust those attributes in place. The online counters are loaded through
 * UserRoleManager, advanced from the root's frame event and written back through the same manager.
 * The weapon questions choose between the owned primary weapon and a temporary one, which also
 * carries the head-shot count of the current battle.
 */
#include "progression/UserRoleInfo.h"

#include <algorithm>
#include <cmath>

#include "app/GameRoot.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "battle/stage/SectionManager.h"
#include "common/GlobalMiscData.h"
#include "data/DAO.h"
#include "data/rows/ProgressRows.h"
#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "modes/activity/ActivityBattle.h"
#include "modes/activity/ActivityManager.h"
#include "progression/UserRoleManager.h"
#include "data/records/VipCardBase.h"

namespace {

// Scans the level table for the first row with this level and returns a copy, so the result does
// not depend on the table's storage. A missing table or level gives nullopt, and the callers then
// add no level values.
std::optional<Wexlo::ActorLevel> LevelRow(int lv) {
    auto rows = Wexlo::DAO<Wexlo::ActorLevel>::GetAllInfos("ActorLevel");
    if (!rows) return std::nullopt;
    for (const Wexlo::ActorLevel* row : *rows)
        if (row->lv == lv) return row->Copy();
    return std::nullopt;
}

}  // namespace

// --- building ---

void UserRoleInfo::Init(const UserRoleSrvData& data) {
    srvData = data;
    roleType = Wexlo::RoleType::Player;
    // A new attribute object is made on each Init, so a pointer kept from before no longer follows
    // the role.
    roleAttr = std::make_shared<Wexlo::RoleAttribute>();
    userRoleBaseInfo.reset();
    ReCalcRoleInfo();
    // Every table event re-runs Init; one quit save is enough.
    if (!quitSubscribed_) {
        // Without a root the flag stays false, and the next Init tries to subscribe again.
        if (GameRoot* root = GameRoot::Instance()) {
            root->onApplicationQuit += engine::Handler::Of(this, &UserRoleInfo::OnQuit);
            quitSubscribed_ = true;
        }
    }
}

void UserRoleInfo::ReCalcRoleInfo() {
    // The reset must come first because the level values are added with +=. Battle power comes
    // last because it reads the attack value of the level row just loaded.
    roleAttr->ResetData();
    userRoleBaseInfo = LevelRow(srvData.lv);
    if (userRoleBaseInfo) {
        roleAttr->maxHp += userRoleBaseInfo->hp;
        roleAttr->defense += static_cast<float>(userRoleBaseInfo->def);
    }
    roleAttr->battlePower = CalcBattlePower();
}

// --- level, experience and energy ---

int UserRoleInfo::GetMaxEp() {
    return static_cast<int>(VipCardBase::InForce().energyMax());
}

int UserRoleInfo::GetNeedExpByLv(int lv) {
    // Row N holds the experience for climbing from N to N + 1, hence lv - 1: level 5 reads row 4.
    if (lv <= 1) return 0;
    const Wexlo::ActorUpgrade* row = Wexlo::DAO<Wexlo::ActorUpgrade>::GetById(lv - 1);
    return row ? row->exp : 0;
}

float UserRoleInfo::GetLvProgress() const {
    // A level below 1 counts as having no experience.
    return GetLvProgress(srvData.lv, srvData.lv < 1 ? 0 : srvData.exp);
}

float UserRoleInfo::GetLvProgress(int lv, int exp) {
    // At level 4 with 50 experience, a need of 200 for level 5 gives 0.25.
    const int need = GetNeedExpByLv(lv + 1);
    // The last level needs nothing more: it is full, not a division by zero.
    if (need == 0) return 1.0f;
    return static_cast<float>(exp) / static_cast<float>(need);
}

void UserRoleInfo::AddExp(int amount) {
    // A scratch player row does the climbing, so the level rules stay in T_Player. Only level and
    // experience are copied back; the list of changed achievements is dropped.
    T_Player row;
    row.Level(srvData.lv);
    row.Exp(srvData.exp);
    AchivementList changed;
    row.addExp(amount, changed);
    srvData.lv = row.Level();
    srvData.exp = row.Exp();
    UpdateRoleBaseInfo();
}

void UserRoleInfo::UpdateRoleBaseInfo() {
    // The old row's share must be taken off before the row is replaced, otherwise the amounts to
    // subtract are lost. Unlike ReCalcRoleInfo, this keeps whatever else has been added to maxHp
    // and defense.
    if (userRoleBaseInfo) {
        roleAttr->maxHp -= userRoleBaseInfo->hp;
        roleAttr->defense -= static_cast<float>(userRoleBaseInfo->def);
    }
    userRoleBaseInfo = LevelRow(srvData.lv);
    if (userRoleBaseInfo) {
        roleAttr->maxHp += userRoleBaseInfo->hp;
        roleAttr->defense += static_cast<float>(userRoleBaseInfo->def);
    }
}

// --- attributes ---

float UserRoleInfo::CalcBattlePower() {
    // Each equipment level is worth 50 points: levels 3 and 4 add 350 to the level row's attack.
    int levels = 0;
    for (int lv : srvData.equips) levels += lv;
    return static_cast<float>((userRoleBaseInfo ? userRoleBaseInfo->atk : 0) + 50 * levels);
}

void UserRoleInfo::UpgradeEquipment(int equipType, int toLv) {
    // Slots count from 1 while the list counts from 0; a slot outside the list is ignored.
    if (equipType < 1 || equipType > static_cast<int>(srvData.equips.size())) return;
    srvData.equips[equipType - 1] = toLv;
    roleAttr->battlePower = CalcBattlePower();
}

Wexlo::RoleAttribute UserRoleInfo::CompareWithEquipment(int equipType, int fromLv, int toLv) const {
    Wexlo::RoleAttribute diff;
    // A level without a row contributes nothing to its side of the difference.
    if (auto to = GetEquipmentLevelInfo(equipType, toLv)) AddEquipment(diff, *to);
    if (auto from = GetEquipmentLevelInfo(equipType, fromLv)) RemoveEquipment(diff, *from);
    // Assigned after both helpers, so it replaces any battle power they left. It uses the 50
    // points per level of CalcBattlePower: from 2 to 5 gives 150.
    diff.battlePower = static_cast<float>((toLv - fromLv) * 50);
    return diff;
}

bool UserRoleInfo::IsAchievementsFinish() const {
    return Wexlo::DAO<T_PlayerAchivement>::GetInfoWithSqlPrepare(
               "select * from player_achivement where player_id=? and status=2 order by status desc",
               {srvData.id})
        .has_value();
}

// --- online time ---

void UserRoleInfo::Save(const PlayerModuleStatus& record) {
    UserRoleManager::Instance().UpdateSaveData(record, nullptr);
}

void UserRoleInfo::InitOnLineInfo() {
    // Counters already running are ahead of the cached copy, so a second call must not reload
    // them.
    if (OnLineTime) return;
    OnLineTime = UserRoleManager::Instance().GetPlayerModuleStatus<PMS_OnLineTime>(
        static_cast<int>(E_PlayerModuleStatusType::OnLineTime));
    if (!OnLineTime) {
        OnLineTime = PMS_OnLineTime();
        Save(*OnLineTime);
    }
    if (!onlineCounting_) {
        if (GameRoot* root = GameRoot::Instance()) {
            root->onUpdate += engine::Handler::Of(this, &UserRoleInfo::OnLineTimeUpdate);
            onlineCounting_ = true;
        }
    }
}

void UserRoleInfo::InitPlayerCount() {
    // Unlike the online counters, this copy is read again from the cache at every call.
    PlayerCount = UserRoleManager::Instance().GetPlayerModuleStatus<PMS_PlayerCount>(
        static_cast<int>(E_PlayerModuleStatusType::PlayerCount));
    if (!PlayerCount) {
        PlayerCount = PMS_PlayerCount();
        Save(*PlayerCount);
    }
}

void UserRoleInfo::InitPmsData() {
    InitOnLineInfo();
    InitPlayerCount();
}

void UserRoleInfo::OnLineTimeUpdate() {
    GameRoot* root = GameRoot::Instance();
    // Time spent paused is not counted, neither towards the totals nor towards the next save.
    if (!OnLineTime || (root && root->IsApplicationPause)) return;
    const float step = engine::Time::unscaledDeltaTime();
    m_onLineTimeInterval += step;
    m_onLineTimeSaveInterval += step;
    if (m_onLineTimeInterval > 1.0f) {
        // Only whole seconds go into the counters and the fraction is carried over, so no time is
        // lost to rounding. With 1.02 s gathered and 0.5 s carried, 1 is added and about 0.52 s is
        // kept.
        const float total = m_onLineTimeInterval + m_onLineTimeSep;
        const int whole = static_cast<int>(std::floor(total));
        OnLineTime->Total(OnLineTime->Total() + whole);
        OnLineTime->DayTotal(OnLineTime->DayTotal() + whole);
        OnLineTime->LoadTotal(OnLineTime->LoadTotal() + whole);
        m_onLineTimeSep = total - static_cast<float>(whole);
        m_onLineTimeInterval = 0;
    }
    if (m_onLineTimeSaveInterval > 10.0f) {
        Save(*OnLineTime);
        m_onLineTimeSaveInterval = 0;
    }
}

void UserRoleInfo::OnQuit() {
    // Writes the seconds counted since the last periodic save.
    if (OnLineTime) Save(*OnLineTime);
}

// --- weapons and battle props ---

std::shared_ptr<WeaponData> UserRoleInfo::GetPlayerCurrentWeapon() const {
    if (const auto* weapon = StorageManager::Instance().weaponDict.Find(srvData.primary)) return *weapon;
    return nullptr;
}

int UserRoleInfo::GetRoleFire() const {
    if (srvData.primary == 0) return 0;
    const auto weapon = GetPlayerCurrentWeapon();
    return weapon ? weapon->power.Value() : 0;
}

float UserRoleInfo::GetRolePrimaryChapterid() const {
    const auto weapon = GetPlayerCurrentWeapon();
    return weapon && weapon->weaponInfo ? weapon->weaponInfo->chapter_id : 0;
}

bool UserRoleInfo::GetRolePrimaryPartFull() const {
    const auto weapon = GetPlayerCurrentWeapon();
    if (!weapon) return false;
    const auto& widgets = weapon->props.widgets;
    return std::all_of(widgets.begin() + 1, widgets.end(), [](int lv) { return lv >= 5; });
}

std::shared_ptr<WeaponData> UserRoleInfo::GetPrimaryWeapon() {
    // The order of the tests is the priority: tutorial, then holiday battle, then target range,
    // then the owned weapon.
    if (GlobalMiscData::TutorialPhase() == 1) {  // the shooting lesson's rifle
        auto weapon = WeaponData::GetTutorialWeaponData(TutorialWeaponId);
        // Entered in the storage dictionary so that lookups by this id find it; TryAdd keeps an
        // entry that is already there.
        StorageManager::Instance().weaponDict.TryAdd(TutorialWeaponId, weapon);
        return weapon;
    }
    ActBattle = Activity::ActivityManager::Instance().GetActivityAs<Activity::ActivityBattle>(Activity::E_Activity::Battle);
    if (ActBattle && ActBattle->CheckIsActivityStageLevel(SectionManager::Instance().subLevelId)) {
        // A holiday series is fought with its own weapon at the top level, made fresh each time.
        const bool zombi = ActBattle->CurrentBattleType() == Activity::ActivityBattle::E_BattleType::Zombi;
        // Replacing the whole value also sets the head-shot count back to 0.
        _tempWeapondata = TempWeaponData{
            WeaponData::GetMaxLevelWeaponData(zombi ? Activity::ActivityBattle::ZombiWeaponId
                                                    : Activity::ActivityBattle::DarkWeaponId),
            0};
        return _tempWeapondata->TempWeapondata;
    }
    if (GlobalMiscData::Instance()._gameMode == GlobalMiscData::GameMode::TargetRange) {
        // Made once and kept, so the head-shot count survives repeated requests. A different
        // recommended weapon takes effect only after ClearTempWeapon.
        if (!_tempWeapondata) _tempWeapondata = TempWeaponData{DailyMissionRecomandWeapon, 0};
        return _tempWeapondata->TempWeapondata;
    }
    return GetPlayerCurrentWeapon();
}

void UserRoleInfo::SetHeadShoot(int n) {
    if (!_tempWeapondata) return;
    _tempWeapondata->Headshot = n;
    if (DaliyTaskModelHitEnemy) DaliyTaskModelHitEnemy(n);
}

int UserRoleInfo::SkillCount(int propId) {
    const auto* prop = StorageManager::Instance().consumableDict.Find(propId);
    // An unknown prop and an entry holding a null pointer both count as 0.
    return prop && *prop ? (*prop)->count : 0;
}
