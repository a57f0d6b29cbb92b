/*
 * Reads the stage, contract and player singletons afresh for each question the battle pages ask,
 * and turns the game mode into a start service call. A restart runs in two steps: StartByMode
 * sends the request, and once the service reports success EnterStage loads the scene. Nothing is
 * cached here, so an answer follows the current sub-level and mode. Missing rows, roles or weapons
 * end in false, zero or an empty optional.
 */
#include "battle/interface/BattlePageParts.h"

#include "armory/WeaponData.h"
#include "battle/interface/WinPage.h"
#include "battle/stage/SectionManager.h"
#include "common/GlobalMiscData.h"
#include "core/Assert.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StageRecords.h"
#include "progression/UserRoleManager.h"
#include "services/MultipleStageStartService.h"
#include "services/RewardStartService.h"
#include "services/SpecialActionStartService.h"
#include "services/StageStartService.h"
#include "services/TargetRangeStartService.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"

namespace battlepage {

using GameMode = GlobalMiscData::GameMode;

void GoUIScene(const Options& options) { PageManager::Instance().GoScene("UIScene", options); }

const Wexlo::StageLevel* CurrentStageLevel() {
    return Wexlo::DAO<Wexlo::StageLevel>::GetById(SectionManager::Instance().subLevelId);
}

bool IsHolidayStage() {
    const Wexlo::StageLevel* level = CurrentStageLevel();
    return level && level->cre_bace == 2;
}

bool IsContract() { return GlobalMiscData::Instance()._gameMode == GameMode::GVE; }

// The fifth entry of the saved contract picks the objective's text: a 3 there reads "aims3", which
// is then put into "cond148".
std::optional<std::string> ContractObjective() {
    const auto contract = WinPage::SavedContract();
    if (!contract) return std::nullopt;
    return Assert::Format(Wexlo::Localization::GetText("cond148"),
                          {Wexlo::Localization::GetText("aims" + std::to_string((*contract)[4]))});
}

std::optional<int> PrimaryPower() {
    UserRoleInfo* role = UserRoleManager::Instance().userRoleInfo.get();
    auto primary = role ? role->GetPrimaryWeapon() : nullptr;
    if (!primary) return std::nullopt;
    return primary->power.Value();
}

// The comparison is strict: a stage asking 500 of a weapon with 500 gives false. A missing row or
// weapon gives false too.
bool StageAsksMorePower() {
    const Wexlo::StageLevel* level = CurrentStageLevel();
    const auto power = PrimaryPower();
    return level && power && level->fire > static_cast<float>(*power);
}

int PlayerEnergy() {
    UserRoleInfo* role = UserRoleManager::Instance().userRoleInfo.get();
    return role ? role->srvData.ep : 0;
}

namespace {
using Starter_BattlePageParts = void (*)(const ServiceRequest&, bool, const ServiceSuccess&);

// Fits a service that offers both stageStart and stageStartAD; each instance has the signature of
// the starter pointer, so StarterOf can return it directly.
template <class Service>
void Start_BattlePageParts(const ServiceRequest& request, bool noEnergy, const ServiceSuccess& success) {
    if (noEnergy) Service::Instance().stageStartAD(request, success);
    else Service::Instance().stageStart(request, success);
}

// No free variant: the `mode` sent says what is charged.
void StartContract_BattlePageParts(const ServiceRequest& request, bool, const ServiceSuccess& success) {
    TargetRangeStartService::Instance().stageStart(request, success);
}

// The one place that ties modes to services. StartByMode and HasStartService both ask it, so they
// cannot disagree about a mode.
Starter_BattlePageParts StarterOf_BattlePageParts(GameMode mode) {
    switch (mode) {
        case GameMode::SinglePVE: return &Start_BattlePageParts<StageStartService>;
        case GameMode::BlackList: return &Start_BattlePageParts<SpecialActionStartService>;
        case GameMode::RewardMode: return &Start_BattlePageParts<RewardStartService>;
        case GameMode::MultipleHit:
        case GameMode::FinalMode:
        case GameMode::Activity: return &Start_BattlePageParts<MultipleStageStartService>;
        case GameMode::GVE: return &StartContract_BattlePageParts;
        // A daily target range is started from its lobby panel only, which keeps its day's countdown.
        default: return nullptr;
    }
}
}  // namespace

// True means only that the service was called; the outcome arrives later through `success`.
bool StartByMode(const ServiceRequest& request, bool noEnergy, const ServiceSuccess& success) {
    Starter_BattlePageParts start = StarterOf_BattlePageParts(GlobalMiscData::Instance()._gameMode);
    if (!start) return false;
    start(request, noEnergy, success);
    return true;
}

bool HasStartService() { return StarterOf_BattlePageParts(GlobalMiscData::Instance()._gameMode) != nullptr; }

// The music stops before the row is looked up, so it is off even when this returns false.
bool EnterStage(int subLevelId) {
    UIAudioManager::Instance().StopBgMusic();
    const auto* level = Wexlo::DAO<Wexlo::StageLevel>::GetById(subLevelId);
    if (!level) return false;
    // Read before GoScene, because a load begun by that call could raise the flag and make an
    // accepted request look refused.
    const bool asked = !PageManager::_inLoadingS;  // GoScene refuses during another load
    PageManager::Instance().GoScene(level->scene_name, std::nullopt);
    return asked;
}

}  // namespace battlepage
