/*
 * Turns the "ActiveCro" rows into groups and activities and answers which of them are running.
 * Init fills two tables, groups by id and activities by type, and each activity holds a pointer to
 * its group, so both tables see the same switch and window. The questions only read these tables
 * and find nothing until Init has run. Building a sign-in also reads, and may write, its saved
 * record, so the player's records must be there before Init.
 */
#include "modes/activity/ActivityManager.h"

#include <algorithm>

#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "data/DAO.h"
#include "data/records/ActivityRecords.h"
#include "engine/core/Log.h"
#include "modes/activity/ActivityBattle.h"
#include "modes/activity/ActivitySign.h"
#include "modes/activity/DailySign.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/NetTimeService.h"
#include "progression/UserRoleManager.h"
#include "store/PriceType.h"
#include "store/StoreManager.h"

namespace Activity {

namespace {
constexpr int kHolidayEntryStage = 100103;

std::vector<const Wexlo::ActiveCro*> Rows_ActivityManager() {
    auto rows = Wexlo::DAO<Wexlo::ActiveCro>::GetAllInfos(std::string(Wexlo::ActiveCro::TableName));
    return rows ? *rows : std::vector<const Wexlo::ActiveCro*>{};
}

// "0" is no bound (the zero-tick date); anything unreadable is reported and closes the group.
bool ParseBound(const std::string& text, engine::DateTime& out) {
    if (text == "0") {
        out = engine::DateTime{};
        return true;
    }
    std::string error;
    auto parsed = TimeUtil::Format(text, ':', &error);
    if (!parsed) return false;
    out = *parsed;
    return true;
}
}  // namespace

void ActivityManager::Init() {
    mActivityGroups.clear();
    mActivities.clear();
    for (const Wexlo::ActiveCro* row : Rows_ActivityManager()) {
        const auto groupId = static_cast<E_ActivityGrop>(row->id);
        // The first row of an id wins. A second group under the same id would replace the one that
        // the earlier activities already point to.
        if (mActivityGroups.count(groupId)) {
            engine::Trace::Line("error", "ActiveCro: group " + std::to_string(row->id) + " listed twice; later row ignored");
            continue;
        }
        engine::DateTime start{}, end{};
        bool open = row->open;
        // A bad bound closes the group but still creates it, so lookups find a group that answers
        // inactive rather than none.
        if (!ParseBound(row->time_start, start) || !ParseBound(row->time_end, end)) {
            engine::Trace::Line("error", "ActiveCro: group " + std::to_string(row->id) + " has an unreadable time window; kept closed");
            open = false;
        }
        // The group has to exist, with its window set, before its activities: ActivitySign
        // compares the saved sign date with Group->TimeStart while it is being constructed.
        auto group = std::make_shared<ActivityGroup>(groupId, open, start, end, nullptr);
        std::string types;
        for (int type : row->Activities) {
            // A type listed by two groups gets one instance for each, in row order, so the front
            // of the list belongs to the earliest row.
            mActivities[static_cast<E_Activity>(type)].push_back(CreateActivity(type, group));
            types += (types.empty() ? "" : "|") + std::to_string(type);
        }
        group->SetActivities(nullptr);
        mActivityGroups[groupId] = group;
        engine::Trace::Line("modes", "activity group " + std::to_string(row->id) + " [" + types + "] " +
                                         (group->IsActive() ? "active" : "inactive"));
    }

    if (IsServerConfig) {
        // The remote switch is never asked for: nothing sets IsServerConfig.
    } else {
        NetTimeService::Instance().GetNetTime(
            [this](const std::string&) {
                // Only the arrival of the reply counts here, not its text. mIsTimeSync starts out
                // true, so windows are judged before the reply too.
                for (auto& [id, group] : mActivityGroups) group->OnNetTimeReturn(true);
            },
            nullptr);
    }

    if (SDK::FalcrestSDKMgr::GetInstance().GetIsNewAppVersion()) {
        const auto& role = UserRoleManager::Instance().userRoleInfo;
        // The whole balance is taken as a negative change: 120 coins send -120, and without role
        // info the change is 0.
        const int64_t coins = role ? role->srvData.clggold : 0;
        engine::Trace::Line("modes", "new app version: holiday coins " + std::to_string(coins) + " dropped");
        StoreManager::Instance().ReqMoneyChange(PriceType::Clg_Gold, -coins, nullptr, nullptr);
    }
}

// The concrete class chosen here is what GetActivityAs can cast to. Shop, Lottery and unknown
// numbers get the plain base, so a cast of those to a sign-in or battle class gives null.
std::shared_ptr<ActivityBase> ActivityManager::CreateActivity(int type, const std::shared_ptr<ActivityGroup>& group) {
    const auto kind = static_cast<E_Activity>(type);
    switch (kind) {
        case E_Activity::DailySign: return std::make_shared<DailySign>(kind, group);
        case E_Activity::Battle: return std::make_shared<ActivityBattle>(kind, group);
        case E_Activity::ActivitySign: return std::make_shared<ActivitySign>(kind, group);
        default: return std::make_shared<ActivityBase>(kind, group);
    }
}

bool ActivityManager::GetActivityIsActive(E_Activity type) const {
    auto it = mActivities.find(type);
    if (it == mActivities.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [](const auto& a) { return a && a->GetIsActive(); });
}

std::shared_ptr<ActivityGroup> ActivityManager::GetActivityGroup(E_ActivityGrop group) const {
    auto it = mActivityGroups.find(group);
    return it == mActivityGroups.end() ? nullptr : it->second;
}

bool ActivityManager::GetActivityGroupIsAcvive(E_ActivityGrop group) const {
    auto found = GetActivityGroup(group);
    if (!found) return false;
    if (group == E_ActivityGrop::National && GlobalMiscData::GetIsTutorialBattle()) return false;
    return found->IsActive();
}

bool ActivityManager::GetDefaultActivityGroupIsAcvive() const {
    return StageManager::Instance().IsStageLevelWin(kHolidayEntryStage) &&
           GetActivityGroupIsAcvive(E_ActivityGrop::National);
}

std::shared_ptr<ActivityBase> ActivityManager::GetActivity(E_Activity type) const {
    return GetActivity(type, E_ActivityGrop::National);
}

std::shared_ptr<ActivityBase> ActivityManager::GetActivity(E_Activity type, E_ActivityGrop group) const {
    auto it = mActivities.find(type);
    if (it == mActivities.end()) return nullptr;
    // An instance without a group is passed over, since it cannot match any group id.
    for (const auto& activity : it->second)
        if (activity && activity->Group && activity->Group->Group == group) return activity;
    return nullptr;
}

std::string ActivityManager::GetActivityPMS(E_Activity type) const {
    auto it = mActivities.find(type);
    if (it == mActivities.end() || it->second.empty()) return {};
    return it->second.front()->GetPMS();
}

// Writes through the first instance of the type, the same one GetActivityPMS reads, whatever group
// it belongs to. An unknown type is ignored.
void ActivityManager::RefreshActivityPMS(E_Activity type, const engine::DateTime& dt, int daynum) {
    auto it = mActivities.find(type);
    if (it == mActivities.end() || it->second.empty()) return;
    it->second.front()->Write(dt, daynum);
}

int ActivityManager::GetCurrentOpenActivebyType(E_Activity activityType) const {
    int answer = 0, position = 0;
    for (const Wexlo::ActiveCro* row : Rows_ActivityManager()) {
        // The position counts every row from 1, listed type or not, and serves below as the group
        // id, so the rows must stand in id order 1, 2, 3. If rows 1 and 3 both list the type and
        // are active, the answer is 3. The lottery takes the result as the group of its price row.
        ++position;
        const bool lists = std::find(row->Activities.begin(), row->Activities.end(),
                                     static_cast<int>(activityType)) != row->Activities.end();
        if (lists && GetActivityGroupIsAcvive(static_cast<E_ActivityGrop>(position))) answer = position;
    }
    return answer;
}

}  // namespace Activity
