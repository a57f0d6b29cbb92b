/*
 * Creates the scene's tutorial manager, chooses the phase object for the phase in memory and
 * drives it until the scene ends. Awake publishes the instance, Start calls InitTutorial unless a
 * phase was handed over, Update ticks the phase and OnDestroy tears it down. The phase number
 * lives in GlobalMiscData and the saved step in the player's module record; InitTutorial brings
 * the two together. Saving and step reports are static, so phases and overlay components call them
 * without holding the manager.
 */
#include "progression/tutorial/TutorialManager.h"

#include <map>
#include <string>

#include "common/GlobalMiscData.h"
#include "data/PlayerModuleStatus.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/media/AudioSource.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "progression/tutorial/TutorialBattlePhases.h"
#include "progression/tutorial/TutorialBattle.h"
#include "progression/tutorial/TutorialBlackListMode.h"
#include "progression/tutorial/TutorialEquipWeapon.h"
#include "progression/tutorial/TutorialPhase.h"
#include "progression/tutorial/TutorialReMode.h"
#include "progression/tutorial/TutorialBulletFull.h"
#include "progression/tutorial/TutorialSkill.h"
#include "progression/tutorial/TutorialUpgradeWeaponPart.h"
#include "services/module_state.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_TutorialManager =
    engine::ComponentRegistry::Register<TutorialManager>("TutorialManager");

constexpr int kRecordType = static_cast<int>(E_PlayerModuleStatusType::Tutorial);
// Serves both as the object's name and as the key of the duplicate check in CreateUITutorial, so
// the two must stay the same.
const char* kObjectName = "TutorialManager";

void Note_TutorialManager(const std::string& text) {
    engine::Trace::Line("tutorial", text);
}
}  // namespace

// --- creation ---

bool TutorialManager::CreateUITutorial() {
    const int phase = GlobalMiscData::TutorialPhase();
    if (phase == static_cast<int>(TutorialPhase::End)) {
        Note_TutorialManager("no manager: the tutorial is over");
        return false;
    }
    // The check goes by object name, so it also finds an object whose manager has not yet
    // published itself in Awake.
    if (engine::SceneObject::Find(kObjectName)) return false;
    engine::SceneObject* obj = engine::SceneObject::Create(kObjectName);
    // tutorialAudioSource later looks for this component on the same object.
    obj->AddComponent<engine::AudioSource>();
    obj->AddComponent<TutorialManager>();
    Note_TutorialManager("manager created in phase " + std::to_string(phase) + " " +
                         TutorialPhaseName(phase));
    return true;
}

void TutorialManager::CreateAfterRefresh() {
    // The phase is tested inside the callback because it may change with the refresh; a test made
    // before would judge the old value.
    GlobalMiscData::Instance().RefreshTutorialPhaseAtLevelEnd([] {
        if (GlobalMiscData::TutorialPhase() != static_cast<int>(TutorialPhase::TutorialSkillThird))
            CreateUITutorial();
    });
}

void TutorialManager::Awake() {
    _uiInstance = this;
}

// --- the phase ---

std::unique_ptr<TutorialPhaseBase> TutorialManager::CreatePhase(int phase) {
    // A number without a case gives no object. InitTutorial then stops, and the manager stays in
    // the scene with nothing to tick.
    switch (static_cast<TutorialPhase>(phase)) {
    case TutorialPhase::TutorialShoot:
    case TutorialPhase::TutorialHeartbeat:
    case TutorialPhase::TutorialBodyArmor:
        return CreateTutorialBattlePhase(phase);
    case TutorialPhase::TutorialEquipWeapon:
        return std::make_unique<TutorialEquipWeapon>();
    case TutorialPhase::TutorialUpgradeWeaponPart:
        return std::make_unique<TutorialUpgradeWeaponPart>();
    case TutorialPhase::TutorialBattle:
        return std::make_unique<TutorialBattle>();
    case TutorialPhase::TutorialBlackListMode:
        return std::make_unique<TutorialBlackListMode>();
    case TutorialPhase::TutorialReMode:
        return std::make_unique<TutorialReMode>();
    case TutorialPhase::TutorialSkill:
        return std::make_unique<TutorialSkill>();
    case TutorialPhase::TutorialSkillSecond:
        return std::make_unique<TutorialSkillSecond>();
    case TutorialPhase::TutorialSkillThird:
        return std::make_unique<TutorialSkillThird>();
    case TutorialPhase::TutorialBulletFull:
        return std::make_unique<TutorialBulletFull>();
    case TutorialPhase::TutorialBulletFullSc:
        return std::make_unique<TutorialBulletFullSc>();
    case TutorialPhase::TutorialBulletFull3rd:
        return std::make_unique<TutorialBulletFull3rd>();
    case TutorialPhase::TutorialBulletWind:
        return std::make_unique<TutorialBulletWind>();
    case TutorialPhase::TutorialBulletWindSc:
        return std::make_unique<TutorialBulletWindSc>();
    case TutorialPhase::TutorialBulletWind3rd:
        return std::make_unique<TutorialBulletWind3rd>();
    default:
        return nullptr;
    }
}

void TutorialManager::InitTutorial() {
    const int phase = GlobalMiscData::TutorialPhase();
    const PlayerModuleStatus* record = UserRoleManager::Instance().GetPlayerModuleStatus(kRecordType);
    // The recorded step counts only for the same phase. With phase 3 in memory, a record of {3, 1}
    // gives step 1, while {4, 0}, as saved after the heartbeat battle is won, gives step 0.
    step = record && record->int1 == phase ? record->int2 : 0;
    // The phase is stored before it begins because Begin can already show a panel, and ReportStep
    // finds the phase only through the manager. The step is set earlier still, since lobby phases
    // read it from the manager in Begin.
    _phases = CreatePhase(phase);
    if (!_phases) return;
    Note_TutorialManager("phase " + std::to_string(phase) + " " + TutorialPhaseName(phase) +
                         " begins at step " + std::to_string(step));
    _phases->Begin(nullptr, this);
}

// Leaves the phase in memory and the manager's `step` untouched, so a caller that wants to move on
// within the scene must change the phase itself.
void TutorialManager::TutorialSave(int phase, int step, bool isEnd) {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    // Every value is sent as text. Without role info the request still goes out, with an empty
    // "pid".
    const std::map<std::string, std::string> request = {
        {"pid", role ? std::to_string(role->srvData.id) : ""},
        {"type", std::to_string(kRecordType)},
        {"Int_1", std::to_string(phase)},
        {"Int_2", std::to_string(step)},
        {"Int_3", isEnd ? "1" : "0"},
        {"Int_4", "0"},
        {"Int_5", "0"},
        {"Int_6", "0"},
    };
    Note_TutorialManager("save {" + std::to_string(phase) + ", " + std::to_string(step) + ", " +
                         (isEnd ? "1" : "0") + "}");
    // The reply is dropped, so a failed save goes unnoticed here and the next restore works from
    // whatever record the player then has.
    module_state::UpdateModule_State(request, [](const nlohmann::json&) {});
}

void TutorialManager::ReportStep() {
    TutorialManager* manager = UIInstance();
    TutorialPhaseBase* phase = manager ? manager->Phases() : nullptr;
    if (!phase) return;
    // Uses the phase's live TutorialStep rather than the manager's `step`, which keeps the value
    // restored at the start.
    SDK::FalcrestSDKMgr::GetInstance().gaManager.TutorialCheck(
        TutorialPhaseName(GlobalMiscData::TutorialPhase()) + "-" + std::to_string(phase->TutorialStep));
}

engine::AudioSource* TutorialManager::tutorialAudioSource() {
    // A failed lookup is not remembered, so the next call tries again; callers must be ready for
    // null.
    if (!_tutorialAudioSource) _tutorialAudioSource = gameObject()->GetComponent<engine::AudioSource>();
    return _tutorialAudioSource.get();
}

// --- engine callbacks ---

void TutorialManager::Update() {
    // There may be no phase at all, either because the number has none or because Start has not
    // run yet.
    if (_phases) _phases->Tick();
}

void TutorialManager::OnDestroy() {
    if (_phases) {
        // Teardown comes first, while the phase is still whole and can drop its subscriptions;
        // events sent later would otherwise reach a destroyed object.
        _phases->Teardown();
        // The page manager must never call a phase that died with its scene.
        auto& pages = PageManager::Instance();
        // The pointer is compared while the phase still exists, and cleared only if it is this
        // one, so a phase registered by another manager is kept.
        if (pages.tutorial == _phases.get()) pages.tutorial = nullptr;
        _phases.reset();
    }
    // If another manager has already published itself in Awake, its entry stays; only this
    // manager's own or an empty one is cleared.
    if (_uiInstance.get() == this || !_uiInstance) _uiInstance = nullptr;
}
