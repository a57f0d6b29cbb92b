/*
 * Keeps the player's role and module-status records in step with the data tables and regenerates
 * energy on server time. After sign-in InitUserRoleData builds the role, and
 * InitPlayerModuleStatus then registers the table handlers and fills the cache. From there table
 * events update the held data first and raise the notices afterwards, so listeners can read the
 * new state from the manager. The energy clock starts with a settlement in OnGetNetTimeSuc, which
 * grants the units earned so far and sets the next due time; Update then counts towards that time
 * each frame and grants further units.
 */
#include "progression/UserRoleManager.h"

#include <cmath>

#include "app/GameRoot.h"
#include "common/TimeUtil.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DataEventDef.h"
#include "data/DataManager.h"
#include "data/StaticValueManager.h"
#include "data/rows/ProgressRows.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/NetTimeService.h"
#include "services/AddAndSubEpService.h"
#include "services/LastloginServer.h"
#include "services/ServiceErrorCode.h"
#include "services/module_state.h"
#include "data/records/VipCardBase.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {

const std::string kShowEpAni = "UserInforWidget_ShowEPAni";
// In this record int1 is the Unix second up to which regenerated energy has been settled.
constexpr int kEpType = static_cast<int>(E_PlayerModuleStatusType::EP);

// The tables whose change rebuilds the role record.
const char* const kRoleTables[] = {"player", "player_daily_stats", "player_force", "player_team", "user",
                                   "player_pvp_rank"};

const Wexlo::RowMap* RowOf(const MaybeOptions& options) {
    // The row is the third element of the options. The pointer form of any_cast gives null for
    // another type instead of throwing, and the returned pointer is valid only while the options
    // live.
    if (!options || options->size() < 3) return nullptr;
    return std::any_cast<Wexlo::RowMap>(&(*options)[2]);
}

void FillFromRow(PlayerModuleStatus& record, const Wexlo::RowMap& row) {
    // A column missing from the row leaves the field as it was, so a partial row updates only what
    // it carries.
    auto cell = [&row](const char* column, int32_t& out) {
        if (auto it = row.find(column); it != row.end()) Wexlo::Cell::ToInt32(it->second, out);
    };
    cell("int1", record.int1), cell("int2", record.int2), cell("int3", record.int3);
    cell("int4", record.int4), cell("int5", record.int5), cell("int6", record.int6);
}

ServiceRequest EpRequest(int64_t amount, int playerId) {
    return {{"num", std::to_string(amount)}, {"pid", std::to_string(playerId)}};
}

}  // namespace

bool UserRoleManager::Init() {
    // The root must already exist when this runs, because both subscriptions go straight to it.
    GameRoot::Instance()->onUpdate += engine::Handler::Of(this, &UserRoleManager::Update);
    GameRoot::Instance()->onDestroy += engine::Handler::Of(this, &UserRoleManager::OnDestroy);
    return true;
}

// --- after sign-in ---

bool UserRoleManager::RebuildRole() {
    auto record = UserRoleSrvData::CreateWithPlayerDB();
    if (!record) return false;
    userRoleInfo->Init(*record);
    // The raw row is optional: when it cannot be read, the earlier one stays and the rebuild still
    // counts as done.
    if (auto row = UserRoleSrvData::SelectPlayerTableData()) userRoleInfo->setPlayerTable(*row);
    return true;
}

void UserRoleManager::InitUserRoleData(const std::function<void()>& callback) {
    userRoleInfo = std::make_shared<UserRoleInfo>();
    if (!RebuildRole()) {
        // Without the role rows the login cannot go on, as after a refused login.
        userRoleInfo.reset();
        DataManager::Instance().handleData({{"ec", ServiceErrorCode::MissingRow}, {"em", ""}}, true, false);
        return;
    }
    const ServiceRequest request{{"pid", std::to_string(userRoleInfo->srvData.id)}};
    LastloginServer::Instance().LastLoginLocation(request, [this, callback](const nlohmann::json&) {
        // Clear may have dropped the role while the request was under way, so it is tested again.
        // The role is then rebuilt from the tables, so that the check below and the callback work
        // with the state after the login service ran.
        if (!userRoleInfo || !RebuildRole()) return;
        const T_Player& row = userRoleInfo->playerTable;
        const int createdOn = engine::DateTime::FromUnixSeconds(row.Create_time()).DayOfYear();
        // Both sides are days of the year: an account created on day 100 matches when the last
        // login is day 102, its third day counting the first.
        if (row.Last_login() - createdOn == 2)
            if (auto& adjust = SDK::FalcrestSDKMgr::GetInstance().adjustManager) adjust->Login3DaysEvent();
        if (callback) callback();
    });
}

void UserRoleManager::InitPlayerModuleStatus() {
    for (const char* table : kRoleTables) {
        // Removing the handler before adding it keeps a repeated sign-in from registering it
        // twice, which would rebuild the role twice for one change.
        EventDispatcher::UnRegEvent(table, engine::Handler::Of(this, &UserRoleManager::OnPlayerChange));
        EventDispatcher::RegEvent(table, engine::Handler::Of(this, &UserRoleManager::OnPlayerChange));
    }
    auto money = engine::Handler::Of(this, &UserRoleManager::OnMoneyChange);
    EventDispatcher::UnRegEvent(Constant::tbl_player_money, money);
    EventDispatcher::RegEvent(Constant::tbl_player_money, money);
    auto status = engine::Handler::Of(this, &UserRoleManager::OnPlayerModuleStatusChange);
    EventDispatcher::UnRegEvent(Constant::tbl_player_module_status, status);
    EventDispatcher::RegEvent(Constant::tbl_player_module_status, status);

    if (auto rows = Wexlo::DAO<T_PlayerMouduleStatus>::GetInfosWithSql("select * from player_module_status")) {
        for (const auto& row : *rows) {
            PlayerModuleStatus record(row.Type());
            record.int1 = row.Int1(), record.int2 = row.Int2(), record.int3 = row.Int3();
            record.int4 = row.Int4(), record.int5 = row.Int5(), record.int6 = row.Int6();
            // A type that is already cached keeps its record, so calling this again without Clear
            // does not reload it.
            _playerModuleStatus.try_emplace(record.type, record);
        }
    }
    // Must follow the loading above: the role looks its counters up in the cache, and with an
    // empty cache it would save fresh zero records over the stored ones.
    if (userRoleInfo) {
        userRoleInfo->InitOnLineInfo();
        userRoleInfo->InitPlayerCount();
    }
}

void UserRoleManager::Clear() {
    userRoleInfo.reset();
    _playerModuleStatus.clear();
}

void UserRoleManager::OnDestroy() {
    for (const char* table : kRoleTables)
        EventDispatcher::UnRegEvent(table, engine::Handler::Of(this, &UserRoleManager::OnPlayerChange));
    EventDispatcher::UnRegEvent(Constant::tbl_player_money, engine::Handler::Of(this, &UserRoleManager::OnMoneyChange));
    EventDispatcher::UnRegEvent(Constant::tbl_player_module_status,
                                engine::Handler::Of(this, &UserRoleManager::OnPlayerModuleStatusChange));
}

// --- module-status records ---

void UserRoleManager::UpdateSaveData(const PlayerModuleStatus& record, const std::function<void(bool)>& callback) {
    // Player id 0 stands in while no role is held.
    const int playerId = userRoleInfo ? userRoleInfo->srvData.id : 0;
    module_state::UpdateModule_State(playerId, &record, [callback](const nlohmann::json&) {
        if (callback) callback(true);
    });
}

// --- table events ---

MaybeOptions UserRoleManager::OnPlayerChange(bool, const MaybeOptions&) {
    // The event's content is not used; the whole record is read again from the tables. If that
    // fails, the held role stays and no notice is raised.
    if (!userRoleInfo) return std::nullopt;
    auto record = UserRoleSrvData::CreateWithPlayerDB();
    if (!record) return std::nullopt;
    // Init works on the existing object, so those who share userRoleInfo see the new values
    // without fetching it again.
    userRoleInfo->Init(*record);
    OnPlayerDataChanged.Raise(userRoleInfo->srvData);
    return std::nullopt;
}

MaybeOptions UserRoleManager::OnMoneyChange(bool, const MaybeOptions& options) {
    const Wexlo::RowMap* row = RowOf(options);
    if (!row || !userRoleInfo) return std::nullopt;
    UserRoleSrvData& data = userRoleInfo->srvData;
    auto cell = [row](const char* column, int64_t& out) {
        if (auto it = row->find(column); it != row->end()) Wexlo::Cell::ToInt64(it->second, out);
    };
    // Only the money fields are patched, without rebuilding the role, and a column missing from
    // the row keeps its amount. The notice carries gold and diamonds only, so listeners interested
    // in the two other coins must read them from the role.
    cell("gold", data.gold), cell("diamond", data.diamond), cell("pvp_gold", data.pvpgold);
    cell("clg_gold", data.clggold);
    onMoneyChanged.Raise(data.gold, data.diamond);
    return std::nullopt;
}

MaybeOptions UserRoleManager::OnPlayerModuleStatusChange(bool, const MaybeOptions& options) {
    const Wexlo::RowMap* row = RowOf(options);
    // An announced deletion carries only the key columns.
    if (!row || options->size() < 2 || std::any_cast<int>((*options)[1]) != 0) return std::nullopt;
    int32_t type = 0;
    // Without a readable type there is no record to update.
    if (auto it = row->find("type"); it == row->end() || !Wexlo::Cell::ToInt32(it->second, type))
        return std::nullopt;
    auto [it, added] = _playerModuleStatus.try_emplace(type, PlayerModuleStatus(type));
    // The cache is filled before either notice goes out, so a listener that asks
    // GetPlayerModuleStatus gets the new values.
    FillFromRow(it->second, *row);
    EventDispatcher::SendEvent(DataEventDef::Data_PlayerModuleStatus_Change, Options{std::any(static_cast<int>(type))});
    OnPlayerModuleStatus.Raise(it->second);
    return std::nullopt;
}

// --- questions ---

int64_t UserRoleManager::GetMoneyWithType(PriceType priceType) const {
    if (!userRoleInfo) return 0;
    const UserRoleSrvData& data = userRoleInfo->srvData;
    switch (priceType) {
        case PriceType::Gold: return data.gold;
        case PriceType::Diamond: return data.diamond;
        case PriceType::PKCoin: return data.pvpgold;
        case PriceType::Clg_Gold: return data.clggold;
        default: return 0;
    }
}

// --- energy clock ---

int UserRoleManager::EpPeriod() const {
    const auto& statics = StaticValueManager::Instance();
    const float period = statics.GetStaticValue(StaticType::EnergyRecoveryTime) *
                         VipCardBase::InForce().energyPromote() * vipTime;
    // The fraction of a second is cut off, so small factors can bring the period down to 0; the
    // settlement and the countdown both test for that.
    return static_cast<int>(period);
}

void UserRoleManager::InitEp(const std::function<void()>& callback) {
    // The callback runs after the settlement even when that returned early, and it does not wait
    // for the energy service's reply.
    NetTimeService::Instance().RegSuccessNotify([this, callback](const std::string& timeText) {
        OnGetNetTimeSuc(timeText);
        if (callback) callback();
    });
}

void UserRoleManager::WriteEpBase(int64_t base) {
    // Both callers have checked that a role is held, since its id is read here. The cached record
    // is not changed directly; it follows when the table event arrives.
    const PlayerModuleStatus* old = GetPlayerModuleStatus(kEpType);
    module_state::UpdateModule_State({{"pid", std::to_string(userRoleInfo->srvData.id)},
                                      {"type", std::to_string(kEpType)},
                                      {"Int_1", std::to_string(base)},
                                      {"Int_2", "0"},
                                      {"Int_3", "0"},
                                      {"Int_4", "0"},
                                      {"Int_5", "0"},
                                      {"Int_6", std::to_string(old ? old->int6 : 0)}},
                                     nullptr);
}

void UserRoleManager::OnGetNetTimeSuc(const std::string& timeText) {
    if (!userRoleInfo) return;
    const int period = EpPeriod();
    // Stored before the checks below, so that a period of 0 also stops the countdown in Update.
    duringtime = period;
    const auto parsed = TimeUtil::ParseServerSeconds(timeText);
    // A period of zero would grant without end; an unreadable time says nothing.
    if (period <= 0 || !parsed) return;
    const auto now = std::optional<int64_t>(static_cast<int64_t>(std::trunc(*parsed)));
    const PlayerModuleStatus* record = GetPlayerModuleStatus(kEpType);
    // With no record the base is 0, so the elapsed time spans the whole Unix era and the energy is
    // simply filled to the cap.
    const int64_t base = record ? record->int1 : 0;
    const int64_t d = *now - base;
    // With a period of 240 s and 500 s since the base, 2 units are due and the base moves on by
    // 480 s, leaving 20 s towards the next unit. A base ahead of the server time gives 0 units and
    // stays where it is.
    const int64_t e = std::max<int64_t>(0, d / period);
    WriteEpBase(base + e * period);

    const int cap = UserRoleInfo::GetMaxEp();
    const int energy = userRoleInfo->srvData.ep;
    int64_t amount = 0;
    if (e + energy < cap) {
        currnettime = static_cast<double>(*now);
        // The next unit is due one period after the new base: with 20 s of 240 already passed,
        // that is 220 s from now.
        willtime = static_cast<double>(*now + period - d % period);
        IsStartEpTime = true;
        amount = e;
    } else {
        // Only the room up to the cap is granted and no countdown starts: with cap 60, energy 59
        // and 5 units due, 1 is added.
        amount = cap - energy;
    }
    // Sent even when the amount is 0, because its reply sets GetNetTime, without which Update does
    // not count.
    AddAndSubEpService::Instance().AddAndSubEp(EpRequest(amount, userRoleInfo->srvData.id),
                                               [this](const nlohmann::json&) { GetNetTime = true; });
}

void UserRoleManager::Update() {
    if (engine::Trace::Verbose()) engine::Trace::Line("tick", "UserRoleManager");
    if (!userRoleInfo) return;
    const int period = duringtime;
    if (GetNetTime && userRoleInfo->srvData.ep < UserRoleInfo::GetMaxEp() && IsStartEpTime && currnettime != 0 &&
        willtime != 0 && period > 0) {
        if (currnettime < willtime) {
            // Unscaled time keeps the clock in step with real time whatever the game's time scale
            // is.
            const float step = engine::Time::unscaledDeltaTime();
            currnettime += step;
            delatime += step;
            if (delatime >= 1.0f) {
                delatime = 0;
                // Sends the seconds left until the next unit, about once per second rather than
                // each frame.
                EventDispatcher::SendEvent(UIEventKeyDef::UI_EP_ChangeTime, Options{std::any(willtime - currnettime)});
            }
            return;
        }
        const double diff = currnettime - willtime;
        // One unit is due for reaching willtime, plus one for each full period beyond it. With a
        // period of 240 s and an overrun of 500 s, 3 units are granted and willtime moves on by
        // 720 s, which puts it 220 s ahead again.
        int64_t units = 1;
        if (diff >= period) units += static_cast<int64_t>(std::trunc(diff)) / period;
        willtime += static_cast<double>(units * period);
        // Taken before the request, so the reply can announce both the new and the old energy.
        const int before = userRoleInfo->srvData.ep;
        const PlayerModuleStatus* record = GetPlayerModuleStatus(kEpType);
        // The base moves by exactly the periods granted here, so the next settlement does not
        // grant them a second time.
        WriteEpBase((record ? record->int1 : 0) + units * period);
        AddAndSubEpService::Instance().AddAndSubEp(EpRequest(units, userRoleInfo->srvData.id),
                                                   [this, before](const nlohmann::json&) {
                                                       // Read when the reply arrives, by which time the
                                                       // role may have been dropped; the energy then counts
                                                       // as 0.
                                                       const int after = userRoleInfo ? userRoleInfo->srvData.ep : 0;
                                                       EventDispatcher::SendEvent(
                                                           kShowEpAni, Options{std::any(after), std::any(before)});
                                                   });
        return;
    }
    // Reached when a condition of the countdown fails, for instance at full energy. The countdown
    // then stays off until a settlement starts it again.
    IsStartEpTime = false;
}

std::shared_ptr<WeaponData> UserRoleManager::GetUserRoleWeapon(WeaponPosType posType) const {
    if (posType != WeaponPosType::Primary || !userRoleInfo) return nullptr;
    return userRoleInfo->GetPrimaryWeapon();
}
