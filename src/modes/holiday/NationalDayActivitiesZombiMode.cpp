/*
 * Drives a panel that offers one zombie stage, fetches that stage's chapter and sends the request
 * to start a battle. Awake takes the day record and Init looks up the stage; the click handlers
 * then work from those two pointers and tolerate either being null. Init has to run before a
 * chapter can be selected or downloaded, since both steps read the chapter id from the stage it
 * found. Starting a battle is handed to ActivityBattle, which receives the shared _entering flag
 * and a callback that redraws the count.
 */
#include "modes/holiday/NationalDayActivitiesZombiMode.h"

#include <string>

#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "modes/ModePanelUi.h"
#include "modes/activity/ActivityBattle.h"
#include "progression/UserRoleManager.h"
#include "resources/HUtils.h"

namespace {
const bool registered_NationalDayActivitiesZombiMode =
    engine::ComponentRegistry::Register<NationalDayActivitiesZombiMode>("NationalDayActivitiesZombiMode");
}  // namespace

NationalDayActivitiesZombiMode::NationalDayActivitiesZombiMode() {
    RegisterMethod("Init", [this] { Init(); });
    RegisterMethod("ZombiModeEnterClick", [this] { ZombiModeEnterClick(); });
    RegisterMethod("DownloadLevel", [this] { DownloadLevel(); });
    RegisterMethod("OnClickDownloadEnd", [this] { OnClickDownloadEnd(); });
    RegisterMethod("EnterBattle", [this] { EnterBattle(); });
}

void NationalDayActivitiesZombiMode::Awake() {
    pms = UserRoleManager::Instance().GetPlayerModuleStatus(PMS_NationalDayLevel::Type);
}

// Two lookups in a row: the stage level for the chapter, then the Stage row with the same id,
// which holds the text keys. If either is missing, the labels keep what they showed before.
// ZombiStageLevel may be set while stage is null, so check each on its own.
void NationalDayActivitiesZombiMode::Init() {
    ZombiStageLevel = StageManager::Instance().GetZombiWinnedStageObj(Chapter);
    if (!ZombiStageLevel) return;
    stage = Wexlo::DAO<Wexlo::Stage>::GetById(ZombiStageLevel->id);
    if (!stage) return;
    if (LevelName) LevelName->setText(Wexlo::Localization::GetText(stage->name));
    if (LevelDes) LevelDes->setText(Wexlo::Localization::GetText(stage->desc));
}

void NationalDayActivitiesZombiMode::ZombiModeEnterClick() {
    ModePanelUi::SetShown(ZombiIsOn, true);
    if (auto* bg = ZombiBG.get()) {
        bg->setMaterial(nullptr);
        bg->transform().setLocalScale({1, 1, 1});
    }
    if (auto* icon = ZombiIcon.get()) icon->setColor(IconWhite);
    // The count here is plays left: without a record nothing was played.
    if (StartBtn) StartBtn->setInteractable(!pms || pms->int1 != 0);
    // Without a stage from Init the manager's current chapter stays as it was.
    if (ZombiStageLevel) StageManager::Instance().ChangeCurrentChapter(ZombiStageLevel->chapter_id);
}

void NationalDayActivitiesZombiMode::DownloadLevel() {
    if (!ZombiStageLevel) return;
    const int chapter = ZombiStageLevel->chapter_id;
    // The asset name is built from the chapter id, so chapter 4 is looked up as "chapter4". When
    // it is already on disk, the method ends without touching the current chapter or the download
    // view.
    if (FrameWork::HotUpdate::HUtils::IsDownloaded("chapter" + std::to_string(chapter))) return;
    auto& stages = StageManager::Instance();
    // The order matters: the chapter is made current, its download is started, and then the
    // manager is asked for the downloader.
    stages.ChangeCurrentChapter(chapter);
    stages.StartChapterForID([] {});
    downloader = stages.GetChapterDownLoad();
    ModePanelUi::SetShown(Download, true);
    engine::Trace::Line("modes", "zombie panel: chapter " + std::to_string(chapter) + " downloading");
}

void NationalDayActivitiesZombiMode::OnClickDownloadEnd() {
    ModePanelUi::SetShown(Download, false);
}

void NationalDayActivitiesZombiMode::EnterBattle() {
    if (_entering) return;
    const int stageId = SectionManager::Instance().subLevelId;
    engine::Trace::Line("modes", "zombie panel: start stage " + std::to_string(stageId));
    Activity::ActivityBattle::PageCounts counts;
    // Passed as a function, so the record is fetched again when it is needed and not taken from
    // the pms pointer held since Awake.
    counts.record = [] { return UserRoleManager::Instance().GetPlayerModuleStatus(PMS_NationalDayLevel::Type); };
    counts.zombiChapter = ZombiStageLevel ? ZombiStageLevel->chapter_id : 0;
    counts.zombiCountsDown = true;
    // The callback may run after the panel is gone, so it holds a Ref and tests it before touching
    // members.
    engine::Ref<NationalDayActivitiesZombiMode> self(this);
    counts.showZombi = [self](const std::string&) {
        if (!self) return;
        // The string argument is ignored and the panel's own counter is lowered: from 3 the label
        // becomes "2/3".
        --self->CurrentLevelNum;
        if (auto* text = self->CurrentLevelNumText.get()) text->setText(std::to_string(self->CurrentLevelNum) + "/3");
    };
    Activity::ActivityBattle::SendStart(_entering, stageId, std::move(counts));
}

void NationalDayActivitiesZombiMode::Serialize(engine::Fields& fields) {
    fields.Ref("LevelDes", LevelDes);
    fields.Ref("LevelAward", LevelAward);
    fields.Ref("LevelName", LevelName);
    fields.Ref("StartBtn", StartBtn);
    fields.Ref("ZombiBG", ZombiBG);
    fields.Ref("ZombiIsOn", ZombiIsOn);
    fields.Ref("ZombiIcon", ZombiIcon);
    fields.Field("IconWhite", IconWhite);
    fields.Field("IconBlack", IconBlack);
    fields.Ref("CurrentLevelNumText", CurrentLevelNumText);
    fields.Ref("Download", Download);
    fields.Ref("DownloadText", DownloadText);
    fields.Ref("DownloadSlider", DownloadSlider);
    fields.Ref("DownText", DownText);
    fields.Ref("DownloadTips", DownloadTips);
    fields.Ref("NetworkAnomaly", NetworkAnomaly);
}
