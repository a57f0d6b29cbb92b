/*
 * Decides whether a login falls on a new day and, if so, resets the things that are counted per
 * day. LastLoginLocation validates the request and passes on to CheckNewLoginRefresh, which lets
 * CheckIsNewLogin store the date and calls RefreshDay only when that reports a new day. The date
 * is kept twice, as a whole day number in a module-status record and as a day of the year in the
 * player row, and both are sent in one sync. LastLogin is a separate path that compares days of
 * the year and ends in a reply from a callback.
 */
#include "services/LastloginServer.h"

#include <algorithm>

#include "common/TimeUtil.h"
#include "common/ToolUtil.h"
#include "core/Constant.h"
#include "core/KeptInstance.h"
#include "data/DAO.h"
#include "modes/dial/DialManager.h"
#include "progression/UserRoleManager.h"
#include "services/DailyTaskService.h"
#include "services/ServiceErrorCode.h"
#include "services/module_state.h"

namespace {

const std::string kService_LastloginServer = "LastloginServer.";

std::optional<T_Player> PlayerRow_LastloginServer(int playerId) {
    return Wexlo::DAO<T_Player>::GetInfoWithCondition(Constant::tbl_player, {std::string("id"), playerId});
}

// Overwrites the whole record of this type: apart from Int_2, each number goes back to 0, so a
// caller that wants to keep Int_2 must pass it in. The outcome is ignored.
void WriteRecord_LastloginServer(int playerId, int type, int int2 = 0) {
    module_state::UpdateModule_State({{"pid", std::to_string(playerId)},
                                      {"type", std::to_string(type)},
                                      {"Int_1", "0"},
                                      {"Int_2", std::to_string(int2)},
                                      {"Int_3", "0"},
                                      {"Int_4", "0"},
                                      {"Int_5", "0"},
                                      {"Int_6", "0"}},
                                     [](const nlohmann::json&) {});
}

}  // namespace

LastloginServer& LastloginServer::Instance() {
    return FrameWork::KeptInstance<LastloginServer>([] { return new LastloginServer(); });
}

// The result has an "update" array, to which CheckIsNewLogin appends its module-status entry.
nlohmann::json LastloginServer::Updatelast(const T_Player& player) {
    return {{"update", nlohmann::json::array({ServiceUtil::SyncEntry(Constant::tbl_player, player)})}};
}

void LastloginServer::LastLoginLocation(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                        const ServiceFail&) {
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    if (!pid) {
        ServiceUtil::Reply(kService_LastloginServer + "LastLoginLocation", request,
                           ServiceUtil::ErrorReply(ServiceErrorCode::BadParameter), succ);
        return;
    }
    // Tested here so that the caller hears of a missing player; CheckIsNewLogin would just return
    // false without calling succ.
    if (!PlayerRow_LastloginServer(*pid)) {
        ServiceUtil::Reply(kService_LastloginServer + "LastLoginLocation", request,
                           ServiceUtil::ErrorReply(ServiceErrorCode::MissingRow), succ);
        return;
    }
    CheckNewLoginRefresh(*pid, succ);
}

bool LastloginServer::CheckIsNewLogin(int playerId, const ServiceSuccess& succ) {
    auto player = PlayerRow_LastloginServer(playerId);
    if (!player) return false;
    const engine::DateTime now = TimeUtil::GetLocalTimeNow();
    // Counts whole days from DateOriginal to the local date, so the number keeps rising across a
    // change of year.
    const int64_t today = (now.Date() - TimeUtil::DateOriginal).Days();
    const auto stored = Wexlo::DAO<T_PlayerMouduleStatus>::GetInfoWithCondition(
        Constant::tbl_player_module_status,
        {std::string("player_id"), playerId, std::string("type"), LatestLoginDateType});
    bool newDay = false;
    int64_t latest = today;
    // With 20000 stored, day 20001 is new and the stored date moves on. Day 19999, after the clock
    // went back, is not new, and max keeps 20000, so returning to 20000 does not count as new
    // either. Without a record, day 32 of the year is new after a last login on day 31.
    if (stored) {
        newDay = today > stored->Int1();
        latest = std::max<int64_t>(today, stored->Int1());
    } else {
        // A file from before the whole-date record holds only a day of the year.
        newDay = player->Last_login() < now.DayOfYear();
    }
    PlayerModuleStatus record(LatestLoginDateType);
    record.int1 = static_cast<int>(latest);
    // Turns the day number back into a date, one day being 86400 seconds, to get its day of the
    // year.
    const engine::DateTime latestDate = TimeUtil::DateOriginal.AddSeconds(static_cast<double>(latest) * 86400.0);
    // Taken from the latest date and not from now, so the player row and the record describe the
    // same day even when the clock is behind.
    player->Last_login(latestDate.DayOfYear());
    nlohmann::json sync = Updatelast(*player);
    sync["update"].push_back(
        ServiceUtil::SyncEntry(Constant::tbl_player_module_status, module_state::StatusRow(playerId, record)));
    ServiceUtil::Reply(kService_LastloginServer + "CheckIsNewLogin", {{"pid", std::to_string(playerId)}},
                       {{"ec", ServiceErrorCode::Success}, {"sync", sync}}, succ);
    return newDay;
}

void LastloginServer::CheckNewLoginRefresh(int playerId, const ServiceSuccess& succ) {
    // The date is stored before the refresh starts, so a second login on the same day finds it and
    // does not reset the day again.
    if (CheckIsNewLogin(playerId, succ)) RefreshDay(playerId);
}

void LastloginServer::RefreshDay(int playerId) {
    DailyTaskService::Instance().InitDailyTaskService([](const nlohmann::json&) {});
    // The records go to the current player when one is set; the id passed in serves only while the
    // current id is 0.
    const int rolePlayer = ServiceUtil::CurrentPlayerId() != 0 ? ServiceUtil::CurrentPlayerId() : playerId;
    WriteRecord_LastloginServer(rolePlayer, 201);
    WriteRecord_LastloginServer(rolePlayer, 202);
    // Read before the write below, which would otherwise lose int2, the one value of the level
    // record that outlives the day. Without a record it starts at 0.
    const PlayerModuleStatus* level = UserRoleManager::Instance().GetPlayerModuleStatus(
        static_cast<int>(E_PlayerModuleStatusType::levelMoudle));
    WriteRecord_LastloginServer(rolePlayer, static_cast<int>(E_PlayerModuleStatusType::levelMoudle),
                                level ? level->int2 : 0);
    module_state::AddModule_State(Constant::Advertisement);
    DialManager::Instance().RefillDay();
}

void LastloginServer::LastLogin(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail&,
                                const ServiceFail&) {
    const std::string name = kService_LastloginServer + "LastLogin";
    const auto pid = ServiceUtil::RequiredInt(request, "pid");
    if (!pid) return ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(ServiceErrorCode::BadParameter), succ);
    auto player = PlayerRow_LastloginServer(*pid);
    if (!player) return ServiceUtil::Reply(name, request, ServiceUtil::ErrorReply(ServiceErrorCode::MissingRow), succ);
    if (player->Last_login() < ToolUtil::getUTCDayNumOfYear()) {
        mIsNewDay = true;
        RefreshDay(*pid);
    }
    // Captures copies because the network lookup may call back after this method has returned. It
    // is mutable because it writes the day into its own copy of the row.
    auto answer = [name, request, succ, row = *player](int day) mutable {
        row.Last_login(day);
        ServiceUtil::Reply(name, request, {{"ec", ServiceErrorCode::Success}, {"sync", Updatelast(row)}}, succ);
    };
    // The second callback ignores its argument and answers with the device's UTC day, so this path
    // also ends in a reply.
    ToolUtil::getTodayNumOfYearAtNet(answer, [answer](int) mutable { answer(ToolUtil::getUTCDayNumOfYear()); });
}
