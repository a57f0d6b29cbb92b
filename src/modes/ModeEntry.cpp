/*
 * Takes the player from a start request to the battle scene and holds the energy and part-upgrade
 * helpers around that. StartSuccess packs a stage id into the answer handler, which leads through
 * FadeToStage to GoScene. StartEpClockIfFull leads through the time service to OnEpClockStart,
 * which writes the clock fields. Everything is static and keeps no state here; what is shared
 * lives in the manager singletons.
 */
#include "modes/ModeEntry.h"

#include <cmath>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponPartUpgradeManager.h"
#include "data/DAO.h"
#include "data/PlayerModuleStatus.h"
#include "data/records/StageRecords.h"
#include "data/StaticValueManager.h"
#include "engine/animation/Tweens.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "common/TimeUtil.h"
#include "platform/NetTimeService.h"
#include "progression/UserRoleManager.h"
#include "services/module_state.h"
#include "store/PushgitManager.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"

namespace {
constexpr int kEpRecord = 301;
constexpr float kFadeSeconds = 1.0f;

// Without a role the energy counts as 0, so CheckEnergy then passes a positive need only through
// IsMaxEp.
int Energy_ModeEntry() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    return role ? role->srvData.ep : 0;
}
}  // namespace

bool ModeEntry::CheckEnergy(int need) {
    if (Energy_ModeEntry() >= need || PushgitManager::Instance().IsMaxEp()) return true;
    NoHaveEp();
    return false;
}

void ModeEntry::NoHaveEp() {
    engine::Trace::Line("page", "not enough energy: PopTiliPage");
    PushgitManager::Instance().NoHaveEp();
}

void ModeEntry::StartEpClockIfFull() {
    // An exact comparison: energy below or above the maximum leaves the clock as it is.
    if (Energy_ModeEntry() != UserRoleInfo::GetMaxEp() || !UserRoleManager::Instance().GetNetTime) return;
    NetTimeService::Instance().GetNetTime([](const std::string& text) { OnEpClockStart(text); }, nullptr);
}

int ModeEntry::EnergyPeriod() {
    const auto& values = StaticValueManager::Instance();
    // The second value is a fraction taken off the first: 300 and 0.25 would give 300 * 0.75 = 225
    // seconds.
    const float period = values.GetStaticValue(StaticType::EnergyRecoveryTime) *
                         (1 - values.GetStaticValue(StaticType::EnegyAccelerate));
    return static_cast<int>(period);
}

void ModeEntry::OnEpClockStart(const std::string& timeText) {
    auto& roles = UserRoleManager::Instance();
    const auto parsed = TimeUtil::ParseServerSeconds(timeText);
    // An unreadable time starts nothing: the clock keeps what it had.
    if (!parsed || !roles.userRoleInfo) return;
    // Rounded down once, so the record and the local clock start from the same whole second:
    // 1000.9 becomes 1000.
    const int64_t seconds = static_cast<int64_t>(std::floor(*parsed));
    // The answer is ignored, and the local clock below is set whatever it says.
    module_state::UpdateModule_State({{"pid", std::to_string(roles.userRoleInfo->srvData.id)},
                                      {"type", std::to_string(kEpRecord)},
                                      {"Int_1", std::to_string(seconds)},
                                      {"Int_2", "0"},
                                      {"Int_3", "0"},
                                      {"Int_4", "0"},
                                      {"Int_5", "0"},
                                      {"Int_6", "0"}},
                                     [](const nlohmann::json&) {});
    roles.currnettime = static_cast<double>(seconds);
    // With a period of 225, a start at 1000 puts the next point at 1225.
    roles.willtime = static_cast<double>(seconds + EnergyPeriod());
    roles.IsStartEpTime = true;
}

ServiceSuccess ModeEntry::StartSuccess(int stageId) {
    // The id is copied into the handler, so the fade goes to the requested stage even if the panel
    // has moved on to another one.
    return [stageId](const nlohmann::json&) { FadeToStage(stageId); };
}

void ModeEntry::FadeToStage(int stageId) { FadeToStage(stageId, nullptr); }

void ModeEntry::FadeToStage(int stageId, std::function<void(const Wexlo::StageLevel&)> onArrive) {
    engine::Image* mask = PageManager::Instance().blackMask();
    // Captures by value, because with a mask this runs when the tween completes, after FadeToStage
    // has returned and its parameters are gone.
    auto change = [stageId, onArrive] {
        UIAudioManager::Instance().StopBgMusic();
        const auto* level = Wexlo::DAO<Wexlo::StageLevel>::GetById(stageId);
        // Without a row there is no scene name to load and nothing to pass to `onArrive`, so
        // neither is called.
        if (!level) {
            engine::Trace::Line("error", "stage " + std::to_string(stageId) + " has no StageLevel row");
            return;
        }
        if (onArrive) onArrive(*level);
        PageManager::Instance().GoScene(level->scene_name, std::nullopt);
    };
    if (!mask) {
        // A lobby without its mask still goes into battle, only without the fade.
        change();
        return;
    }
    // The last sibling is drawn over the others, so the mask covers them; it is activated before
    // the tween starts on it.
    mask->transform().SetAsLastSibling();
    mask->gameObject()->SetActive(true);
    engine::Trace::Line("page", "mask fades in over 1 s");
    engine::Tweens::Fade(mask, 1.0f, kFadeSeconds)->OnComplete(change);
}

void ModeEntry::RefreshPartShortcut(engine::Button* button, engine::Text* count) {
    if (!button) return;
    auto& upgrades = WeaponPartUpgradeManager::Instance();
    const int finished = upgrades.IsHaveLevelUp();
    button->gameObject()->SetActive(finished >= 1);
    if (finished >= 1 && count) count->setText(std::to_string(finished));
    const int weaponId = upgrades.GetLeveupWeaponId();
    // Each refresh adds a listener, so the earlier ones go first. Otherwise one click would open a
    // page once per past refresh, possibly for older weapon ids.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([weaponId] { OpenPartShortcut(weaponId); });
}

void ModeEntry::OpenPartShortcut(int weaponId) {
    auto weapon = StorageManager::Instance().GetLocalWeaponData(weaponId);
    // A weapon that isn't found in storage also falls through to the part page, which gets just
    // the id.
    if (weapon && !weapon->IsWeaponDownloaded()) {
        PageManager::Instance().GoPage("WeaponSystemPage", Options{std::any(weapon->weaponInfo)});
        return;
    }
    PageManager::Instance().GoPage("Weaponpartinfopage", Options{std::any(weaponId), std::any()});
}
