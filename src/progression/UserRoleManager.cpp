#include "progression/UserRoleManager.h"

#include "app/GameRoot.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DataEventDef.h"
#include "data/DataManager.h"
#include "data/rows/ProgressRows.h"
#include "data/rows/T_Player.h"
#include "engine/core/Log.h"
#include "services/ServiceErrorCode.h"
#include "services/ServiceUtil.h"

bool UserRoleManager::Init() {
    GameRoot::Instance()->onUpdate += engine::Handler::Of(this, &UserRoleManager::Update);
    GameRoot::Instance()->onDestroy += engine::Handler::Of(this, &UserRoleManager::OnDestroy);
    return true;
}

void UserRoleManager::Update() {
    // placeholder: the energy clock comes with progression.
    if (engine::Trace::Verbose()) engine::Trace::Line("tick", "UserRoleManager");
}

void UserRoleManager::OnDestroy() {
    // placeholder: the role's clean-up comes with progression (the root never raises it).
}

void UserRoleManager::InitUserRoleData(const std::function<void()>& callback) {
    // placeholder: the rest of the role record and the last-login request with its new-day refresh
    // come with progression; only the player row is read, and a missing row is refused as that
    // request refuses it.
    auto row = Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player,
                                                          {std::string("id"), ServiceUtil::PlayerId});
    if (!row) {
        DataManager::Instance().handleData({{"ec", ServiceErrorCode::MissingRow}, {"em", ""}}, true, false);
        return;
    }
    auto role = std::make_shared<UserRoleInfo>();
    role->srvData.id = row->Id();
    role->srvData.create_time = row->Create_time();
    userRoleInfo = role;
    if (callback) callback();
}

void UserRoleManager::InitPlayerModuleStatus() {
    // placeholder: the role and money table events and the online-time and player-count records
    // come with progression; only the module-status records are held so far.
    auto handler = engine::Handler::Of(this, &UserRoleManager::OnPlayerModuleStatusChange);
    EventDispatcher::UnRegEvent(Constant::tbl_player_module_status, handler);
    EventDispatcher::RegEvent(Constant::tbl_player_module_status, handler);
    _playerModuleStatus.clear();
    auto rows = Wexlo::DAO<T_PlayerMouduleStatus>::GetInfosWithSql("select * from player_module_status");
    if (!rows) return;
    for (const auto& row : *rows) {
        PlayerModuleStatus record(row.Type());
        record.int1 = row.Int1(), record.int2 = row.Int2(), record.int3 = row.Int3();
        record.int4 = row.Int4(), record.int5 = row.Int5(), record.int6 = row.Int6();
        _playerModuleStatus.emplace(record.type, record);
    }
}

void UserRoleManager::InitEp(const std::function<void()>& /*callback*/) {
    // placeholder: the energy clock and its registration with the server-time service come with
    // progression.
}

MaybeOptions UserRoleManager::OnPlayerModuleStatusChange(bool, const MaybeOptions& options) {
    if (!options || options->size() < 3) return std::nullopt;
    const auto* row = std::any_cast<Wexlo::RowMap>(&(*options)[2]);
    if (!row) return std::nullopt;
    auto cell = [row](const char* column) {
        int32_t value = 0;
        if (auto it = row->find(column); it != row->end()) Wexlo::Cell::ToInt32(it->second, value);
        return value;
    };
    const int type = cell("type");
    PlayerModuleStatus& record = _playerModuleStatus[type];
    record.type = type;
    record.int1 = cell("int1"), record.int2 = cell("int2"), record.int3 = cell("int3");
    record.int4 = cell("int4"), record.int5 = cell("int5"), record.int6 = cell("int6");
    EventDispatcher::SendEvent(DataEventDef::Data_PlayerModuleStatus_Change, Options{std::any(type)});
    // placeholder: the role manager's own record-changed notification comes with progression.
    return std::nullopt;
}
