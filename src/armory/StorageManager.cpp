/*
 * Builds the player's inventory caches from the player tables, keeps them in step through table
 * events, and answers lookups, rankings and affordability tests from memory. Init runs first
 * because it loads the part table; after sign-in the owned weapons must be loaded before the
 * display list and the skill items, since the one reads weaponDict and the other adds to it. Table
 * events replace a weapon or skill model with a fresh one but change a held consumable in place.
 * Requests only hand string parameters to a service; the caches move when the table events arrive.
 */
#include "armory/StorageManager.h"

#include <algorithm>
#include <string>

#include "app/GameRoot.h"
#include "battle/stage/StageManager.h"
#include "core/Assert.h"
#include "core/Debug.h"
#include "core/EventDispatcher.h"
#include "core/EventKeys.h"
#include "data/DAO.h"
#include "data/DataStore.h"
#include "data/DataStoreEventType.h"
#include "data/PlayerDBTableNames.h"
#include "data/TableEvent.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "services/ChangeItmeSkillService.h"
#include "services/ChangePrimaryToSecondary.h"
#include "services/ChangeWeaponService.h"
#include "services/LockWeaponService.h"
#include "services/SellItemService.h"
#include "services/ServiceErrorCode.h"
#include "services/ServiceUtil.h"
#include "services/srvdata/WeaponSrvData.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

using Index_StorageManager = PlayerDBTableNameIndex;

// The start-up load and the table listener both build entries here, so an entry has the same four
// columns whichever way it came in.
std::shared_ptr<PropInfo> ConsumableFrom(const Wexlo::RowMap& row) {
    return std::make_shared<PropInfo>(Wexlo::IntOf(row, "prop_id"), Wexlo::IntOf(row, "count"),
                                      Wexlo::IntOf(row, "equiped"), Wexlo::IntOf(row, "equiped_count"));
}

constexpr int kPreviewRevision = 1101;  // the grade every display preview is shown in
constexpr int kFirstTwoStarBlackListStage = 200102;

// The role record, null before sign-in.
const UserRoleSrvData* Role_StorageManager() {
    const auto& info = UserRoleManager::Instance().userRoleInfo;
    return info ? &info->srvData : nullptr;
}

// Gold costs can be paid in diamonds at 100 gold a diamond, rounded up.
bool Affordable(const Wexlo::WeaponPartInfo& row, const UserRoleSrvData& role) {
    if (row.cost_type == 1) {
        // A price of 250 gold becomes 2 + 1 = 3 diamonds, while 200 gold is exactly 2.
        const int64_t inDiamonds = row.cost_gold / 100 + (row.cost_gold % 100 > 0 ? 1 : 0);
        return role.gold > row.cost_gold || role.diamond > inDiamonds;
    }
    // Every cost_type other than 1 is priced in cost_gem, and gold can't stand in for it.
    return role.diamond > row.cost_gem;
}

std::string Text_StorageManager(int64_t value) {
    return std::to_string(value);
}

// Runs the caller's routine once the reply's table events are applied.
ServiceSuccess Then(const StorageManager::Done& succ) {
    // The routine is captured by value because the caller's reference may be gone by the time the
    // reply comes. An empty routine is allowed and skipped; the reply's content is not read.
    return [succ](const nlohmann::json&) {
        if (succ) succ();
    };
}

}  // namespace

// --- start-up ---

bool StorageManager::Init() {
    weaponDict.Clear();
    weaponSkillDict.Clear();
    consumableDict.Clear();
    localAllWeaponDic.Clear();
    _propsCacheDict.Clear();
    // NextPartAffordable searches this list, so if the table can't be read the list is empty and
    // no part counts as affordable.
    li_PartInfo = Wexlo::DAO<Wexlo::WeaponPartInfo>::GetAllInfos("WeaponPartInfo")
                      .value_or(std::vector<const Wexlo::WeaponPartInfo*>{});
    weaponModleController = std::make_unique<WeaponModleControler>();
    return true;
}

// The single list of event names and handlers, used both to register and to unregister. A listener
// added here is therefore also removed by OnDestroy; one registered elsewhere would be left
// behind.
template <class Each>
void StorageManager::ForEachRegistration(Each each) {
    auto table = [](Index_StorageManager index) { return PlayerDBTableNames::GetTableName(index); };
    for (Index_StorageManager index :
         {Index_StorageManager::player_avatar, Index_StorageManager::player_consumable,
          Index_StorageManager::player_material, Index_StorageManager::player_fragment})
        each(table(index), engine::Handler::Of(this, &StorageManager::OnPropChange));
    for (Index_StorageManager index :
         {Index_StorageManager::player_weapon, Index_StorageManager::player_skill})
        each(table(index), engine::Handler::Of(this, &StorageManager::OnWeaponChange));
    for (Index_StorageManager index :
         {Index_StorageManager::player_lansq, Index_StorageManager::player_lansq_force})
        each(table(index), engine::Handler::Of(this, &StorageManager::OnLansquenetChange));
    // A team change and the end of a got-weapon display each have a handler of their own. The
    // second name is a UI event, not a table, so its handler reads no row.
    each(table(Index_StorageManager::player_team), engine::Handler::Of(this, &StorageManager::OnTeamChange));
    each(UIEventKeyDef::UI_SGWPP_ShowWeaponEnd,
         engine::Handler::Of(this, &StorageManager::OnShowGotWeaponEnd));
}

// --- after sign-in ---

void StorageManager::InitPropsCache() {
    // A second sign-in in one run must not double every listener.
    ForEachRegistration([](const std::string& name, const EventDispatcher::OnEvent& handler) {
        EventDispatcher::UnRegEvent(name, handler);
        EventDispatcher::RegEvent(name, handler);
    });
    _propsCacheDict.Clear();
    if (auto* root = GameRoot::Instance()) {
        // Removed before it is added for the same reason as the listeners above: after several
        // sign-ins the root still holds one OnDestroy handler.
        root->onDestroy -= engine::Handler::Of(this, &StorageManager::OnDestroy);
        root->onDestroy += engine::Handler::Of(this, &StorageManager::OnDestroy);
    }
    for (const Wexlo::Props* prop :
         Wexlo::DAO<Wexlo::Props>::GetAllInfos("Props").value_or(std::vector<const Wexlo::Props*>{}))
        _propsCacheDict.TryAdd(prop->id, prop);
}

void StorageManager::OnDestroy() {
    ForEachRegistration([](const std::string& name, const EventDispatcher::OnEvent& handler) {
        EventDispatcher::UnRegEvent(name, handler);
    });
}

// Emptying weaponDict also drops the skill items kept in it, so InitSkillData has to run again
// after this. A query that fails counts as no rows and leaves the map empty.
void StorageManager::InitWeaponData() {
    weaponDict.Clear();
    for (const Wexlo::RowMap& row :
         DataStore::Instance().Query("select * from player_weapon as pw").value_or(Wexlo::Rows{})) {
        WeaponSrvData record;
        record.InitWithDB(row);
        auto weapon = std::make_shared<WeaponData>();
        weapon->Init(record);
        weaponDict.TryAdd(record.id, weapon);
    }
}

// Walks the shop's goods and keeps those with shop_type 1. It doesn't empty localAllWeaponDic: an
// id already there keeps its record and is only logged, so a fresh list needs Init or Clear
// beforehand.
void StorageManager::InitAlllWeaponData() {
    auto goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetAllInfos("PurchaseItem")
                     .value_or(std::vector<const Wexlo::PurchaseItem*>{});
    for (const Wexlo::PurchaseItem* item : goods) {
        if (item->shop_type != 1) continue;
        const int w = item->id;
        // An owned weapon is shared with weaponDict, not copied, so a change made to the model
        // through one map is seen through the other.
        if (const auto* owned = weaponDict.Find(w)) {
            (*owned)->InitWeaponDown();
            if (!localAllWeaponDic.TryAdd(w, *owned))
                Debug::Log("LocalAllWeaponDic-------------Same Key Contain:" + std::to_string(w));
            continue;
        }
        auto info =
            Wexlo::DAO<Wexlo::WeaponInfo>::GetInfoWithSqlPrepare("select * from WeaponInfo where id=?", {w});
        Assert::Be(info.has_value(), "GetLocalWeaponData error propid={0}", w);
        // The preview is made from a hand-filled server record, so it goes through the same Init
        // as an owned weapon: level 1, star 1 and every part at level 1.
        WeaponSrvData record;
        record.weapon_id = w;
        record.lv = 1;
        record.star = 1;
        record.rev_id = kPreviewRevision;
        record.widgets.fill(1);
        auto preview = std::make_shared<WeaponData>();
        preview->Init(record);
        preview->InitWeaponDown();
        if (!localAllWeaponDic.TryAdd(w, preview))
            Debug::Log("LocalAllWeaponDic-------------Same Key:" + std::to_string(w));
    }
}

// Runs after InitWeaponData, which would otherwise wipe the skill items from weaponDict again. One
// object goes into both maps, so weaponSkillDict is a narrower view of the same models.
void StorageManager::InitSkillData() {
    weaponSkillDict.Clear();
    for (const Wexlo::RowMap& row :
         DataStore::Instance().Query("select * from player_skill as ps").value_or(Wexlo::Rows{})) {
        SkillSrvData record;
        record.InitWithDB(row);
        auto skill = std::make_shared<WeaponSkillData>();
        skill->Init(record);
        weaponDict.Set(record.id, skill);
        weaponSkillDict.Set(record.id, skill);
    }
    // The rest only feeds the start-up trace. The name stays "none" when no entry is equipped as
    // PlayerPrimary.
    std::string primary = "none";
    for (const auto& [id, weapon] : weaponDict)
        if (weapon->equipState == WeaponEquipState::PlayerPrimary)
            primary =
                std::to_string(weapon->props.weapon_id) + " power " + std::to_string(weapon->power.Value());
    // weaponDict holds the skill items too, so the weapons alone are the difference: 12 entries
    // with 3 skill items give 9 weapons.
    engine::Trace::Line(
        "start", "inventory: weapons " + std::to_string(weaponDict.size() - weaponSkillDict.size()) +
                     ", skill items " + std::to_string(weaponSkillDict.size()) + ", primary " + primary +
                     ", on sale " + std::to_string(localAllWeaponDic.size()));
}

void StorageManager::InitConsumableData() {
    consumableDict.Clear();
    InitPropWithDB(PropType::Consumable);
}

void StorageManager::InitPropWithDB(PropType type) {
    if (type != PropType::Consumable) return;
    // Rows with a count of 0 are left out, which matches UpdatePropData dropping an entry when its
    // count reaches 0.
    for (const Wexlo::RowMap& row : DataStore::Instance()
                                        .Query("select * from player_consumable where count>0")
                                        .value_or(Wexlo::Rows{})) {
        auto entry = ConsumableFrom(row);
        consumableDict.TryAdd(entry->id, entry);
    }
    SortConsumables();
}

// An entry without a propCfg sorts as sub_type 0. For sub_types 2, 5, none, 5 the order becomes 5,
// 5, 2, none, with the two 5s as they stood.
void StorageManager::SortConsumables() {
    auto subType = [](const std::shared_ptr<PropInfo>& p) { return p->propCfg ? p->propCfg->sub_type : 0; };
    consumableDict.StableSort(
        [&](const auto& a, const auto& b) { return subType(a.second) > subType(b.second); });
}

// --- lookups ---

std::shared_ptr<WeaponData> StorageManager::GetWeaponData(int id) const {
    const auto* weapon = weaponDict.Find(id);
    return weapon ? *weapon : nullptr;
}

// Looks in the display records first, then among the owned weapons, and only then builds a
// preview. Whatever it finds or builds is stored, so later calls with that id return the same
// object. A weapon already listed by InitAlllWeaponData keeps that record and isn't rebuilt at its
// top star.
std::shared_ptr<WeaponData> StorageManager::GetLocalWeaponData(int id) {
    if (id == 0) return nullptr;
    if (const auto* shown = localAllWeaponDic.Find(id)) return *shown;
    if (const auto* owned = weaponDict.Find(id)) {
        localAllWeaponDic.Set(id, *owned);
        return *owned;
    }
    auto info =
        Wexlo::DAO<Wexlo::WeaponInfo>::GetInfoWithSqlPrepare("select * from WeaponInfo where id=?", {id});
    Assert::Be(info.has_value(), "GetLocalWeaponData error propid={0}", id);
    // The level cap belongs to the star, not the weapon, so it is read from the WeaponStar row of
    // star_max. Without that row the level is 0, and so are the parts.
    auto star = Wexlo::DAO<Wexlo::WeaponStar>::GetInfoWithSqlPrepare("select * from WeaponStar where id=?",
                                                                     {info->star_max});
    WeaponSrvData record;
    record.weapon_id = id;
    record.star = info->star_max;
    record.lv = star ? star->weapon_lv_max : 0;
    // With a cap of 30 the preview has level 30 but parts at 5; with a cap of 3 the parts are at
    // 3.
    record.rev_id = kPreviewRevision;
    // The part table stops at level 5 while a star's level cap runs higher.
    record.widgets.fill(std::min(record.lv, WeaponData::PartMaxLevel));
    auto preview = std::make_shared<WeaponData>();
    preview->Init(record);
    localAllWeaponDic.Set(id, preview);
    return preview;
}

// Unlike the icon lookups below, a missing id is logged as an error here. The props cache is
// filled by InitPropsCache, so before sign-in or after Clear every id is missing.
const Wexlo::Props* StorageManager::GetProps(int id) const {
    if (const auto* prop = _propsCacheDict.Find(id)) return *prop;
    Debug::LogError("UserDataManager getProps err id=" + std::to_string(id));
    return nullptr;
}

// Consumables are the one type held in memory, so any other type gives null whatever the id. The
// entry returned is the cached one, and later table events change its counts under the holder.
std::shared_ptr<PropInfo> StorageManager::GetPropInfoWithType(PropType type, int id) const {
    if (type != PropType::Consumable) return nullptr;
    const auto* entry = consumableDict.Find(id);
    return entry ? *entry : nullptr;
}

// An absent entry means none are held, because entries at 0 are not kept in consumableDict.
int StorageManager::GetRevivalCount() const {
    const auto* entry = consumableDict.Find(RevivalPropId);
    return entry ? (*entry)->count : 0;
}

std::shared_ptr<engine::Sprite> StorageManager::GetPropIconByPropId(int id) const {
    const auto* prop = _propsCacheDict.Find(id);
    if (!prop) return nullptr;
    return Wexlo::ResUtil::GetPropIconByIconName((*prop)->icon, false, false);
}

// The prop's type picks the column: icon_special for weapons and fragments, icon for the rest. An
// unknown id gives null without a log line.
std::shared_ptr<engine::Sprite> StorageManager::GetSmallPropIconByPropId(int id) const {
    const auto* prop = _propsCacheDict.Find(id);
    if (!prop) return nullptr;
    const int type = (*prop)->type;
    const bool small =
        type == static_cast<int>(PropType::Weapon) || type == static_cast<int>(PropType::Fragment);
    return Wexlo::ResUtil::GetPropIconByIconName(small ? (*prop)->icon_special : (*prop)->icon, false, false);
}

void StorageManager::Clear() {
    weaponDict.Clear();
    consumableDict.Clear();
    _propsCacheDict.Clear();
    localAllWeaponDic.Clear();
}

// --- table listeners ---

MaybeOptions StorageManager::OnWeaponChange(bool, const MaybeOptions& options) {
    // Serves both player_weapon and player_skill, told apart by the table name. Each update builds
    // a new model and puts it in place of the old one, so code that holds the earlier pointer
    // still sees the earlier values.
    std::string table;
    int type = 0;
    const Wexlo::RowMap* row = nullptr;
    if (!Wexlo::ReadTableEvent(options, table, type, row)) return std::nullopt;
    const int k = Wexlo::IntOf(*row, "id");
    const bool skill = table == PlayerDBTableNames::GetTableName(Index_StorageManager::player_skill);
    if (type == static_cast<int>(DataStoreEventType::Delete)) {
        weaponDict.Remove(k);
        weaponSkillDict.Remove(k);
        return std::nullopt;
    }
    // A weapon that has just been gained is handled as an Update as well; it is recognised further
    // down by having no old model.
    if (type != static_cast<int>(DataStoreEventType::Update)) return std::nullopt;
    // Has to be read before the Set below replaces the entry, since the old values decide which
    // event goes out.
    std::shared_ptr<WeaponData> old = GetWeaponData(k);
    // Skill items go into both maps, as in InitSkillData, and send no Weapon_Unlock event.
    if (skill) {
        SkillSrvData record;
        record.InitWithDB(*row);
        auto fresh = std::make_shared<WeaponSkillData>();
        fresh->Init(record);
        weaponDict.Set(k, fresh);
        weaponSkillDict.Set(k, fresh);
        return std::nullopt;
    }
    WeaponSrvData record;
    record.InitWithDB(*row);
    auto fresh = std::make_shared<WeaponData>();
    fresh->Init(record);
    weaponDict.Set(k, fresh);
    // One event name covers three cases, told apart by the number of options: one for a new
    // weapon, two for a changed equiped value, three for a changed part. When equiped and a part
    // change together, only the equip form is sent.
    const std::string unlock = EventName(EventKeys::Weapon_Unlock);
    if (!old) {
        EventDispatcher::SendEvent(unlock, Options{std::any(fresh)});
    } else if (old->props.equiped != fresh->props.equiped) {
        EventDispatcher::SendEvent(unlock, Options{std::any(fresh), std::any(old)});
    } else {
        // Reports the first part that differs and stops: if slots 2 and 4 both changed, the event
        // names slot 2. If no part differs, for example when only the level changed, nothing is
        // sent.
        for (size_t i = 0; i < fresh->props.widgets.size(); ++i) {
            if (fresh->props.widgets[i] == old->props.widgets[i]) continue;
            EventDispatcher::SendEvent(
                unlock, Options{std::any(fresh), std::any(old), std::any(static_cast<WeaponPart>(i))});
            break;
        }
    }
    return std::nullopt;
}

MaybeOptions StorageManager::OnPropChange(bool, const MaybeOptions& options) {
    std::string table;
    int type = 0;
    const Wexlo::RowMap* row = nullptr;
    if (!Wexlo::ReadTableEvent(options, table, type, row)) return std::nullopt;
    // The listener is registered for the avatar, material and fragment tables too, but only
    // consumables are cached, so their events end here.
    if (table == PlayerDBTableNames::GetTableName(Index_StorageManager::player_consumable))
        UpdatePropData(PropType::Consumable, type, *row);
    return std::nullopt;
}

// Brings consumableDict in line with one changed row, keyed by prop_id and not by the row's own
// id.
void StorageManager::UpdatePropData(PropType type, int eventType, const Wexlo::RowMap& row) {
    if (type != PropType::Consumable) return;
    const int p = Wexlo::IntOf(row, "prop_id");
    const int count = Wexlo::IntOf(row, "count");
    if (eventType == static_cast<int>(DataStoreEventType::Delete)) {
        consumableDict.Remove(p);
    } else if (eventType == static_cast<int>(DataStoreEventType::Update)) {
        // A count of 0 removes the entry, so 3 to 0 drops it and 3 to 2 edits it. A prop not held
        // yet is added only from a count of 1 upwards, which keeps empty entries out of the map.
        if (auto* held = consumableDict.Find(p)) {
            if (count > 0) {
                // Readers hold this entry: it changes in place.
                (*held)->count = count;
                (*held)->equipedCount = Wexlo::IntOf(row, "equiped_count");
                (*held)->equiped = Wexlo::IntOf(row, "equiped");
            } else {
                consumableDict.Remove(p);
            }
        } else if (count >= 1) {
            consumableDict.TryAdd(p, ConsumableFrom(row));
        }
    }
    // A new entry has to be moved to the place of its sub_type. The sort is stable, so the others
    // keep their order.
    SortConsumables();
}

MaybeOptions StorageManager::OnLansquenetChange(bool, const MaybeOptions& options) {
    std::string table;
    int type = 0;
    const Wexlo::RowMap* row = nullptr;
    if (!Wexlo::ReadTableEvent(options, table, type, row) ||
        type != static_cast<int>(DataStoreEventType::Update))
        return std::nullopt;
    // Both tables lead to the same mercenary query but name its key differently. For a
    // player_lansq_force row with id 9 and player_lansq_id 4 the key is 4; for a player_lansq row
    // it is the id itself.
    const bool force = table == PlayerDBTableNames::GetTableName(Index_StorageManager::player_lansq_force);
    const int key = Wexlo::IntOf(*row, force ? "player_lansq_id" : "id");
    auto rows =
        DataStore::Instance()
            .Query(
                "select * from player_lansq pl, player_lansq_force plf where pl.id=plf.player_lansq_id "
                "and pl.id=?",
                {key})
            .value_or(Wexlo::Rows{});
    // The join should give exactly one row; anything else, a failed query included, is logged. The
    // rows aren't stored, so this listener changes no cache.
    if (rows.size() != 1)
        Debug::LogError("OnLansquenetChange count=" + std::to_string(rows.size()) + " error");
    return std::nullopt;
}

MaybeOptions StorageManager::OnTeamChange(bool, const MaybeOptions&) {
    // Nothing is cached from the team; the read is kept for what it costs.
    DataStore::Instance().Query("select * from player_team");
    return std::nullopt;
}

// The end of one display starts the next, which is how the queue from ShowAllGotWeapons empties
// itself one page at a time.
MaybeOptions StorageManager::OnShowGotWeaponEnd(bool, const MaybeOptions&) {
    ShowNextGotWeapon();
    return std::nullopt;
}

// --- rankings and counts ---

std::shared_ptr<WeaponData> StorageManager::Strongest(int weaponType) const {
    // Starting from 0 with a comparison that accepts equality lets an entry of power 0 still be
    // chosen, so null means that no entry matched. For type 0 an entry without weaponInfo takes
    // part; for a given type it is passed over.
    std::shared_ptr<WeaponData> best;
    int bestPower = 0;
    for (const auto& [id, weapon] : weaponDict) {
        if (!weapon || (weaponType != 0 && (!weapon->weaponInfo || weapon->weaponInfo->type != weaponType)))
            continue;
        // Not below the best so far: a tie goes to the later entry.
        if (weapon->power.Value() >= bestPower) {
            best = weapon;
            bestPower = weapon->power.Value();
        }
    }
    return best;
}

// Each match adds 1 and everything else adds 0. Entries without weaponInfo have no type to compare
// and count as 0.
int StorageManager::CountOfType(int weaponType) const {
    int n = 0;
    for (const auto& [id, weapon] : weaponDict)
        n += weapon && weapon->weaponInfo && weapon->weaponInfo->type == weaponType;
    return n;
}

std::vector<std::shared_ptr<WeaponData>> StorageManager::GetWeaponDataWithWeaponId(int weaponId, int star,
                                                                                   bool containUse) const {
    // The list shares its models with weaponDict and follows that map's order. Leaving out used
    // entries goes by equipState, so anything other than None is skipped.
    std::vector<std::shared_ptr<WeaponData>> list;
    for (const auto& [id, weapon] : weaponDict) {
        if (!weapon || weapon->props.weapon_id != weaponId) continue;
        if (star != -1 && weapon->props.star != star) continue;
        if (!containUse && weapon->equipState != WeaponEquipState::None) continue;
        list.push_back(weapon);
    }
    return list;
}

// The maximum is cut to an int before the comparison because the current power is an int; a
// fraction in the maximum would otherwise keep the two from ever being equal.
bool StorageManager::WeaponIsMaxLevel(int weaponId) const {
    auto weapon = GetWeaponData(weaponId);
    return weapon && weapon->weaponInfo &&
           weapon->power.Value() == static_cast<int>(weapon->GetWeaponMaxPower(weapon->weaponInfo));
}

// --- red marks and stage-power tests ---

bool StorageManager::NextPartAffordable(const WeaponData& weapon, int index) const {
    // Slot 0 is refused, so the part slots start at 1. Without a role there is no balance to test,
    // and the answer is false.
    const UserRoleSrvData* role = Role_StorageManager();
    if (!role || index < 1 || index >= static_cast<int>(weapon.props.widgets.size())) return false;
    // The row looked for is that of the next level: a part at level 2 needs the row for level 3. A
    // part at level 5 asks for level 6, which is either missing or above PartMaxLevel, so it gives
    // false.
    const int id =
        Wexlo::WeaponPartInfo::PartId(weapon.props.weapon_id, index, weapon.props.widgets[index] + 1);
    for (const Wexlo::WeaponPartInfo* row : li_PartInfo)
        if (row && row->id == id) return row->Level <= WeaponData::PartMaxLevel && Affordable(*row, *role);
    return false;
}

int StorageManager::WeaponShowRedNum(int weaponId) const {
    auto weapon = GetWeaponData(weaponId);
    if (!weapon) return 0;
    int count = 0;
    // Each slot is tested against the whole balance on its own. A result of 3 means that any one
    // of three parts can be paid, not that all three can be paid together.
    for (int i = 1; i <= 5; ++i) count += NextPartAffordable(*weapon, i);
    return count;
}

bool StorageManager::PartRed(int weaponId, int index) const {
    auto weapon = GetWeaponData(weaponId);
    if (!weapon) {
        Debug::Log("Can't find this weapon");
        return false;
    }
    return NextPartAffordable(*weapon, index);
}

// True when the player is stuck: the primary weapon is too weak for both stages, and no part
// upgrade is within reach.
bool StorageManager::FirstNoCoinReward(const Wexlo::StageLevel* stageLevel) const {
    const Wexlo::StageLevel* blackList =
        StageManager::Instance().GetLastBlackListStage(StageManager::Instance().GetNewestChapterUnLocked());
    const UserRoleSrvData* role = Role_StorageManager();
    auto primary = role ? GetWeaponData(role->primary) : nullptr;
    if (!primary) return false;
    // An affordable part means the player can still grow stronger, and a weapon at its maximum
    // can't be helped by coins, so both cases end in false.
    if (WeaponShowRedNum(role->primary) > 0 || WeaponIsMaxLevel(role->primary)) return false;
    // Without the stage or a blacklist stage to compare with there is nothing to be too weak for.
    if (!stageLevel || !blackList) return false;
    const int power = primary->power.Value();
    // With power 500, stages at 600 and 550 give true, while 600 and 500 give false, because
    // matching a stage's fire is enough for it.
    return stageLevel->fire > power && blackList->fire > power;
}

// Reaching the stage's fire exactly is enough. A missing stage row, role or primary weapon gives
// false.
bool StorageManager::FirstEnter2LevelBlackList() const {
    const Wexlo::StageLevel* stage = Wexlo::DAO<Wexlo::StageLevel>::GetById(kFirstTwoStarBlackListStage);
    const UserRoleSrvData* role = Role_StorageManager();
    auto primary = role ? GetWeaponData(role->primary) : nullptr;
    return stage && primary && primary->power.Value() >= stage->fire;
}

// --- got-weapon queue ---

void StorageManager::ShowAllGotWeapons(GotWeapons pairs) {
    // The new list replaces the queue, so pairs still waiting from an earlier call are dropped.
    _needShowWeapons = std::move(pairs);
    ShowNextGotWeapon();
}

void StorageManager::ShowNextGotWeapon() {
    // Walks past pairs whose revision row is missing or has no star. With stars 0, 3 and 2 the
    // first call scans two pairs, shows the second and leaves the third for the next call.
    size_t scanned = 0;
    std::optional<std::pair<int, int>> found;
    while (scanned < _needShowWeapons.size() && !found) {
        const auto& pair = _needShowWeapons[scanned++];
        const auto* rev = Wexlo::DAO<Wexlo::PropsRev>::GetById(pair.second);
        if (rev && rev->star > 0) found = pair;
    }
    // Everything scanned goes, the shown pair included, or the next call would show it again. The
    // pair was copied into found, so it outlives the erase, and the queue is already up to date
    // when the page opens.
    _needShowWeapons.erase(_needShowWeapons.begin(),
                           _needShowWeapons.begin() + static_cast<std::ptrdiff_t>(scanned));
    if (found)
        PageManager::Instance().PopPage("StoreGetWeaponPopPage",
                                        Options{std::any(found->first), std::any(found->second)});
}

// --- requests ---

void StorageManager::ReqEquipWeaponChange(int who, int type, int selectedId, const Done& succ,
                                          const Failed&) {
    const UserRoleSrvData* role = Role_StorageManager();
    int pid = ServiceUtil::CurrentPlayerId();
    // A who of 1 or more names a slot counted from 1, so who 2 reads slots[1]. Past the last slot,
    // or without a role, the id sent is 0; with who below 1 it is the current player's.
    if (who >= 1) pid = role && who <= static_cast<int>(role->slots.size()) ? role->slots[who - 1] : 0;
    ChangeWeaponService::Instance().changeWeapon({{"pid", Text_StorageManager(pid)},
                                                  {"type", Text_StorageManager(type)},
                                                  {"who", Text_StorageManager(who)},
                                                  {"id", Text_StorageManager(selectedId)}},
                                                 Then(succ));
}

// The player id passed in is ignored: the request is sent for the current player.
void StorageManager::ReqItemSkillChange(int id, int /*playerId*/, int equiped, int equipedCount,
                                        const Done& succ, const Failed&) {
    ChangeItmeSkillService::Instance().ChangeSkill(
        {{"pid", Text_StorageManager(ServiceUtil::CurrentPlayerId())},
         {"id", Text_StorageManager(id)},
         {"equiped", Text_StorageManager(equiped)},
         {"equipedCount", Text_StorageManager(equipedCount)}},
        Then(succ));
}

void StorageManager::ReqChangPrimaryAndSecondary(int changeType, const Done& succ, const Failed&) {
    ChangePrimaryToSecondary::Instance().ChangePrimaryAndSecondary(
        {{"pid", Text_StorageManager(ServiceUtil::CurrentPlayerId())},
         {"ChangeType", Text_StorageManager(changeType)}},
        Then(succ));
}

// The service needs two ids: the row id of the owned weapon as dbid and its configuration id as
// id. The second comes from the cached model, so a weapon that isn't cached fails at once through
// err, without a request. One weapon is sold per call.
void StorageManager::ReqWeaponSell(int weaponGid, const Done& succ, const Failed& err) {
    auto weapon = GetWeaponData(weaponGid);
    if (!weapon || !weapon->weaponInfo) {
        // No configuration id to send; the sell service would refuse a missing row the same way.
        if (err) err(ServiceErrorCode::NotEnoughItem);
        return;
    }
    SellItemService::Instance().sellItem({{"pid", Text_StorageManager(ServiceUtil::CurrentPlayerId())},
                                          {"dbid", Text_StorageManager(weaponGid)},
                                          {"cnt", "1"},
                                          {"id", Text_StorageManager(weapon->weaponInfo->id)}},
                                         Then(succ));
}

void StorageManager::ReqWeaponLock(int weaponGid, int type, const Done& succ, const Failed&) {
    ReqWeaponLockState(weaponGid, type, true, succ);
}

void StorageManager::ReqWeaponUnlock(int weaponGid, int type, const Done& succ, const Failed&) {
    ReqWeaponLockState(weaponGid, type, false, succ);
}

// Locking and unlocking are the same service call and differ only in oper, "1" to lock and "0" to
// unlock.
void StorageManager::ReqWeaponLockState(int weaponGid, int type, bool locked, const Done& succ) {
    LockWeaponService::Instance().lockWeapon({{"pid", Text_StorageManager(ServiceUtil::CurrentPlayerId())},
                                              {"id", Text_StorageManager(weaponGid)},
                                              {"type", Text_StorageManager(type)},
                                              {"oper", locked ? "1" : "0"}},
                                             Then(succ));
}
