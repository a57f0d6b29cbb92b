/*
 * Runs a mode panel from display to battle start, leaving the mode's own choices to virtual hooks.
 * RefreshUI picks the stage, caches the primary weapon and fills the texts; AttackBtnClicked later
 * judges that cached weapon against the stage the subclass still offers, so a refresh has to come
 * before a press. A press that passes every check stores the stage id in SectionManager, and
 * EnterBattle reads it back from there to send the start request.
 */
#include "modes/TwinModeInfo.h"

#include <memory>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "data/DAO.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "modes/ModeEntry.h"
#include "modes/ModePanelUi.h"
#include "progression/UserRoleManager.h"
#include "resources/DownloadMgr.h"
#include "services/MultipleStageStartService.h"
#include "ui/navigation/PageManager.h"

TwinModeInfo::TwinModeInfo() {
    // Only the binding happens during construction. The pure virtual hooks are reached at the
    // press, when the derived object is complete.
    RegisterMethod("AttackBtnClicked", [this] { AttackBtnClicked(); });
}

void TwinModeInfo::Init(const MaybeOptions&) {
    RefreshUI();
    ReafashPart();
}

void TwinModeInfo::ShowUI() {
    RefreshUI();
}

void TwinModeInfo::RefreshUI() {
    UserRoleInfo* role = ModePanelUi::Role();
    // Without a role there is no weapon either, and the kind marks below then get type 0.
    info = role ? StorageManager::Instance().GetWeaponData(role->srvData.primary) : nullptr;
    const int chapter = ModePanelUi::CurrentChapterId();
    // PickStage does more than look up: the subclass is expected to remember the result, which
    // OfferedStage hands back when the button is pressed. With no stage, the title, power and fire
    // texts keep their last content, while the reward and the marks are still updated.
    const Wexlo::StageLevel* level = PickStage(chapter);
    if (level) {
        if (const auto* stage = Wexlo::DAO<Wexlo::Stage>::GetById(level->id)) {
            if (TitleText) TitleText->Key(stage->name);
            if (TaskDesText) TaskDesText->Key(stage->desc);
        }
        if (EticPower) EticPower->setText(std::to_string(level->ep));
        if (Fire) Fire->setText(engine::Format::General(level->fire));
        const float power = role ? static_cast<float>(role->GetRoleFire()) : 0.0f;
        ModePanelUi::ShowPower(Fire.get(), level->fire, power, FRyes, FRno);
    }
    if (Award) Award->setText(std::to_string(ShowReward(chapter)));
    ShowKindMarks(info ? info->type : 0);
    engine::Trace::Line("modes", AnalyticsName() + " panel: stage " + std::to_string(level ? level->id : 0));
}

void TwinModeInfo::ReafashPart() {
    ModeEntry::RefreshPartShortcut(GoPart.get(), LevelupPartNum.get());
}

void TwinModeInfo::AttackBtnClicked() {
    const Wexlo::StageLevel* level = OfferedStage();
    // Covers a press before any stage was picked as well as a second press during a running start.
    if (!level || _entering) return;
    const int type = info ? info->type : 0;
    if (!KindAccepted(type)) {
        const int kind = KindForWeaponPage();
        // The kind is captured by value, so the notice's button needs nothing from this panel when
        // it is pressed later.
        ModePanelUi::WeaponNotice(KindNotice(), [kind] {
            PageManager::Instance().GoPage("WeaponSystemPage",
                                           Options{std::any(static_cast<WeaponType>(kind)), std::any(0)});
        });
        return;
    }
    const float power = info ? static_cast<float>(info->power.Value()) : 0.0f;
    // Equal values pass: a stage asking 500 lets a weapon of 500 in and stops one of 499. A
    // missing weapon counts as power 0.
    if (level->fire > power) {
        ModePanelUi::PowerNotEnough(Mode(), *level, std::any(false));
        return;
    }
    if (!ModeEntry::CheckEnergy()) return;
    // Must be set before EnterBattle, which takes its stage id from here. The power check above
    // used the offered stage even when StageID is the one entered.
    SectionManager::Instance().SetSubLevelId(IsNeedAssist ? StageID : level->id);
    ModeEntry::StartEpClockIfFull();
    EnterBattle();
}

// Makes none of the kind, power or energy checks itself; a direct caller has to have made them and
// set the sub-level id.
void TwinModeInfo::EnterBattle() {
    if (PausesDownloads()) {
        FrameWork::HotUpdate::DownloadMgr::Instance().PauseAllDownload();
        engine::Trace::Line("download", "downloads paused");
    }
    const int stageId = SectionManager::Instance().subLevelId;
    ModePanelUi::ReportStart(Mode(), AnalyticsName(), stageId);
    const ServiceRequest request{
        {"id", std::to_string(stageId)}, {"pid", std::to_string(ModePanelUi::PlayerId())}, {"mode", "1"}};
    // The sending lambda borrows the local request by reference, so it has to run before this
    // method returns. The success handler instead gets the stage id by value. Both failure slots
    // of stageStart receive the same handler.
    ModePanelUi::SendStart(
        _entering,
        [&request](const ServiceSuccess& ok, const ServiceFail& fail) {
            MultipleStageStartService::Instance().stageStart(request, ok, fail, fail);
        },
        ModeEntry::StartSuccess(stageId));
}

// Subclasses add their own fields after calling this one.
void TwinModeInfo::Serialize(engine::Fields& fields) {
    fields.Field("StageID", StageID);
    fields.Field("IsNeedAssist", IsNeedAssist);
    fields.Ref("TitleText", TitleText);
    fields.Ref("TaskDesText", TaskDesText);
    fields.Ref("EticPower", EticPower);
    fields.Ref("Award", Award);
    fields.Ref("Fire", Fire);
    fields.Ref("FRyes", FRyes);
    fields.Ref("FRno", FRno);
    fields.Ref("GoPart", GoPart);
    fields.Ref("LevelupPartNum", LevelupPartNum);
}
