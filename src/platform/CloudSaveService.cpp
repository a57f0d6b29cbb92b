/*
 * Turns the local player's rows into one JSON text, hands it to the billing bridge, and writes a
 * fetched text back over the same tables. A fetched text enters through CheckDif, which may ask
 * the player, or through GetData, which decides by loadtype; it then goes to Restore or leaves the
 * device's rows as they are. Saving, checking and clearing share one table list, so what is
 * written out is also what is accepted and replaced. loadtype, AutoCheck and the two one-shot
 * callbacks carry the purpose of a request until its outcome comes back, so they are set before
 * the bridge is called.
 */
#include "platform/CloudSaveService.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "armory/WeaponManager.h"
#include "common/ToolUtil.h"
#include "core/JsonUtil.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "data/DataManager.h"
#include "data/DataStore.h"
#include "data/rows/InventoryRows.h"
#include "data/rows/ProgressRows.h"
#include "data/rows/T_Player.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "platform/BillingSDK.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceUtil.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"
#include "platform/SynchronousDataPopPage.h"

namespace {

const std::string kAutoSaveKey = "IsAutoSave";

// The column that names a row's player: the player row is the player itself.
std::string OwnerColumn(const std::string& table) {
    return table == "player" ? "id" : "player_id";
}

// Adds one {tbl, data} item for each of the local player's rows. A lookup without a result adds
// nothing, so a table may be absent from the text.
template <class Row>
void AppendRows(nlohmann::ordered_json& items, const std::string& table) {
    auto rows =
        Wexlo::DAO<Row>::GetInfosWithCondition(table, Options{OwnerColumn(table), ServiceUtil::PlayerId});
    if (!rows) return;
    for (const Row& row : *rows) {
        nlohmann::ordered_json item;
        item["tbl"] = table;
        item["data"] = row.ToString();
        items.push_back(std::move(item));
    }
}

// The saved tables in save order, each with the reader of its row type.
struct SavedTable {
    // The name goes into each item's "tbl" and is also the key for the schema lookup in the check.
    // The function pointer fixes the row type, so one loop can read tables of different types.
    std::string name;
    void (*append)(nlohmann::ordered_json& items, const std::string& table);
};

const std::vector<SavedTable>& SavedTables() {
    static const std::vector<SavedTable> tables = {
        {"player", &AppendRows<T_Player>},
        {"player_weapon", &AppendRows<T_PlayerWeapon>},
        {"player_skill", &AppendRows<T_PlayerSkill>},
        {"player_stage_level", &AppendRows<T_PlayerStageLevel>},
        {"player_money", &AppendRows<T_PlayerMoney>},
        {"player_force", &AppendRows<T_PlayerForce>},
        {"player_gve_stage", &AppendRows<T_PlayerGveStage>},
        {"player_module_status", &AppendRows<T_PlayerMouduleStatus>},
        {"player_puchase_limit_record", &AppendRows<T_PlayerPuchaseLimitRecord>},
        {"player_consumable", &AppendRows<T_PlayerConsumable>},
        {"player_achivement", &AppendRows<T_PlayerAchivement>},
        {"player_daily_task", &AppendRows<T_PlayerDailyTask>},
    };
    return tables;
}

template <class I>
I ParseOr(const std::string& text, I fallback) {
    I value = fallback;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() ? value : fallback;
}

// The value of a column in a row text of a described table; "" when there is none.
std::string Field_CloudSaveService(const std::string& table, const std::vector<std::string>& fields,
                                   const std::string& column) {
    // A row text carries values without names, so the column's position in the schema picks the
    // field. The loop stops at the shorter of the two lists, so a short row gives "" and no read
    // past its end.
    const auto& tables = DataStore::Instance().PlayerTables();
    auto desc = tables.find(table);
    if (desc == tables.end()) return "";
    const auto& columns = desc->second.columns;
    for (size_t i = 0; i < columns.size() && i < fields.size(); ++i)
        if (columns[i].first == column) return fields[i];
    return "";
}

}  // namespace

CloudSaveService& CloudSaveService::Instance() {
    // The constructor is private, so the object is made in a lambda written inside this member,
    // where access to it is allowed.
    return FrameWork::KeptInstance<CloudSaveService>([] { return new CloudSaveService(); });
}

// --- automatic saving ---

bool CloudSaveService::_IsAutoSave() {
    // Reads the device setting on each call and refreshes the mirror from it. Only 1 counts as on;
    // a stored 2 would read as off.
    IsAutoSave = engine::Settings::GetInt(kAutoSaveKey, 0) == 1;
    return IsAutoSave;
}

void CloudSaveService::_IsAutoSave(bool value) {
    IsAutoSave = value;
    engine::Settings::SetInt(kAutoSaveKey, value ? 1 : 0);
}

// --- saving ---

const std::vector<std::string>& CloudSaveService::SaveTables() {
    // Derived once from SavedTables, so a table added there is also accepted by the check and
    // emptied before a restore, with no second list to keep in step.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const SavedTable& table : SavedTables()) list.push_back(table.name);
        return list;
    }();
    return names;
}

std::string CloudSaveService::BuildSaveText() {
    // Starts from an empty list, since the member still holds the items of the previous save.
    // SaveJson keeps its single "update" key, the only key CheckSavedText accepts.
    updateArray = nlohmann::ordered_json::array();
    for (const SavedTable& table : SavedTables()) table.append(updateArray, table.name);
    SaveJson["update"] = updateArray;
    return SaveJson.dump();
}

std::string CloudSaveService::Save() {
    // Built before the trace line, which takes its row count from the updateArray that this call
    // fills.
    std::string text = BuildSaveText();
    engine::Trace::Line("service",
                        "CloudSaveService: saving " + std::to_string(updateArray.size()) + " rows");
    SDK::BillingSDK::Current().Save(text);
    return text;
}

void CloudSaveService::GetSaveDate() {
    if (!_IsAutoSave()) return;
    Save();
}

std::string CloudSaveService::ManualSaveDate(ResultCallback callback) {
    // Kept before the save starts, so an outcome reported while Save is still running finds it.
    OnManualSaveResult = std::move(callback);
    return Save();
}

// Leaves the kept result callback alone: one that is still waiting hears this save's outcome, and
// one that has already run is not called again.
void CloudSaveService::RestManualSaveDate() {
    Save();
}

void CloudSaveService::ManualSaveResult(bool success) {
    // Moved out and cleared before the call, so a callback that starts another manual save can
    // store a new callback without having it wiped afterwards.
    ResultCallback callback = std::move(OnManualSaveResult);
    OnManualSaveResult = nullptr;
    if (callback) callback(success);
}

// --- the check and the summaries ---

std::string CloudSaveService::CheckSavedText(const std::string& text) {
    auto json = JsonUtil::ParseOutside(text, "cloud save");
    if (json.is_discarded() || !json.is_object()) return "not JSON";
    // Exactly one key is allowed, so {"update": []} passes this step and {"update": [], "delete":
    // []} does not.
    if (json.size() != 1 || !json.contains("update") || !json["update"].is_array())
        return "not one \"update\" list";
    const auto& tables = DataStore::Instance().PlayerTables();
    const auto& saved = SaveTables();
    const std::string player = std::to_string(ServiceUtil::PlayerId);
    for (const auto& item : json["update"]) {
        if (!item.is_object() || item.size() != 2 || !item.contains("tbl") || !item["tbl"].is_string() ||
            !item.contains("data") || !item["data"].is_string())
            return "an item that is not {tbl, data}";
        const std::string tbl = item["tbl"].get<std::string>();
        if (std::find(saved.begin(), saved.end(), tbl) == saved.end())
            return "the table " + tbl + " is not saved";
        auto desc = tables.find(tbl);
        if (desc == tables.end()) return "the table " + tbl + " is not described";
        const auto fields = ToolUtil::Split(item["data"].get<std::string>(), '|');
        const auto& columns = desc->second.columns;
        // Must come before the value loop, which indexes fields by column position and relies on
        // both lists having the same length.
        if (fields.size() != columns.size())
            return tbl + ": " + std::to_string(fields.size()) + " values for " +
                   std::to_string(columns.size()) + " columns";
        for (size_t i = 0; i < columns.size(); ++i)
            if (!DataStore::getColumnValue(columns[i].second, fields[i], tbl, true))
                return tbl + ": " + columns[i].first + " is not a " + columns[i].second;
        // Compared as text with the local id: for player 7, "7" passes and "07" does not. A table
        // without its owner column yields "" here and is refused as well.
        if (Field_CloudSaveService(tbl, fields, OwnerColumn(tbl)) != player)
            return tbl + ": a row of another player";
    }
    return "";
}

// Expects a text that has passed CheckSavedText, because value() throws when "tbl" or "data" holds
// something other than a string. If a table appears in several items, the last player or
// player_money row decides its figures.
nlohmann::json CloudSaveService::CloudSummary(const std::string& text) {
    nlohmann::json summary = {{"level", 0}, {"gold", 0}, {"gem", 0}, {"weapon", 0}};
    auto json = JsonUtil::ParseOutside(text, "cloud save");
    if (json.is_discarded() || !json.contains("update") || !json["update"].is_array()) return summary;
    // A set counts distinct ids: rows with weapon_id 3, 3 and 7 give 2 weapons.
    std::set<int> weapons;
    for (const auto& item : json["update"]) {
        if (!item.is_object()) continue;
        const std::string tbl = item.value("tbl", "");
        const auto fields = ToolUtil::Split(item.value("data", ""), '|');
        if (tbl == "player") {
            summary["level"] = ParseOr<int32_t>(Field_CloudSaveService(tbl, fields, "level"), 0);
        } else if (tbl == "player_money") {
            summary["gold"] = ParseOr<int64_t>(Field_CloudSaveService(tbl, fields, "gold"), 0);
            summary["gem"] = ParseOr<int64_t>(Field_CloudSaveService(tbl, fields, "diamond"), 0);
        } else if (tbl == "player_weapon") {
            weapons.insert(ParseOr<int32_t>(Field_CloudSaveService(tbl, fields, "weapon_id"), 0));
        }
    }
    summary["weapon"] = static_cast<int32_t>(weapons.size());
    return summary;
}

// Uses the same four keys as CloudSummary so the pop-up can set the two side by side. Without role
// info, level, gold and gem stay 0, while the weapon count still comes from WeaponManager.
nlohmann::json CloudSaveService::LocalSummary() {
    nlohmann::json summary = {{"level", 0}, {"gold", 0}, {"gem", 0}, {"weapon", 0}};
    if (const auto& role = UserRoleManager::Instance().userRoleInfo) {
        summary["level"] = role->srvData.lv;
        summary["gold"] = role->srvData.gold;
        summary["gem"] = role->srvData.diamond;
    }
    summary["weapon"] = static_cast<int32_t>(WeaponManager::Instance().WeaponUnlock().size());
    return summary;
}

// --- fetching and restoring ---

void CloudSaveService::CheckDif(const std::string& text) {
    if (text.empty()) {
        _IsAutoSave(true);
        LoginCallBack();
    } else if (!AutoCheck) {
        if (Refused(text)) return;
        Options options{LocalSummary(), CloudSummary(text)};
        HudManager::Instance().HideWaitView();
        auto* page = dynamic_cast<SynchronousDataPopPage*>(
            PageManager::Instance().PopPage("SynchronousDataPopPage", options));
        // The text is captured by value because the player chooses after this call has returned,
        // when the reference may no longer be valid.
        if (page)
            page->OnClose = [this, text](SynchronousDataPopPage::ClickCellBackType choice) {
                OnChoice(static_cast<int>(choice), text);
            };
        return;
    }
    AutoCheck = false;
}

void CloudSaveService::OnChoice(int choice, const std::string& text) {
    switch (static_cast<SynchronousDataPopPage::ClickCellBackType>(choice)) {
        // Closing changes neither side and leaves the saving switch as it was.
        case SynchronousDataPopPage::ClickCellBackType::close:
            return;
        case SynchronousDataPopPage::ClickCellBackType::local:
            HudManager::Instance().PopWaitView();
            // The device's state wins by being saved over the cloud copy. Only a successful save
            // gets the notice whose button quits the game; after a failure the button does nothing
            // more.
            ManualSaveDate([](bool success) {
                auto& hud = HudManager::Instance();
                if (success)
                    hud.PopOneBtnCuStom([] { engine::Device::Quit(); }, "warn001", "set034", "Equip014",
                                        false);
                else
                    hud.PopOneBtnCuStom(nullptr, "warn001", "set029", "Equip014", false);
            });
            return;
        case SynchronousDataPopPage::ClickCellBackType::server:
            // Set first because GetData branches on it: a LoginLoad left from an automatic sign-in
            // would keep the state of a device with progress, against the player's choice.
            loadtype = LoadType::ManualLoad;
            GetData(text);
            return;
    }
}

// Returns true when the caller must stop. By then the reason is logged, the wait view is gone and
// the retry pop-up is up, so callers add no notice of their own.
bool CloudSaveService::Refused(const std::string& text) {
    const std::string why = CheckSavedText(text);
    if (why.empty()) return false;
    engine::Log::Error("CloudSaveService: the cloud copy was refused: " + why);
    engine::Trace::Line("error", "cloud copy refused: " + why);
    HudManager::Instance().HideWaitView();
    PopFetchFailed();
    return true;
}

void CloudSaveService::PopFetchFailed() {
    HudManager::Instance().PopTwoBtnNetCustom([] { SDK::BillingSDK::Current().Download(); }, nullptr,
                                              "warn001", "set029", "energy4", "Settlement18");
}

void CloudSaveService::GetData(const std::string& text) {
    if (text.empty()) {
        _IsAutoSave(true);
        LoginCallBack();
        return;
    }
    // A copy that fails the check changes nothing, not even the saving switch.
    if (Refused(text)) {
        // An automatic start waits for this callback, so it goes on with the device's own rows.
        if (loadtype == LoadType::LoginLoad) LoginCallBack();
        return;
    }
    if (loadtype == LoadType::ManualLoad) {
        _IsAutoSave(true);
        DeletePlayerData(text);
        HudManager::Instance().HideWaitView();
        return;
    }
    // After an automatic sign-in a device that has played keeps its own state.
    const bool played = Wexlo::DAO<T_PlayerStageLevel>::GetInfosWithCondition(
                            "player_stage_level", Options{std::string("player_id"), ServiceUtil::PlayerId})
                            .has_value();
    // One stage-level row of the local player is enough to count as played. The copy is then
    // dropped and the saving switch is not touched.
    if (played) {
        LoginCallBack();
        HudManager::Instance().HideWaitView();
        return;
    }
    AutoDeletePlayerData(text);
    _IsAutoSave(true);
}

void CloudSaveService::DeletePlayerData(const std::string& text) {
    Restore(text, true);
}

void CloudSaveService::AutoDeletePlayerData(const std::string& text) {
    Restore(text, false);
}

// `events` picks the route: true for the player's own choice, which ends in the quit notice, and
// false for a start, which ends in the sign-in callback.
void CloudSaveService::Restore(const std::string& text, bool events) {
    if (Refused(text)) {
        // The device keeps its state, so a start that waits on the sign-in goes on with it.
        if (!events) LoginCallBack();
        return;
    }
    engine::Trace::Line("service", "CloudSaveService: restoring the cloud copy");
    // Every row of the twelve tables goes, not only the local player's: the copy is the whole state.
    if (events) {
        WriteData(
            text,
            [] {
                HudManager::Instance().HideWaitView();
                HudManager::Instance().PopOneBtnCuStom([] { engine::Device::Quit(); }, "warn001", "set034",
                                                       "Equip014", false);
            },
            SaveTables());
    } else {
        AutoWriteData(
            text,
            [this] {
                LoginCallBack();
                HudManager::Instance().HideWaitView();
            },
            SaveTables());
    }
}

void CloudSaveService::WriteData(const std::string& text, Callback succ,
                                 const std::vector<std::string>& clearFirst) {
    // The parsed text becomes the "sync" member of a reply, as in {"sync": {"update": [...]},
    // "ec": 0}. A text that does not parse returns without calling succ; Restore has already
    // checked it by then.
    auto sync = JsonUtil::ParseOutside(text, "cloud save");
    if (sync.is_discarded()) return;
    DataManager::Instance().handleData(
        {{"sync", sync}, {"ec", 0}}, true, false,
        [succ](const nlohmann::json&) {
            if (succ) succ();
        },
        nullptr, clearFirst);
}

void CloudSaveService::AutoWriteData(const std::string& text, Callback succ,
                                     const std::vector<std::string>& clearFirst) {
    auto sync = JsonUtil::ParseOutside(text, "cloud save");
    if (sync.is_discarded()) return;
    // Takes the same reply shape as WriteData but goes through the database-only handler.
    DataManager::Instance().handleDataOnlyForDB(
        {{"sync", sync}, {"ec", 0}}, true, false,
        [succ](const nlohmann::json&) {
            if (succ) succ();
        },
        nullptr, clearFirst);
}

void CloudSaveService::LoadDate() {
    // Makes the fetched copy count as asked for, so GetData replaces the tables even on a device
    // that has progress.
    loadtype = LoadType::ManualLoad;
    SDK::BillingSDK::Current().Download();
    HudManager::Instance().PopWaitView();
}

void CloudSaveService::CheckServerData() {
    if (_IsAutoSave()) return;
    // Raised before the download because CheckDif reads it when the text arrives.
    AutoCheck = true;
    SDK::BillingSDK::Current().Download();
}

// --- sign-in ---

void CloudSaveService::Login() {
    loginType = LoginType::ManualLogin;
    loadtype = LoadType::ManualLoad;
    SDK::BillingSDK::Current().Login();
}

FrameWork::LoadToken CloudSaveService::AutoLogin(Callback callback) {
    loginCallBack = std::move(callback);
    loginType = LoginType::AutoLogin;
    loadtype = LoadType::LoginLoad;
    SDK::BillingSDK::Current().Login();
    // The token is complete at once, so it says nothing about the sign-in; the end is told by the
    // callback alone.
    return FrameWork::CompletedToken();
}

// Repeats the sign-in with loginType, loadtype and the kept callback unchanged, so a retried
// automatic sign-in still finishes as one.
void CloudSaveService::ResetLogin() {
    SDK::BillingSDK::Current().Login();
}

void CloudSaveService::LoginCallBack() {
    // Emptied before the call, so the several paths that end here run it once at most, and a
    // callback may start a new sign-in.
    Callback callback = std::move(loginCallBack);
    loginCallBack = nullptr;
    if (callback) callback();
}
