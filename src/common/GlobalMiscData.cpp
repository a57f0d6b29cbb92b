/*
 * Keeps the tutorial phase and the aim sensitivity for the signed-in player. Both depend on the
 * role data: without it the phase reads as the end and the sensitivity is not written to the
 * device settings. The stored phase may hold any number; the getter is what maps values out of
 * range to the end.
 */
#include "common/GlobalMiscData.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/Debug.h"
#include "core/KeptInstance.h"
#include "data/PlayerModuleStatus.h"
#include "data/StaticValueManager.h"
#include "engine/device/Settings.h"
#include "progression/UserRoleManager.h"
#include "services/module_state.h"

namespace {
// Tutorial phases the frame itself refers to.
constexpr int kPhaseEnd = 19;
constexpr int kPhaseBlackListMode = 9;
constexpr int kPhaseEquipWeapon = 2;
constexpr int kLastPhase = 18;

const char* const kSensitivityKey = "Sensitivity";

const UserRoleInfo* Role_GlobalMiscData() {
    return UserRoleManager::Instance().userRoleInfo.get();
}
}  // namespace

GlobalMiscData& GlobalMiscData::Instance() {
    return FrameWork::KeptInstance<GlobalMiscData>([] { return new GlobalMiscData(); });
}

int GlobalMiscData::TutorialPhase() {
    if (!Role_GlobalMiscData()) return kPhaseEnd;
    if (_tutorialPahse < 0 || _tutorialPahse > kLastPhase) return kPhaseEnd;
    return _tutorialPahse;
}

void GlobalMiscData::TutorialPhase(int value) {
    _tutorialPahse = value;
}

bool GlobalMiscData::GetIsTutorialBattle() {
    return TutorialPhase() < kPhaseBlackListMode;
}

void GlobalMiscData::Sensitivity(float value) {
    if (value <= 0.01f) Debug::LogFormat("the input's value is {0}", value);
    // Clamped before it is stored, so a value such as 0 becomes 0.01 in memory and in the settings
    // alike.
    _sensitivity = std::clamp(value, 0.01f, 0.1f);
    if (const UserRoleInfo* role = Role_GlobalMiscData()) {
        engine::Settings::SetFloat(kSensitivityKey + std::to_string(role->srvData.id), _sensitivity);
    }
}

void GlobalMiscData::Init() {
    if (const UserRoleInfo* role = Role_GlobalMiscData()) {
        std::string key = kSensitivityKey + std::to_string(role->srvData.id);
        if (engine::Settings::HasKey(key)) {
            float saved = engine::Settings::GetFloat(key, 0);
            // A saved 0 counts as not saved and falls through to the default; other values pass
            // through the setter, which clamps and saves them again.
            if (saved != 0) {
                Sensitivity(saved);
                return;
            }
        }
    }
    Sensitivity(StaticValueManager::Instance().GetStaticValue(StaticType::DefualtSensitivity));
}

void GlobalMiscData::RefreshTutorialPhaseAtLevelEnd(std::function<void()> succcss) {
    if (TutorialPhase() == kPhaseEnd) return;
    // The phase reads as the end without role data, so past the check above this pointer is set.
    const UserRoleInfo* role = Role_GlobalMiscData();
    const PlayerModuleStatus* pms = UserRoleManager::Instance().GetPlayerModuleStatus(
        static_cast<int>(E_PlayerModuleStatusType::Tutorial));
    if (pms && pms->int3 != 1) {
        _tutorialPahse = pms->int1;
        if (succcss) succcss();
        return;
    }
    // Either the record asks to advance at this level's end, or there is none yet.
    int value = pms ? pms->int1 + 1 : kPhaseEquipWeapon;
    std::map<std::string, std::string> request = {
        {"pid", std::to_string(role->srvData.id)},
        {"type", std::to_string(static_cast<int>(E_PlayerModuleStatusType::Tutorial))},
        {"Int_1", std::to_string(value)},
        {"Int_2", "0"},
        {"Int_3", "0"},
        {"Int_4", "0"},
        {"Int_5", "0"},
        {"Int_6", "0"},
    };
    module_state::UpdateModule_State(request, [value, succcss](const nlohmann::json&) {
        // Set in the reply, so a refused write leaves the phase as it was. An advance from 18
        // stores 19, which the getter reports as the end.
        _tutorialPahse = value;
        if (succcss) succcss();
    });
}
