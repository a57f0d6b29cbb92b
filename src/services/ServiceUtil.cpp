/*
 * Holds the steps the local services share: reading request values, granting and taking items,
 * building the sync lists of a reply and moving achievements forward. A grant runs addItem for
 * each award into one set of buffers and money flags, and getItemInfoSyncMap then turns these into
 * "update" and "delete" entries. Item rows are changed as copies in memory and take effect through
 * the reply, so a caller must send what it gets back. getNewId differs: it writes its counter to
 * the store at once. The only state kept between calls is the cache of equipment row counts.
 */
#include "services/ServiceUtil.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "armory/StorageManager.h"
#include "common/StaticVoidCtrl.h"
#include "common/ToolUtil.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/DataStore.h"
#include "data/records/ProgressRecords.h"
#include "data/records/StageRecords.h"
#include "data/rows/T_IDGenerator.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"
#include "services/DailyTaskService.h"
#include "services/ServiceErrorCode.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

// Sorts by what is left: a row with a count of 1 or more is updated, and one at 0 or below is
// deleted, so used-up items do not stay as empty rows.
template <class Row>
void AddCounted_ServiceUtil(const RowBuffer<Row>& rows, const std::string& table, nlohmann::json& update,
                            nlohmann::json& remove) {
    for (const auto& [key, row] : rows)
        (row.Count() < 1 ? remove : update).push_back(ServiceUtil::SyncEntry(table, row));
}

// For rows that have no count to run out; these are sent as updates in every case.
template <class Row>
void AddAll(const RowBuffer<Row>& rows, const std::string& table, nlohmann::json& update) {
    for (const auto& [key, row] : rows) update.push_back(ServiceUtil::SyncEntry(table, row));
}

// A flag that was not set counts as false, so callers need not fill in the whole map.
bool Flag(const MoneyFlags& flags, const std::string& name) {
    auto it = flags.find(name);
    return it != flags.end() && it->second;
}

// The player's row of an item table, or nothing.
template <class Row>
std::optional<Row> StoredItem(const std::string& table, int playerId, int propId) {
    return Wexlo::DAO<Row>::GetInfoWithCondition(table,
                                                 {std::string("player_id"), playerId, std::string("prop_id"), propId});
}

// Reads the stored row only for the first grant of an item and adds later grants to the buffered
// one. With 5 stored, grants of 10 and 3 give 18; reading the store again for the second would
// give 8, because the first grant is not written yet.
template <class Row>
void Stack(RowBuffer<Row>& buffer, const std::string& table, int playerId, int propId, int count) {
    const std::string key = std::to_string(propId);
    auto it = buffer.find(key);
    if (it == buffer.end()) {
        Row row = StoredItem<Row>(table, playerId, propId).value_or(Row());
        // A player without a stored row starts from a default one, which still needs its owner and
        // item.
        row.Player_id(playerId);
        row.Prop_id(propId);
        it = buffer.emplace(key, std::move(row)).first;
    }
    it->second.Count(it->second.Count() + count);
}

// Owned by the inventory's cache; the player's row also counts, so a cache the tutorial emptied never
// lets a grant overwrite a weapon the player really has.
bool OwnsWeapon(int playerId, int weaponId) {
    for (const auto& [id, weapon] : StorageManager::Instance().weaponDict)
        if (weapon && weapon->weaponType == 0 && weapon->weaponInfo && weapon->weaponInfo->id == weaponId) return true;
    return Wexlo::DAO<T_PlayerWeapon>::GetInfoWithCondition(
               Constant::tbl_player_weapon, {std::string("player_id"), playerId, std::string("weapon_id"), weaponId})
        .has_value();
}

bool OwnsSkill(int playerId, int skillId) {
    // Either source is enough, as with weapons: the cache is asked first, and the stored row only
    // when the cache has no entry.
    if (StorageManager::Instance().weaponSkillDict.Find(skillId)) return true;
    return Wexlo::DAO<T_PlayerSkill>::GetInfoWithCondition(
               Constant::tbl_player_skill, {std::string("player_id"), playerId, std::string("skill_id"), skillId})
        .has_value();
}

// A weapon or skill-item row as its revision grants it; its id is the configuration id. Experience,
// times, lock, equip mark, expiry and part timers start at 0.
template <class Row>
Row GrantedRow(int playerId, int configId, const Wexlo::PropsRev& rev) {
    Row row;
    row.id(configId);
    row.playerId(playerId);
    row.star(rev.star);
    row.level(rev.level);
    row.appraise(rev.appraise);
    // The revision has one part level for the whole weapon, so a widget_level of 3 sets all six
    // parts to 3.
    row.lvCrit(rev.widget_level), row.lvRof(rev.widget_level), row.lvAmmo(rev.widget_level);
    row.lvPrecise(rev.widget_level), row.lvPenetrate(rev.widget_level), row.lvRecoil(rev.widget_level);
    row.revId(rev.id);
    return row;
}

// The shortest text that reads back as the same float, for the weighted roll's weight texts.
std::string WeightText(float weight) {
    char text[32];
    // Nine significant digits are enough to tell any two 32-bit floats apart, and such a text fits
    // well within 32 characters even with sign and exponent.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(weight));
    return text;
}

// The text is one character long until the first pair is added, which is how the comma is left out
// there: the result looks like {id=5, pid=7}.
std::string TraceRequest(const ServiceRequest& request) {
    std::string text = "{";
    for (const auto& [name, value] : request) text += (text.size() > 1 ? ", " : "") + name + "=" + value;
    return text + "}";
}

}  // namespace

ServiceUtil& ServiceUtil::Instance() {
    return FrameWork::KeptInstance<ServiceUtil>([] { return new ServiceUtil(); });
}

// --- requests and replies ---

bool ServiceUtil::Present(const ServiceRequest& request, const std::string& name) {
    // A name sent with an empty text is treated like one that was not sent.
    auto it = request.find(name);
    return it != request.end() && !it->second.empty();
}

// For optional values. Absent gives 0, but a text that is no whole number gives nothing, so a
// caller can refuse bad input and still accept a missing value. A sent 0 and an absent value look
// the same.
std::optional<int> ServiceUtil::IntParam(const ServiceRequest& request, const std::string& name) {
    if (!Present(request, name)) return 0;
    return RequiredInt(request, name);
}

// For values a call cannot do without: absent, empty and malformed texts all give nothing.
std::optional<int> ServiceUtil::RequiredInt(const ServiceRequest& request, const std::string& name) {
    if (!Present(request, name)) return std::nullopt;
    const std::string& text = request.at(name);
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" is refused although from_chars reads 12 from it. A
    // number outside the int range, such as 3000000000, is refused through ec.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Gives 0 while no user role is loaded.
int ServiceUtil::CurrentPlayerId() {
    auto& role = UserRoleManager::Instance().userRoleInfo;
    return role ? role->srvData.id : 0;
}

nlohmann::json ServiceUtil::ErrorReply(int code) {
    return nlohmann::json{{"ec", code}};
}

// Writes one trace line about the request and its result, then passes the reply and the callbacks
// to DataManager. A traced line ends like "-> ec=0, sync 3 rows"; a reply without "ec" is traced
// as 0.
void ServiceUtil::Reply(const std::string& service, const ServiceRequest& request, const nlohmann::json& reply,
                        const ServiceSuccess& succ, bool autoPopErrView, const ServiceFail& fail) {
    std::string text = service + " " + TraceRequest(request) + " -> ec=" + std::to_string(reply.value("ec", 0));
    if (auto sync = reply.find("sync"); sync != reply.end()) {
        size_t rows = 0;
        // Either list may be absent from a sync, so each is looked up before it is counted.
        for (const char* list : {"update", "delete"})
            if (auto it = sync->find(list); it != sync->end()) rows += it->size();
        text += ", sync " + std::to_string(rows) + (rows == 1 ? " row" : " rows");
    }
    engine::Trace::Line("service", text);
    DataManager::Instance().handleData(reply, autoPopErrView, false, succ, fail);
}

// Meant to be called after the price was taken off. Gold is tested first, so a balance short of
// both answers with the gold code; 0 means that neither is below zero.
int ServiceUtil::NegativeBalanceCode(const T_PlayerMoney& money) {
    if (money.Gold() < 0) return ServiceErrorCode::NotEnoughGold;
    if (money.Diamond() < 0) return ServiceErrorCode::NotEnoughDiamond;
    return 0;
}

// --- sync builders ---

nlohmann::json ServiceUtil::MoneySync(const T_PlayerMoney& money) {
    // Has the same shape as the result of getItemInfoSyncMap, an object with an "update" list, so
    // the append methods below work on it too.
    return {{"update", nlohmann::json::array({SyncEntry(Constant::tbl_player_money, money)})}};
}

nlohmann::json ServiceUtil::SyncEntry(const std::string& table, const Wexlo::SqlDataBase& row) {
    return nlohmann::json{{"tbl", table}, {"data", row.ToString()}};
}

// Builds the sync for a finished grant. The player and money rows are included only when a flag
// says they changed, so a balance changed without its flag would be left out. A null player or
// money is skipped whatever the flags say.
nlohmann::json ServiceUtil::getItemInfoSyncMap(const T_Player* player, const T_PlayerMoney* money,
                                               const GrantBuffers& buffers, const MoneyFlags& moneyFlags) {
    nlohmann::json update = nlohmann::json::array();
    nlohmann::json remove = nlohmann::json::array();
    if (player && Flag(moneyFlags, Constant::addEp)) update.push_back(SyncEntry(Constant::tbl_player, *player));
    if (money && (Flag(moneyFlags, Constant::addGold) || Flag(moneyFlags, Constant::addDiamond)))
        update.push_back(SyncEntry(Constant::tbl_player_money, *money));
    AddCounted_ServiceUtil(buffers.consumables, Constant::tbl_player_consumable, update, remove);
    AddCounted_ServiceUtil(buffers.materials, Constant::tbl_player_material, update, remove);
    AddCounted_ServiceUtil(buffers.fragments, Constant::tbl_player_fragment, update, remove);
    AddAll(buffers.weapons, Constant::tbl_player_weapon, update);
    AddAll(buffers.skills, Constant::tbl_player_skill, update);
    AddCounted_ServiceUtil(buffers.decorations, Constant::tbl_player_decoration, update, remove);
    AddAll(buffers.lansqs, Constant::tbl_player_lansq, update);
    AddAll(buffers.lansqForces, Constant::tbl_player_lansq_force, update);
    // "update" is present even when it is empty, while "delete" is added only when it has rows.
    nlohmann::json sync{{"update", update}};
    if (!remove.empty()) sync["delete"] = remove;
    return sync;
}

void ServiceUtil::addPlayerAchiveToSync(const T_PlayerAchivement& row, nlohmann::json& sync) {
    sync["update"].push_back(SyncEntry(Constant::tbl_player_achivement, row));
}

void ServiceUtil::addPlayerDailyTaskToSync(const T_PlayerDailyTask& row, nlohmann::json& sync) {
    sync["update"].push_back(SyncEntry(Constant::tbl_player_daily_task, row));
}

void ServiceUtil::addChallengeModletoSyncMap(const T_PlayerChallenge& row, nlohmann::json& sync) {
    sync["update"].push_back(SyncEntry(Constant::tbl_player_challenge, row));
}

// Using the last one moves the row to the delete list: a count of 1 is updated, a count of 0
// deleted. Indexing creates the chosen list when the sync does not have it yet.
void ServiceUtil::addMinusConsumeToSync(const T_PlayerConsumable& row, nlohmann::json& sync) {
    const char* list = row.Count() >= 1 ? "update" : "delete";
    sync[list].push_back(SyncEntry(Constant::tbl_player_consumable, row));
}

// --- ids ---

std::optional<int> ServiceUtil::getNewId() {
    // Draws the next number from a stored counter: 41 becomes 42, and 42 is returned. The counter
    // is written at once, so several calls within one request get different ids, and a grant that
    // is dropped later leaves a gap in the numbers.
    auto rows = Wexlo::DAO<T_IDGenerator>::GetInfosWithSql("select * from id_generator");
    if (!rows) return std::nullopt;
    const int next = rows->front().id + 1;
    if (!DataStoreSinge::DataStore_Instance().excuteSql("update id_generator set id =" +
                                                        std::to_string(next)))
        return std::nullopt;
    // An update that matched no row succeeds too: only the stored value proves the write.
    auto stored = Wexlo::DAO<T_IDGenerator>::GetInfoWithSql("select * from id_generator");
    if (!stored || stored->id != next) return std::nullopt;
    return next;
}

// --- item grants ---

void ServiceUtil::addItem(T_Player* player, T_PlayerMoney* money, GrantBuffers& buffers, const AwardTriple& award,
                          int playerId, MoneyFlags& moneyFlags) {
    // An id of 0 marks an empty award slot. An id without an item row is skipped just as quietly,
    // so a caller that must not lose an award has to check the ids beforehand, as PromotionService
    // does.
    if (award.id == 0) return;
    const Wexlo::Props* props = Wexlo::DAO<Wexlo::Props>::GetById(award.id);
    if (!props) return;
    switch (props->type) {
        // These awards change a balance directly instead of filling a buffer, and each sets the
        // flag that puts its row into the sync. Other ids of this type, or a null player or money,
        // change nothing.
        case 0:
            if (award.id == 1011 && player) {
                player->ep(player->ep() + award.count);
                moneyFlags[Constant::addEp] = true;
            } else if (award.id == 900002 && money) {
                money->Diamond(money->Diamond() + award.count);
                moneyFlags[Constant::addDiamond] = true;
            } else if (award.id == 900001 && money) {
                // Gold alone passes through MaxChapterAwardInt; energy and diamonds are added as
                // they are.
                money->Gold(money->Gold() + StaticVoidCtrl::MaxChapterAwardInt(static_cast<float>(award.count)));
                moneyFlags[Constant::addGold] = true;
            }
            return;
        case 1: {
            // One row whatever the count: the row id is the configuration id.
            if (const Wexlo::PropsRev* rev = Wexlo::DAO<Wexlo::PropsRev>::GetById(award.rev))
                AddNewWeapon(buffers.weapons, playerId, award.id, *rev);
            return;
        }
        case 2: {
            const Wexlo::PropsRev* rev = Wexlo::DAO<Wexlo::PropsRev>::GetById(award.rev);
            if (!rev) return;
            // Each unit becomes a row of its own with a fresh id, so a count of 3 adds three lansq
            // rows and three force rows.
            for (int i = 0; i < award.count; ++i) {
                auto lansq = generateLansqInfo(playerId, award.id, *rev);
                if (!lansq) return;  // no id to give: the rest of this award is skipped
                // The id is read before the row is moved into the buffer, since the force row must
                // carry it too. Both buffers use it as their key.
                const int rowId = lansq->Id();
                const std::string key = std::to_string(rowId);
                buffers.lansqs.emplace(key, std::move(*lansq));
                buffers.lansqForces.emplace(key, generateLansqForceInfo(playerId, rowId, *rev));
            }
            return;
        }
        // Counted items add to a single row per item, so the count matters here, unlike for types
        // 1 and 12.
        case 3:
            return StackItem(buffers.consumables, playerId, award.id, award.count);
        case 4:
            return StackItem(buffers.fragments, playerId, award.id, award.count);
        case 5:
            return StackItem(buffers.materials, playerId, award.id, award.count);
        case 8:
            return StackItem(buffers.decorations, playerId, award.id, award.count);
        // As with type 1, at most one row is granted whatever the count, and a missing revision
        // grants nothing.
        case 12: {
            if (const Wexlo::PropsRev* rev = Wexlo::DAO<Wexlo::PropsRev>::GetById(award.rev))
                AddNewSkill(buffers.skills, playerId, award.id, *rev);
            return;
        }
        default:
            return;
    }
}

// Grants a whole list of awards when the caller has already changed the money row itself.
nlohmann::json ServiceUtil::GrantAwardsWithMoney(T_Player& player, T_PlayerMoney& money,
                                                const std::vector<AwardTriple>& awards, int playerId,
                                                GrantBuffers& buffers) {
    MoneyFlags flags;
    for (const AwardTriple& award : awards) addItem(&player, &money, buffers, award, playerId, flags);
    // Both flags are set even if no award was gold or diamonds. Without them, a price the caller
    // took from the money row before this call would not reach the sync.
    flags[Constant::addGold] = true;
    flags[Constant::addDiamond] = true;
    return getItemInfoSyncMap(&player, &money, buffers, flags);
}

T_PlayerWeapon ServiceUtil::generateWeaponByWeaponIdAndPropsrev(int playerId, int weaponId,
                                                                const Wexlo::PropsRev& rev) {
    T_PlayerWeapon row = GrantedRow<T_PlayerWeapon>(playerId, weaponId, rev);
    // Set here because the configuration id has a different field name in each of the two row
    // types.
    row.weaponId(weaponId);
    return row;
}

T_PlayerSkill ServiceUtil::generateSkillBySkillIdAndPropsrev(int playerId, int skillId, const Wexlo::PropsRev& rev) {
    T_PlayerSkill row = GrantedRow<T_PlayerSkill>(playerId, skillId, rev);
    row.skillId(skillId);
    return row;
}

std::optional<T_PlayerLansq> ServiceUtil::generateLansqInfo(int playerId, int lansqId, const Wexlo::PropsRev& rev) {
    // The id is drawn first, and without one no row is built. Drawing it advances the stored
    // counter, so call this only for a row that will be granted.
    auto id = getNewId();
    if (!id) return std::nullopt;
    T_PlayerLansq row;
    row.Id(*id);
    row.PlayerId(playerId);
    row.LansqId(lansqId);
    row.Star(rev.star);
    row.Level(rev.level);
    row.RevId(rev.id);
    return row;
}

// playerLansqId is the id of the player's own row, not the configuration id, and ties the parts to
// that one piece. All five parts start at the revision's widget_level.
T_PlayerLansqForce ServiceUtil::generateLansqForceInfo(int playerId, int playerLansqId, const Wexlo::PropsRev& rev) {
    T_PlayerLansqForce row;
    row.PlayerLansqId(playerLansqId);
    row.PlayerId(playerId);
    row.LvHelmet(rev.widget_level), row.LvVest(rev.widget_level), row.LvUniform(rev.widget_level);
    row.LvBoot(rev.widget_level), row.LvGlove(rev.widget_level);
    return row;
}

void ServiceUtil::AddNewWeapon(RowBuffer<T_PlayerWeapon>& weapons, int playerId, int weaponId,
                               const Wexlo::PropsRev& rev) {
    const std::string key = std::to_string(weaponId);
    // The buffer covers a weapon granted earlier in the same request, OwnsWeapon one the player
    // had before. In both cases the award is dropped, so the level and parts of the existing row
    // stay as they are.
    if (weapons.count(key) > 0 || OwnsWeapon(playerId, weaponId)) return;
    weapons.emplace(key, generateWeaponByWeaponIdAndPropsrev(playerId, weaponId, rev));
}

void ServiceUtil::AddNewSkill(RowBuffer<T_PlayerSkill>& skills, int playerId, int skillId,
                              const Wexlo::PropsRev& rev) {
    const std::string key = std::to_string(skillId);
    // Same rule as for weapons: one row per skill, and an existing one is left untouched.
    if (skills.count(key) > 0 || OwnsSkill(playerId, skillId)) return;
    skills.emplace(key, generateSkillBySkillIdAndPropsrev(playerId, skillId, rev));
}

void ServiceUtil::StackItem(RowBuffer<T_PlayerConsumable>& buffer, int playerId, int propId, int count) {
    Stack(buffer, Constant::tbl_player_consumable, playerId, propId, count);
}

void ServiceUtil::StackItem(RowBuffer<T_PlayerMaterial>& buffer, int playerId, int propId, int count) {
    Stack(buffer, Constant::tbl_player_material, playerId, propId, count);
}

void ServiceUtil::StackItem(RowBuffer<T_PlayerFragment>& buffer, int playerId, int propId, int count) {
    Stack(buffer, Constant::tbl_player_fragment, playerId, propId, count);
}

void ServiceUtil::StackItem(RowBuffer<T_PlayerDecoration>& buffer, int playerId, int propId, int count) {
    Stack(buffer, Constant::tbl_player_decoration, playerId, propId, count);
}

// --- loot packages ---

std::vector<Wexlo::LootItem> ServiceUtil::getpkgLootitem(const std::vector<int>& packages) {
    std::vector<Wexlo::LootItem> items;
    // Each entry is opened on its own, so a package listed twice is rolled twice, and its items
    // appear separately in the result.
    for (int pkg : packages) {
        auto opened = getRateLootitem(pkg);
        items.insert(items.end(), opened.begin(), opened.end());
    }
    return items;
}

// Opens one package: rows of mode 1 are all given, and rows of mode 0 compete for a single place.
// Two fixed rows and three rolled ones therefore give three items, the fixed ones first. Rows of
// other modes are ignored, and a package without rows gives an empty list.
std::vector<Wexlo::LootItem> ServiceUtil::getRateLootitem(int pkgId) {
    std::vector<Wexlo::LootItem> result;
    auto rows = Wexlo::DAO<Wexlo::LootItem>::GetInfosWithSql("select * from LootItem where pkg_id=" +
                                                             std::to_string(pkgId));
    if (!rows) return result;
    // rolled and weights are filled side by side, so an index drawn from the weights also fits
    // rolled. The pointers refer into rows, which must stay unchanged until the pick is copied
    // out.
    std::vector<const Wexlo::LootItem*> rolled;
    std::vector<std::string> weights;
    for (const Wexlo::LootItem& row : *rows) {
        if (row.mode == 1) result.push_back(row);
        if (row.mode == 0) {
            rolled.push_back(&row);
            weights.push_back(WeightText(row.chance));
        }
    }
    // An index no weight claims is 0: the first rolled row then.
    if (!rolled.empty()) result.push_back(*rolled[ToolUtil::hitRate(weights)]);
    return result;
}

std::vector<int> ServiceUtil::getItemListFromPropsItem(const Wexlo::Props* props, int /*id*/, int num) {
    // Repeats the item's id once per unit: item 7 with num 3 gives 7, 7, 7. A missing item or a
    // num below 1 gives an empty list.
    if (!props || num <= 0 || props->id <= 0) return {};
    return std::vector<int>(static_cast<size_t>(num), props->id);
}

// --- owned items ---

bool ServiceUtil::checkHasEoughPropNum(int playerId, int num, const Wexlo::Props& props) {
    // A missing row is never enough, not even for a num of 0.
    auto enough = [num](const auto& row) { return row && row->Count() >= num; };
    switch (props.type) {
        case 3:
            return enough(StoredItem<T_PlayerConsumable>(Constant::tbl_player_consumable, playerId, props.id));
        case 4:
            return enough(StoredItem<T_PlayerFragment>(Constant::tbl_player_fragment, playerId, props.id));
        case 5:
            return enough(StoredItem<T_PlayerMaterial>(Constant::tbl_player_material, playerId, props.id));
        // Only the three counted types above can be checked here; for other types the answer is
        // false.
        default:
            return false;
    }
}

// Call this before minusConsumabe: it checks every item first, so nothing is taken when one of
// them falls short. Both maps are keyed by the item id as text.
bool ServiceUtil::checkNumEnough(const UsedItems& used, const RowBuffer<T_PlayerConsumable>& consumables) {
    for (const auto& [item, count] : used) {
        auto it = consumables.find(item);
        if (it == consumables.end() || it->second.Count() < ToolUtil::ParseInt(count)) return false;
    }
    return true;
}

void ServiceUtil::minusConsumabe(const UsedItems& used, RowBuffer<T_PlayerConsumable>& consumables) {
    int total = 0;
    for (const auto& [item, count] : used) {
        const int n = ToolUtil::ParseInt(count);
        total += n;
        // Throws when the item has no row, which the earlier checkNumEnough rules out.
        T_PlayerConsumable& row = consumables.at(item);
        row.Count(row.Count() - n);
        if (row.Count() < 1) row.Equiped(0);  // none left: it leaves its battle slot
    }
    // The daily task moves by units, not by kinds of item: 2 of one and 3 of another add 5.
    DailyTaskService::Instance().UpdateDailyTaskService(static_cast<int>(DailyTaskType::UseSkill), total,
                                                        [](const nlohmann::json&) {
                                                            EventDispatcher::SendEvent(UIEventKeyDef::UI_DailyTask_Red);
                                                        });
}

// Returns the lowered row for the caller to send and writes nothing itself. An item without a row
// gives nothing.
std::optional<T_PlayerConsumable> ServiceUtil::minusConsume(int playerId, int num, int itemId) {
    auto row = StoredItem<T_PlayerConsumable>(Constant::tbl_player_consumable, playerId, itemId);
    // Stops at 0 instead of refusing, so whether there is enough must be checked before.
    if (row) row->Count(std::max(0, row->Count() - num));
    return row;
}

std::optional<T_PlayerMaterial> ServiceUtil::minusMaterial(int playerId, int num, int itemId) {
    auto row = StoredItem<T_PlayerMaterial>(Constant::tbl_player_material, playerId, itemId);
    // Same floor as for consumables: taking 5 from 3 leaves 0.
    if (row) row->Count(std::max(0, row->Count() - num));
    return row;
}

bool ServiceUtil::checkMaterialWhenEquipUpgrade(int playerId, const Wexlo::EquipmentUpgrade& upgrade,
                                                std::map<int, T_PlayerMaterial>& materialCache,
                                                const UsedItems& /*consumption*/) {
    // Works in two passes, first checking every slot, then taking the materials. A failed check
    // therefore returns before the cache is changed, and the caller can go on using it.
    const std::pair<int, int> slots[] = {{upgrade.mat_id_w, upgrade.need_w},
                                         {upgrade.mat_id_g, upgrade.need_g},
                                         {upgrade.mat_id_b, upgrade.need_b},
                                         {upgrade.mat_id_p, upgrade.need_p},
                                         {upgrade.mat_id_o, upgrade.need_o}};
    // Materials read for this check; they join the cache only when every slot is met.
    std::map<int, T_PlayerMaterial> read;
    for (const auto& [material, need] : slots) {
        // A need below 1 marks a slot this step does not use; its material id is not looked at.
        if (need < 1) continue;
        const T_PlayerMaterial* row = nullptr;
        // The cache comes first because it holds what earlier steps left. With 10 stored and a
        // first step that took 6, a second step needing 6 must see the remaining 4 and fail, while
        // the store still says 10.
        if (auto cached = materialCache.find(material); cached != materialCache.end()) {
            row = &cached->second;
        } else if (auto fresh = read.find(material); fresh != read.end()) {
            row = &fresh->second;
        } else if (auto stored = StoredItem<T_PlayerMaterial>(Constant::tbl_player_material, playerId, material)) {
            row = &read.emplace(material, *stored).first->second;
        }
        if (!row || row->Count() < need) return false;
    }
    // Adds the newly read materials and keeps the entries already cached. After it, each used slot
    // has a cache entry, so the at() below finds its row.
    materialCache.merge(read);
    for (const auto& [material, need] : slots) {
        if (need < 1) continue;
        T_PlayerMaterial& row = materialCache.at(material);
        row.Count(row.Count() - need);
    }
    return true;
}

// --- equipment steps ---

int ServiceUtil::getEquipmentIDByParameter(int userType, int type, int level) {
    // Joins the parts as digits: user type 1, type 2 and level 7 give 102007, and level 12 gives
    // 102012. The zeros bring levels 0 to 99 to three digits, so ids of one type sort by level.
    return ToolUtil::ParseInt(std::to_string(userType) + "0" + std::to_string(type) + (level < 10 ? "00" : "0") +
                 std::to_string(level));
}

// Counts the table's rows for this user type and type, which equals the top level as long as the
// levels run from 1 without gaps. The count is made once per pair and kept, so later changes to
// the table would not be seen.
int ServiceUtil::getMaxLvOfType(int userType, int type) {
    // The underscore keeps pairs apart that would otherwise join to the same text, such as 1 with
    // 12 and 11 with 2.
    const std::string key = std::to_string(userType) + "_" + std::to_string(type);
    if (auto it = _maxLvOfType.find(key); it != _maxLvOfType.end()) return it->second;
    int count = 0;
    if (auto rows = Wexlo::DAO<Wexlo::EquipmentUpgrade>::GetAllInfos("EquipmentUpgrade"))
        for (const Wexlo::EquipmentUpgrade* row : *rows) count += row->user_type == userType && row->type == type;
    _maxLvOfType.emplace(key, count);
    return count;
}

// --- stars ---

int ServiceUtil::CountStars(const std::string& stars) {
    // A stage without a star text has no stars. Any other text must be a JSON object: broken JSON
    // makes parse throw, and other JSON values throw below.
    if (stars.empty()) return 0;
    const nlohmann::json object = nlohmann::json::parse(stars);
    if (!object.is_object()) throw std::invalid_argument("a star text that is no object: " + stars);
    int count = 0;
    // Only values equal to 1 count, so {"a":1,"b":0,"c":1} gives 2.
    for (const auto& value : object) count += value == 1 ? 1 : 0;
    return count;
}

int ServiceUtil::computeStars(int playerId) {
    int stars = 0;
    // Adds up the stars of all the player's stage rows; rows with 3, 2 and an empty text make 5.
    for (const T_PlayerStageLevel& row : Wexlo::DAO<T_PlayerStageLevel>::GetInfosWithSqlPrepare(
             "select * from player_stage_level where player_id=?", {playerId}))
        stars += CountStars(row.Stars());
    return stars;
}

// Looks for a stage of the series that is not fully starred and stops at the first one. With no
// such stage the answer is true, which includes a series without stages.
bool ServiceUtil::checkHasFinishAllThreeStarPassLevelAchive(int playerId, int seriesId) {
    auto stages = Wexlo::DAO<Wexlo::StageLevel>::GetAllInfos("StageLevel");
    if (!stages) return true;
    for (const Wexlo::StageLevel* stage : *stages) {
        if (stage->series_id != seriesId) continue;
        auto row = Wexlo::DAO<T_PlayerStageLevel>::GetInfoWithCondition(
            Constant::tbl_stage_level,
            {std::string("player_id"), playerId, std::string("stage_level_id"), stage->id});
        // A stage the player has no row for counts as not done. The empty text is tested before
        // the stars are counted.
        if (!row || row->Stars().empty() || CountStars(row->Stars()) < 3) return false;
    }
    return true;
}

// --- achievements ---

void ServiceUtil::updateAchivement(int type, int step, int id, int playerId, AchivementList& list) {
    // Applies one event to each achievement of the given type. The player's row must already exist
    // and be in progress or unlocked; others are passed over. Changed rows are collected in list,
    // which the caller then adds to its sync.
    auto definitions = Wexlo::DAO<Wexlo::Achivement>::GetAllInfos("Achivement");
    if (!definitions) return;
    for (const Wexlo::Achivement* definition : *definitions) {
        if (definition->type != type) continue;
        auto stored = Wexlo::DAO<T_PlayerAchivement>::GetInfoWithCondition(
            Constant::tbl_player_achivement,
            {std::string("player_id"), playerId, std::string("achive_id"), definition->id});
        if (!stored) continue;
        // A row this request already changed goes on from where that change left it.
        std::shared_ptr<T_PlayerAchivement> row = checkAchivementIfInList(list, *stored);
        // The list shares ownership of this copy, so a later event in the same request finds it
        // there and continues from its progress.
        if (!row) row = std::make_shared<T_PlayerAchivement>(*stored);
        if (row->Status() != Constant::achieve_proceed && row->Status() != Constant::achieve_unlock) continue;

        // Stays empty when the event does not move this achievement, and the row is then not added
        // to the list.
        std::optional<int> progress;
        switch (type) {
            // These types add up: a progress of 3 and a step of 2 give 5.
            case 2: case 4: case 13: case 14: case 15: case 16:
                progress = row->Param1() + step;
                break;
            // These types keep the best value, with step as the value reached: 4 replaces 3, but
            // leaves 6 alone.
            case 6: case 7: case 8: case 9: case 10:
                if (row->Param1() < step) progress = step;
                break;
            // Adds up as well, but only for the one id that the definition names in param2.
            case 11:
                if (definition->param2 == id) progress = row->Param1() + step;
                break;
            default:
                break;
        }
        if (!progress) continue;
        // Progress is capped at the target. With a target of 10, a progress of 8 and a step of 5,
        // the sum is 13, so 10 is stored and the achievement is finished.
        if (*progress < definition->param1) {
            row->Param1(*progress);
        } else {
            row->Param1(definition->param1);
            // A row that is only unlocked keeps its status even at the target; just one in
            // progress becomes finished.
            if (row->Status() == Constant::achieve_proceed) row->Status(Constant::achieve_finish);
        }
        list.push_back(row);
    }
}

void ServiceUtil::updateItemRelatedAchive(const RowBuffer<T_PlayerWeapon>& weapons,
                                          const RowBuffer<T_PlayerSkill>& skills,
                                          const RowBuffer<T_PlayerDecoration>& decorations,
                                          const RowBuffer<T_PlayerLansq>& lansqs, int playerId,
                                          AchivementList& list) {
    // Weapons and skills count together, so two weapons and one skill make a step of 3. The
    // buffers hold only rows new to the player, so an item already owned adds nothing.
    const int granted = static_cast<int>(weapons.size() + skills.size());
    if (granted > 0) updateAchivement(Constant::achieve_weapon_collect_num, granted, 0, playerId, list);
    // Here the highest granted level is passed on, not a number of items: levels 2, 5 and 3 give
    // 5. If nothing was granted it stays 0 and no event is sent.
    int topLevel = 0;
    for (const auto& [key, row] : weapons) topLevel = std::max(topLevel, row.level());
    for (const auto& [key, row] : skills) topLevel = std::max(topLevel, row.level());
    if (topLevel > 0) updateAchivement(Constant::achieve_weapon_level, topLevel, 0, playerId, list);
    // Counts kinds, not units, because the buffer has one row per decoration: three of the same
    // one make a step of 1.
    if (!decorations.empty())
        updateAchivement(Constant::achieve_collect_decoration, static_cast<int>(decorations.size()), 0, playerId,
                         list);
    // Found like the weapon level above, but reported under an achievement type of its own.
    int topLansq = 0;
    for (const auto& [key, row] : lansqs) topLansq = std::max(topLansq, row.Level());
    if (topLansq > 0) updateAchivement(Constant::achieve_lans_level, topLansq, 0, playerId, list);
}

std::shared_ptr<T_PlayerAchivement> ServiceUtil::checkAchivementIfInList(const AchivementList& list,
                                                                         const T_PlayerAchivement& row) {
    // Compares the achievement id alone, so one list must hold the rows of a single player.
    for (const auto& listed : list)
        if (listed->Achive_id() == row.Achive_id()) return listed;
    return nullptr;
}
