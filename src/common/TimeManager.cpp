/*
 * Runs the countdowns frame by frame and ties them to the end times in the player's module-status
 * records. A countdown begins in SetTimeUpdate, is held in both the list and the id map, advances
 * in Update and leaves both through RemoveTimeObject once complete. The list drives the frame pass
 * and ResetTime, while the map answers lookups by id, so the two must change together.
 */
#include "common/TimeManager.h"

#include <algorithm>
#include <string>

#include "app/GameRoot.h"
#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "progression/UserRoleManager.h"
#include "services/module_state.h"
#include "ui/navigation/UIEventKeyDef.h"

void TimeManager::Init() {
    GameRoot::Instance()->onUpdate += engine::Handler::Of(this, &TimeManager::Update);
}

void TimeManager::InitTime() {
    CheckResetUpdate(Constant::DailyTaskModTimeID, 86400);
}

void TimeManager::InitTime(int32_t id, int32_t cd) {
    CheckResetUpdate(id, cd);
}

// --- stored end times ---

int32_t TimeManager::GetTime(int32_t id) {
    const PlayerModuleStatus* record = UserRoleManager::Instance().GetPlayerModuleStatus(id);
    return record ? record->int1 : 0;
}

void TimeManager::SetTime(int32_t id, int32_t value, int32_t cd) {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    ServiceRequest request{
        {"pid", std::to_string(role ? role->srvData.id : 0)},
        {"type", std::to_string(id)},
        {"Int_1", std::to_string(value)},
        {"Int_2", std::to_string(cd)},
        {"Int_3", "0"},
        {"Int_4", "0"},
        {"Int_5", "0"},
        {"Int_6", "0"},
    };
    // The reply is applied before this returns, so the held record already has the new end.
    module_state::UpdateModule_State(request, [](const nlohmann::json&) {});
}

// --- countdowns ---

void TimeManager::SetTimeUpdate(int32_t id, int32_t cd) {
    // A countdown that is still held but has a stored end of 0 is saved again with the given
    // period; otherwise the call changes nothing.
    if (auto running = GetUpdateTime(id)) {
        if (GetTime(id) == 0) running->SaveTime(cd);
        return;
    }
    auto countdown = std::make_shared<UpdateTime>();
    countdown->Init(id);
    countdown->SaveTime(cd);
    AddTimeObject(countdown);
}

void TimeManager::CheckResetUpdate(int32_t id, int32_t cd) {
    // Without this check SetTimeUpdate would start a new countdown for an id that has no stored
    // end.
    if (GetTime(id) != 0) SetTimeUpdate(id, cd);
}

std::shared_ptr<UpdateTime> TimeManager::GetUpdateTime(int32_t id) const {
    auto it = UpdateTimeDict.find(id);
    return it == UpdateTimeDict.end() ? nullptr : it->second;
}

void TimeManager::AddTimeObject(const std::shared_ptr<UpdateTime>& t) {
    UpdateTimelist.push_back(t);
    // emplace keeps an existing entry, so a second countdown with the same id joins the list but
    // is not found by lookup.
    UpdateTimeDict.emplace(t->TimeID, t);
}

void TimeManager::RemoveTimeObject(const std::shared_ptr<UpdateTime>& t) {
    auto it = std::find(UpdateTimelist.begin(), UpdateTimelist.end(), t);
    if (it != UpdateTimelist.end()) UpdateTimelist.erase(it);
    UpdateTimeDict.erase(t->TimeID);
    // Sent last, so listeners already find the countdown gone from the list and the map.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_Time_Complete_Remove, Options{});
}

void TimeManager::ResetTime() {
    for (auto& countdown : UpdateTimelist) countdown->ReSaveTime();
}

void TimeManager::Update() {
    // A snapshot, so a countdown removed in this pass does not make the one behind it miss a frame.
    const auto countdowns = UpdateTimelist;
    for (const auto& countdown : countdowns) {
        countdown->Update();
        if (countdown->timeState == TimeState::Complete) {
            countdown->Complete();
            // The snapshot's own pointer is passed, so erasing from the list cannot invalidate the
            // reference that RemoveTimeObject goes on using for the id.
            RemoveTimeObject(countdown);
        }
    }
}
