/*
 * Keeps the list of running part upgrades and moves it along once per frame. An upgrade enters
 * through Upgrade or, for records that still hold a time, through InitUpgradeTime; both end in
 * UpdgradeDelay, which finds the row of the next level and appends an item. Update ticks the items
 * in Processing and erases those in CompletedUpgrade, so a finished item still shows up in the
 * look-ups until the next pass. The counts and look-ups read the same list and change nothing in
 * it.
 */
#include "armory/WeaponPartUpgradeManager.h"

#include "app/GameRoot.h"
#include "armory/WeaponManager.h"
#include "common/TimeManager.h"
#include "core/Constant.h"
#include "data/DAO.h"
#include "data/rows/InventoryRows.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"

namespace {

// The part's level in the player's weapon row; none for a type outside 0 ... 5.
std::optional<int> PartLevel_WeaponPartUpgradeManager(const T_PlayerWeapon& row, int partType) {
    // The result is optional so that a part at level 0 stays distinct from a type that has no
    // column.
    switch (partType) {
        case 0: return row.lvCrit();
        case 1: return row.lvRof();
        case 2: return row.lvAmmo();
        case 3: return row.lvPrecise();
        case 4: return row.lvPenetrate();
        case 5: return row.lvRecoil();
        default: return std::nullopt;
    }
}

bool Ready(const std::shared_ptr<PartUpgradeItem>& item) {
    return item->CureentTime() <= 0;
}

}  // namespace

void WeaponPartUpgradeManager::Init() {
    GameRoot::Instance()->onUpdate += engine::Handler::Of(this, &WeaponPartUpgradeManager::Update);
}

void WeaponPartUpgradeManager::InitUpgradeTime() {
    auto rows = Wexlo::DAO<Wexlo::WeaponPartInfo>::GetAllInfos("WeaponPartInfo");
    if (!rows) return;
    // The row supplies just the weapon and the part type; UpdgradeDelay reads the part's level
    // again and picks the target from that. A restored item has no callback.
    for (const auto* row : *rows)
        if (TimeManager::Instance().GetTime(row->id) != 0) UpdgradeDelay(row->weapon_id, row->type, 0, nullptr);
}

void WeaponPartUpgradeManager::Upgrade(int weaponId, int partType, int costType, std::function<void()> callback) {
    UpdgradeDelay(weaponId, partType, costType, std::move(callback));
}

void WeaponPartUpgradeManager::UpdgradeDelay(int weaponId, int partType, int /*costType*/,
                                             std::function<void()> callback) {
    int target = 0;
    auto weapon = Wexlo::DAO<T_PlayerWeapon>::GetInfoWithCondition(Constant::tbl_player_weapon,
                                                                  {std::string("id"), weaponId});
    // The target stays 0 when the weapon row or the part type is unknown. Otherwise it names the
    // next level: a part at level 2 looks for its level 3 row.
    if (weapon)
        if (auto level = PartLevel_WeaponPartUpgradeManager(*weapon, partType))
            target = Wexlo::WeaponPartInfo::PartId(weaponId, partType, *level + 1);
    const auto* row = Wexlo::DAO<Wexlo::WeaponPartInfo>::GetById(target);
    // A part without a further level ends here: its time record is zeroed and the callback is
    // dropped without being called.
    if (!row) {
        TimeManager::Instance().SetTime(target, 0, 0);
        return;
    }
    auto item = std::make_shared<PartUpgradeItem>();
    item->Init(row, std::move(callback));
    PartUpgradeItemList.push_back(item);
}

void WeaponPartUpgradeManager::SetCompleteUpgrade(int Id) {
    for (auto& item : PartUpgradeItemList)
        if (item->weaponPartInfo && item->weaponPartInfo->id == Id) item->CompeteledUpgrade();
}

void WeaponPartUpgradeManager::ResetTime() {
    if (engine::Trace::Verbose()) engine::Trace::Line("tick", "WeaponPartUpgradeManager.ResetTime");
    for (auto& item : PartUpgradeItemList) item->ResetTime();
}

void WeaponPartUpgradeManager::Update() {
    if (engine::Trace::Verbose()) engine::Trace::Line("tick", "WeaponPartUpgradeManager");
    for (auto it = PartUpgradeItemList.begin(); it != PartUpgradeItemList.end();) {
        auto item = *it;  // a listener may change the list
        switch (item->upgradeState) {
            case UpgradeState::Processing: item->Update(); break;
            // Erase returns the following position, so the increment below must be skipped or one
            // item would miss its turn.
            case UpgradeState::CompletedUpgrade: it = PartUpgradeItemList.erase(it); continue;
            default: break;
        }
        ++it;
    }
}

// --- counts and look-ups ---

int WeaponPartUpgradeManager::IsHaveLevelUp() const {
    int n = 0;
    for (const auto& item : PartUpgradeItemList) n += Ready(item);
    return n;
}

int WeaponPartUpgradeManager::IsHaveLevelUpForOneWeapon(int weaponId) const {
    int n = 0;
    for (const auto& item : PartUpgradeItemList)
        n += item->weaponPartInfo && item->weaponPartInfo->weapon_id == weaponId && Ready(item);
    return n;
}

int WeaponPartUpgradeManager::WeaponTypePartUpgradeItem(int weaponType) const {
    int n = 0;
    const auto& catalogue = WeaponManager::Instance().WeaponAll;
    for (const auto& item : PartUpgradeItemList) {
        // Goes by state, not by remaining time as Ready does, so an item in state None is counted
        // too.
        if (!item->weaponPartInfo || item->upgradeState == UpgradeState::Processing) continue;
        const auto* info = catalogue.Find(item->weaponPartInfo->weapon_id);
        n += info && *info && (*info)->type == weaponType;
    }
    return n;
}

int WeaponPartUpgradeManager::GetLeveupWeaponId() const {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    const int primary = role ? role->srvData.primary : 0;
    int found = primary;
    for (const auto& item : PartUpgradeItemList) {
        // With primary 1001, ready rows 100213 and 100134 give 1001, while 100213 alone gives
        // 1002. With nothing ready the primary is returned, or 0 without role info.
        if (!item->weaponPartInfo || !Ready(item)) continue;
        const int w = item->weaponPartInfo->id / 100;
        if (w == primary) return primary;
        found = w;
    }
    return found;
}

// The list owns the item and Update may erase it on a later frame, so callers must not keep the
// pointer.
PartUpgradeItem* WeaponPartUpgradeManager::GetInfo(int partId) const {
    for (const auto& item : PartUpgradeItemList)
        if (item->PartID == partId) return item.get();
    return nullptr;
}

std::shared_ptr<PartUpgradeItem> WeaponPartUpgradeManager::GetPartUpgradeItem(int partId) const {
    std::shared_ptr<PartUpgradeItem> last;
    for (const auto& item : PartUpgradeItemList)
        if (item->PartID == partId) last = item;
    // The empty item is not put in the list, so Update does not tick it.
    return last ? last : std::make_shared<PartUpgradeItem>();
}

std::vector<std::shared_ptr<PartUpgradeItem>> WeaponPartUpgradeManager::CurrentWeaponPartItem(int weaponId) const {
    std::vector<std::shared_ptr<PartUpgradeItem>> items;
    for (const auto& item : PartUpgradeItemList)
        if (item->weaponPartInfo && item->weaponPartInfo->weapon_id == weaponId && !Ready(item)) items.push_back(item);
    return items;
}
