/*
 * Runs the target-range panel: it shows the stage and its gold award, offers a lent weapon and
 * starts the battle. RefreshUI looks up the stage and the weapon and keeps them in DaliyTextInfo
 * and wd, which the button handlers rely on. While the weapon is not on the device, the download
 * button stands in for the fight button, and DownloadEnd swaps them back. A start goes from
 * AttackBtnClicked to EnterBattle, and its successful reply sets the countdown during which
 * further starts are refused.
 */
#include "modes/DaliyTaskLevelInfo.h"

#include <charconv>
#include <memory>

#include "armory/WeaponData.h"
#include "armory/WeaponDownloadOffer.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StaticValue.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "modes/ModeEntry.h"
#include "modes/ModePanelUi.h"
#include "progression/UserRoleManager.h"
#include "resources/DownloadMgr.h"
#include "services/TargetRangeStartService.h"

namespace {
const bool registered_DaliyTaskLevelInfo =
    engine::ComponentRegistry::Register<DaliyTaskLevelInfo>("DaliyTaskLevelInfo");
// Id of the StaticValue row whose value scales the gold award in RefreshUI.
constexpr int kGoldFactorRow = 39;
}  // namespace

DaliyTaskLevelInfo::DaliyTaskLevelInfo() {
    RegisterMethod("EnterDownloadBtnClick", [this] { EnterDownloadBtnClick(); });
}

void DaliyTaskLevelInfo::OnDestroy() {
    // A download that ends after the panel is gone changes nothing here.
    if (wd) {
        // These must name the same object and methods as the registrations in
        // EnterDownloadBtnClick, or the weapon would keep handlers that point to a destroyed
        // panel.
        wd->UnRegistrationDownLoad(engine::Handler::Of(this, &DaliyTaskLevelInfo::OnDownloading));
        wd->UnRegistrationDownLoadComplete(engine::Handler::Of(this, &DaliyTaskLevelInfo::OnDownloadEnd));
    }
}

void DaliyTaskLevelInfo::Register() {
    if (StartButton) {
        // Clearing first means that a repeated Register leaves one listener, so one click doesn't
        // run the start twice. It also drops listeners that others have put on the button.
        StartButton->onClick().RemoveAllListeners();
        StartButton->onClick().AddListener([this] { AttackBtnClicked(); });
    }
    if (DownLoad) {
        DownLoad->onClick().RemoveAllListeners();
        DownLoad->onClick().AddListener([this] { DownLoadLevel(); });
    }
}

void DaliyTaskLevelInfo::Init(const MaybeOptions&) {
    ReafashPart();
    RefreshUI();
}

void DaliyTaskLevelInfo::ShowUI() {
    RefreshUI();
}

void DaliyTaskLevelInfo::ReafashPart() {
    ModeEntry::RefreshPartShortcut(GoPart.get(), LeveupPartNum.get());
}

void DaliyTaskLevelInfo::RefreshUI() {
    auto& stages = StageManager::Instance();
    DaliyTextInfo = stages.GetAllTargetRangeListNum(ModePanelUi::CurrentChapterId());
    // Without a stage, the title, description and power texts keep what they showed before.
    Slid = DaliyTextInfo ? Wexlo::DAO<Wexlo::Stage>::GetById(DaliyTextInfo->id) : nullptr;
    if (Slid && TitleText) TitleText->Key(Slid->name);
    if (Slid && TaskDesText) TaskDesText->Key(Slid->desc);
    if (DaliyTextInfo && EticPower) EticPower->setText(std::to_string(DaliyTextInfo->ep));
    if (Award) {
        const auto* factor = Wexlo::DAO<Wexlo::StaticValue>::GetById(kGoldFactorRow);
        const auto* newest =
            stages.GetLastUnLockedStageLevelOfChapter(stages.GetNewestChapterUnLocked(), ChapterType::Normal);
        // The award follows the player's progress and not the target-range stage: the factor times
        // the base gold of the last unlocked level in the newest normal chapter. A factor of 1.5
        // and a base of 200 show 300; if either record is missing, the award is 0.
        const float gold = (factor ? factor->value : 0.0f) * static_cast<float>(newest ? newest->gold_base : 0);
        Award->setText(engine::Format::General(gold));
    }
    engine::Trace::Line("modes", "target-range panel: stage " + std::to_string(DaliyTextInfo ? DaliyTextInfo->id : 0));

    wd = WeaponData::GetTargetRangeWeaponData();
    // Without a lent weapon the buttons are left as they are, and the countdown isn't looked at.
    if (!wd) return;
    ShowLentWeapon();
    // Comes after ShowLentWeapon because it overrides its choice: during the countdown the fight
    // button shows even if the weapon isn't downloaded, but StartButton can't be pressed.
    const bool counting = stages.GetTargetRangeTimeState() == TimeState::Update;
    if (StartButton) StartButton->setInteractable(!counting);
    if (counting) {
        ModePanelUi::SetShown(EnterDownloadBtn, false);
        ModePanelUi::SetShown(fightBtn, true);
    }
}

void DaliyTaskLevelInfo::ShowLentWeapon() {
    if (!wd) return;
    if (wd->IsWeaponDownloaded()) {
        ModePanelUi::SetShown(EnterDownloadBtn, false);
        ModePanelUi::SetShown(fightBtn, true);
        // The role gets the weapon here only if it is already on the device; otherwise
        // EnterDownloadBtnClick hands it over when the download is asked for.
        if (UserRoleInfo* role = ModePanelUi::Role()) role->DailyMissionRecomandWeapon = wd;
    } else {
        ModePanelUi::SetShown(EnterDownloadBtn, true);
        ModePanelUi::SetShown(downloadBtn, false);
        ModePanelUi::SetShown(fightBtn, false);
        // If the size isn't known, the text stays as it was instead of showing a wrong number.
        if (const auto bytes = WeaponDownloadOffer::SizeBytes(wd->weaponInfo); bytes && EnterDownloadText)
            EnterDownloadText->setText(Wexlo::Localization::GetText("download010") +
                                       WeaponDownloadOffer::Megabytes(*bytes) + "mb");
    }
}

// --- the lent weapon's download ---

void DaliyTaskLevelInfo::EnterDownloadBtnClick() {
    if (!wd) return;
    if (UserRoleInfo* role = ModePanelUi::Role()) role->DailyMissionRecomandWeapon = wd;
    // The handle exists before the listeners go on it.
    if (!wd->downloader) wd->InitWeaponDown();
    // Both handlers go on before the download starts, so that a report sent right at the start is
    // not missed.
    wd->RegistrationDownLoad(engine::Handler::Of(this, &DaliyTaskLevelInfo::OnDownloading));
    wd->RegistrationDownLoadComplete(engine::Handler::Of(this, &DaliyTaskLevelInfo::OnDownloadEnd));
    downloader = wd->StartWeaponDown();
    ModePanelUi::SetShown(downloadBtn, true);
    ModePanelUi::SetShown(EnterDownloadBtnText, false);
    engine::Trace::Line("modes", "target-range weapon download started");
}

void DaliyTaskLevelInfo::Update() {
    // Polls only between the start of a download and its end; swapping the buttons is left to
    // DownloadEnd.
    if (!downloader || downloader->isAllDownloadComplete) return;
    ShowProgress(downloader->TotalProgress);
}

void DaliyTaskLevelInfo::Downloading(const std::string& progress) {
    float p = 0;
    // The whole text has to be a number: "0.5" is used, while "50%" stops at the percent sign and
    // is dropped, as is an empty text.
    const auto [end, ec] = std::from_chars(progress.data(), progress.data() + progress.size(), p);
    // An unreadable report moves nothing.
    if (ec != std::errc() || end != progress.data() + progress.size()) return;
    ShowProgress(p);
}

void DaliyTaskLevelInfo::ShowProgress(float progress) {
    if (curSlider) curSlider->setValue(progress);
    // The sizes come from the downloader, which is kept only once StartWeaponDown has returned; a
    // report before that moves just the slider.
    if (CurSize && downloader)
        CurSize->setText(WeaponDownloadOffer::Progress(downloader->CurrentSize(), downloader->TotalSize()));
    // Zero progress doesn't hide the element; it only leaves it as it was.
    if (progress != 0) ModePanelUi::SetShown(downloadBtn, true);
}

void DaliyTaskLevelInfo::DownloadEnd(const std::string&) {
    // The two are swapped together or not at all, so the panel never ends up with one of them
    // changed alone.
    if (!fightBtn || !EnterDownloadBtn) return;
    ModePanelUi::SetShown(fightBtn, true);
    ModePanelUi::SetShown(EnterDownloadBtn, false);
}

// --- the start ---

void DaliyTaskLevelInfo::AttackBtnClicked() {
    if (!DaliyTextInfo || _entering) return;
    // The button is off while the day's countdown runs; a call from elsewhere is refused the same.
    if (StageManager::Instance().GetTargetRangeTimeState() == TimeState::Update) return;
    // Comes before anything is changed, so a player short of energy leaves the chosen level and
    // the energy clock untouched.
    if (!ModeEntry::CheckEnergy()) return;
    SectionManager::Instance().SetSubLevelId(DaliyTextInfo->id);
    ModeEntry::StartEpClockIfFull();
    EnterBattle();
}

void DaliyTaskLevelInfo::EnterBattle() {
    if (!DaliyTextInfo) return;
    FrameWork::HotUpdate::DownloadMgr::Instance().PauseAllDownload();
    engine::Trace::Line("download", "downloads paused");
    // Set again although AttackBtnClicked has done it, so EnterBattle also works when called
    // directly; stageId is then read back from the manager.
    SectionManager::Instance().SetSubLevelId(DaliyTextInfo->id);
    stageId = SectionManager::Instance().subLevelId;
    ModePanelUi::ReportStart(GlobalMiscData::GameMode::TargetRange, "DailyTasks", stageId);
    const ServiceRequest request{{"id", std::to_string(stageId)}, {"pid", std::to_string(ModePanelUi::PlayerId())}};
    // A local copy for the reply, which then needs nothing from the panel and still works if the
    // panel is gone by then.
    const int id = stageId;
    // The first lambda borrows request, so it has to run before this method returns; the reply
    // lambda holds only its own copy of the id. Both failure slots of the service get the same
    // handler.
    ModePanelUi::SendStart(
        _entering,
        [&request](const ServiceSuccess& ok, const ServiceFail& fail) {
            TargetRangeStartService::Instance().stageStart(request, ok, fail, fail);
        },
        [id](const nlohmann::json& data) {
            // The countdown is set only on a successful reply, so a failed start doesn't use up
            // the player's turn.
            StageManager::Instance().SetTargetRangeTime();
            engine::Trace::Line("modes", "target-range countdown started");
            ModeEntry::StartSuccess(id)(data);
        });
}

// The stage, the weapon and the downloader are left out: RefreshUI and EnterDownloadBtnClick
// obtain them while the panel is in use.
void DaliyTaskLevelInfo::Serialize(engine::Fields& fields) {
    fields.Ref("TitleText", TitleText);
    fields.Ref("TaskDesText", TaskDesText);
    fields.Ref("EticPower", EticPower);
    fields.Ref("Award", Award);
    fields.Ref("StartButton", StartButton);
    fields.Ref("fightBtn", fightBtn);
    fields.Ref("EnterDownloadBtn", EnterDownloadBtn);
    fields.Ref("EnterDownloadText", EnterDownloadText);
    fields.Ref("EnterDownloadBtnText", EnterDownloadBtnText);
    fields.Ref("downloadBtn", downloadBtn);
    fields.Ref("curSlider", curSlider);
    fields.Ref("CurSize", CurSize);
    fields.Ref("DownLoad", DownLoad);
    fields.Ref("GoPart", GoPart);
    fields.Ref("LeveupPartNum", LeveupPartNum);
}
