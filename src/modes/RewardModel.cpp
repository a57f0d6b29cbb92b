/*
 * Shows the raid stage and its reward, and starts the battle for it. Init and ShowUI lead to
 * RefreshUI, which takes the stage from StageManager into RewardInfo. A press on the start button
 * runs AttackBtnClicked and then EnterBattle, which sends the start request through ModePanelUi.
 * Both use ChosenStage, so the assist stage and the raid stage share one path.
 */
#include "modes/RewardModel.h"

#include <memory>

#include "battle/stage/PVEGameManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "data/DAO.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "modes/ModeEntry.h"
#include "modes/ModePanelUi.h"
#include "platform/FalcrestSDKMgr.h"
#include "resources/DownloadMgr.h"
#include "services/RewardStartService.h"
#include "store/PushgitManager.h"

namespace {
const bool registered_RewardModel = engine::ComponentRegistry::Register<RewardModel>("RewardModel");
const char* const kNewbieRaidKey = "GaNewbieRaidStart";
}  // namespace

void RewardModel::Register() {
    if (!StartButton) return;
    // Cleared first, so that a repeated Register still leaves one listener and one start per
    // press.
    StartButton->onClick().RemoveAllListeners();
    StartButton->onClick().AddListener([this] { StartGame(); });
}

void RewardModel::Init(const MaybeOptions&) {
    ReafashPart();
    RefreshUI();
}

void RewardModel::ShowUI() {
    RefreshUI();
}

void RewardModel::RefreshUI() {
    auto& stages = StageManager::Instance();
    RewardInfo = stages.GetReward();
    // Without a raid stage the texts keep what they showed last. The award below depends on the
    // chapter alone and is still set.
    if (RewardInfo) {
        Slid = Wexlo::DAO<Wexlo::Stage>::GetById(RewardInfo->id);
        if (Slid && TitleText) TitleText->Key(Slid->name);
        if (Slid && TaskDesText) TaskDesText->Key(Slid->desc);
        if (EticPower) EticPower->setText(std::to_string(RewardInfo->ep));
    }
    if (Award) Award->setText(std::to_string(stages.RewardModeShowRward(ModePanelUi::CurrentChapterId())));
    engine::Trace::Line("modes", "raid panel: stage " + std::to_string(RewardInfo ? RewardInfo->id : 0));
}

void RewardModel::ReafashPart() {
    ModeEntry::RefreshPartShortcut(GoPart.get(), LevelupPartNum.get());
}

// With IsNeedAssist set, StageID wins even if a raid stage exists; without either the result is 0.
int RewardModel::ChosenStage() const {
    return IsNeedAssist ? StageID : (RewardInfo ? RewardInfo->id : 0);
}

void RewardModel::AttackBtnClicked() {
    if (_entering || (!IsNeedAssist && !RewardInfo)) return;
    // Checked before anything is changed, so a refusal leaves the chosen stage and the global
    // buffs as they were.
    if (!ModeEntry::CheckEnergy()) return;
    SectionManager::Instance().SetSubLevelId(ChosenStage());
    PVEGameManager::Instance().ClearGlobalBuff();
    ModeEntry::StartEpClockIfFull();
    EnterBattle();
}

void RewardModel::EnterBattle() {
    FrameWork::HotUpdate::DownloadMgr::Instance().PauseAllDownload();
    engine::Trace::Line("download", "downloads paused");
    SectionManager::Instance().SetSubLevelId(ChosenStage());
    // An unset key reads as 0. The 1 is stored before the report, so later starts skip it.
    if (engine::Settings::GetInt(kNewbieRaidKey, 0) == 0) {
        engine::Settings::SetInt(kNewbieRaidKey, 1);
        SDK::FalcrestSDKMgr::GetInstance().gaManager.NewbieRaidStart();
    }
    const int stageId = SectionManager::Instance().subLevelId;
    ModePanelUi::ReportStart(GlobalMiscData::GameMode::RewardMode, "Raid", stageId);
    const ServiceRequest request{
        {"id", std::to_string(stageId)}, {"pid", std::to_string(ModePanelUi::PlayerId())}, {"mode", "0"}};
    // The sender holds request by reference, so it must run before EnterBattle returns. The
    // success handler takes stageId by value and may run later.
    ModePanelUi::SendStart(
        _entering,
        [&request](const ServiceSuccess& ok, const ServiceFail& fail) {
            RewardStartService::Instance().stageStart(request, ok, fail, fail);
        },
        [stageId](const nlohmann::json& data) {
            PushgitManager::Instance().winTime = 0;
            ModeEntry::StartSuccess(stageId)(data);
        });
}

void RewardModel::Serialize(engine::Fields& fields) {
    fields.Ref("TitleText", TitleText);
    fields.Ref("EticPower", EticPower);
    fields.Ref("TaskDesText", TaskDesText);
    fields.Ref("Award", Award);
    fields.Ref("LeftArrow", LeftArrow);
    fields.Ref("RightArrow", RightArrow);
    fields.Ref("StartButton", StartButton);
    fields.Field("StageID", StageID);
    fields.Field("IsNeedAssist", IsNeedAssist);
    fields.Ref("GoPart", GoPart);
    fields.Ref("LevelupPartNum", LevelupPartNum);
}
