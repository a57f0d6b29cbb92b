/*
 * Runs one chapter card: its lock and download state, background art, offers and mode entries.
 * OnEnable is the main path: it listens on the event bus, tells the page whether the chapter is
 * locked, makes the chapter current in StageManager with the download listeners attached, and then
 * refreshes the card. Bus events and download callbacks later repeat parts of that refresh, while
 * Update polls the progress. Much of the state belongs to StageManager's current chapter, which
 * can differ from chaper, so several methods check that this card has a chapter row first. chaper
 * must be set before the card is enabled.
 */
#include "modes/StageMSChangeCtrl.h"

#include <charconv>
#include <filesystem>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "battle/stage/StageManager.h"
#include "data/StaticValueManager.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "modes/activity/ActivityManager.h"
#include "progression/UserRoleManager.h"
#include "resources/DownloadMgr.h"
#include "resources/HUtils.h"
#include "resources/ResManager.h"
#include "store/PackageManager.h"
#include "store/PackageTimeLimit.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StageMSChangeCtrl =
    engine::ComponentRegistry::Register<StageMSChangeCtrl>("StageMSChangeCtrl");

using FrameWork::HotUpdate::HUtils;
constexpr int64_t kMegabyte = 1048576;
constexpr int kBlackListGateStage = 100203;  // chapter 2's card offers the blacklist once it is won
constexpr int kComingSoonBlackStage = 200405;
constexpr int kComingSoonStage = 200205;
const std::string kOpenInfo_StageMSChangeCtrl = "PackagePopPage_OpenInfo";

// An unset reference is skipped, so a layout may leave out optional parts.
void SetActive_StageMSChangeCtrl(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}
// Tests the object's own flag, not whether its parents are active; an unset reference counts as
// inactive.
bool Active_StageMSChangeCtrl(const engine::Ref<engine::SceneObject>& o) {
    return o && o->activeSelf();
}
// Chapter 3 gives "chapter3", the name used for the download checks and as the key of the size
// table.
std::string Asset(int chapter) {
    return "chapter" + std::to_string(chapter);
}
// Gives 0 when StageManager has no current chapter.
int CurrentChapterId_StageMSChangeCtrl() {
    auto chapter = StageManager::Instance().CurrentChapter();
    return chapter ? chapter->ChapterID : 0;
}
// The entry opens with a win on the stage whose id comes from the static value table.
bool TargetRangeOpen() {
    const int stage = static_cast<int>(StaticValueManager::Instance().GetStaticValue(StaticType::DaliTaskMode));
    return StageManager::Instance().IsStageLevelWin(stage);
}
}  // namespace

// --- set-up ---

void StageMSChangeCtrl::InitIconTrans(const std::vector<engine::Ref<engine::RectTransform>>& layout) {
    // Pairs icons and layout entries by index and stops at the shorter list; a pair with an unset
    // side keeps its old place and size.
    for (size_t i = 0; i < iconstrans.size() && i < layout.size(); ++i) {
        if (!iconstrans[i] || !layout[i]) continue;
        iconstrans[i]->transform().setLocalPosition(layout[i]->transform().localPosition());
        iconstrans[i]->setSizeDelta(layout[i]->sizeDelta());
    }
}

void StageMSChangeCtrl::Enter() {
    auto& stages = StageManager::Instance();
    const int newest = stages.GetNewestChapterUnLocked();
    // First pass: a chapter beyond the newest unlocked one hides the background and the daily task
    // entry. The two checks below may override the background, so their order matters.
    if (chaper > newest) {
        if (StageBg) StageBg->gameObject()->SetActive(false);
        SetActive_StageMSChangeCtrl(DaliyTaskObj, false);
    } else {
        if (StageBg) StageBg->gameObject()->SetActive(true);
        SetActive_StageMSChangeCtrl(DaliyTaskObj, TargetRangeOpen());
    }
    // A locked card on show gets its background back while its own setting is still 0, once
    // chapter 2 is unlocked. Card 4 reads the key "Section_04".
    if (stages.IsChapterUnLocked(2) && chaper != 1 && gameObject()->activeInHierarchy() && chaper > newest &&
        StageBg)
        StageBg->gameObject()->SetActive(engine::Settings::GetInt("Section_0" + std::to_string(chaper), 0) == 0);
    // Comes last so that a chapter beyond MaxChapterNum ends up without a background whatever the
    // earlier checks chose.
    if (chaper > stages.MaxChapterNum) {
        if (StageBg) StageBg->gameObject()->SetActive(false);
        if (ChpterLock)
            ChpterLock->setText(Wexlo::Localization::GetText(stages.IsStageLevelWin(kComingSoonStage) ? "mp30" : "mp25"));
    }
    RefashUI();
}

void StageMSChangeCtrl::RefashUI() {
    auto& stages = StageManager::Instance();
    auto current = stages.CurrentChapter();
    // A card without a chapter row shows no download of another chapter.
    const bool ownChapter = stages.GetChapter(chaper) != nullptr;
    if (ownChapter) {
        // Read from the current chapter's downloader; no current chapter or no downloader counts
        // as not downloading. The two objects are set to opposite states, so one replaces the
        // other.
        const bool downloading = current && current->downloader && current->downloader->isDownloading;
        SetActive_StageMSChangeCtrl(DownText, !downloading);
        SetActive_StageMSChangeCtrl(DownLoding, downloading);
    }

    auto* offer = Package::PackageManager::Instance().GetPackage(Package::E_Package::TimeLimit);
    // The cast gives null when there is no package or it has another type, and the offer is then
    // hidden like one that has run out.
    auto* timeLimit = dynamic_cast<Package::PackageTimeLimit*>(offer);
    SetActive_StageMSChangeCtrl(
        FlashGiftBagObj, chaper == 1 && timeLimit && timeLimit->IsCountDown() && timeLimit->IsEnable());

    if (Activity::ActivityManager::Instance().GetDefaultActivityGroupIsAcvive()) {
        SetActive_StageMSChangeCtrl(ActivityLevel, true);
        // Without a holiday record the count is shown as "0/3".
        const std::string plays = std::to_string(pms ? pms->int1 : 0) + "/3";
        if (ActivityLevelNum) ActivityLevelNum->setText(plays);
        engine::Trace::Line("modes", "card " + std::to_string(chaper) + ": holiday entry " + plays);
    } else {
        SetActive_StageMSChangeCtrl(ActivityLevel, false);
    }

    RefreshContractEntry();

    const int id = current ? current->ChapterID : 0;
    // Chapter 1 is left out, as OnEnable also treats it as usable without a download. The size
    // belongs to the current chapter, not necessarily to chaper.
    if (ownChapter && id != 1 && current && ChapterSize) {
        auto& sizes = FrameWork::HotUpdate::DownloadMgr::Instance().DownloadResourceSizeDic;
        auto it = sizes.find(Asset(id));
        if (it != sizes.end()) {
            const std::string& text = it->second;
            int64_t bytes = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bytes);
            // The whole text must be one number that is not negative, so an empty text or "12a" is
            // logged and the label stays as it was. The division drops the remainder: 5500000
            // bytes show as 5mb.
            if (error == std::errc() && end == text.data() + text.size() && bytes >= 0)
                ChapterSize->setText(Wexlo::Localization::GetText("Equip036") + std::to_string(bytes / kMegabyte) + "mb");
            else
                engine::Trace::Line("modes", "card " + std::to_string(chaper) + ": unreadable size " + text);
        }
    }
}

// Kept apart from RefashUI so that the bus event can refresh this entry alone. It needs a chapter
// beyond the first unlocked as well as the download check.
void StageMSChangeCtrl::RefreshContractEntry() {
    auto& stages = StageManager::Instance();
    SetActive_StageMSChangeCtrl(ContractMode,
                                stages.GetNewestChapterUnLocked() > 1 && stages.ReturnChapterIsDownload());
}

// --- buttons ---

void StageMSChangeCtrl::DownLadOnClick() {
    // The callback may run after the card is gone, so it holds a checked reference instead of
    // this. The display changes when StageManager calls back, not at the press.
    engine::Ref<StageMSChangeCtrl> self(this);
    engine::Trace::Line("modes", "card " + std::to_string(chaper) + ": download asked");
    StageManager::Instance().StartChapterForID([self] {
        if (!self) return;
        SetActive_StageMSChangeCtrl(self->DownText, false);
        SetActive_StageMSChangeCtrl(self->DownLoding, true);
    });
}

void StageMSChangeCtrl::FlashGiftBag() {
    PageManager::Instance().GoPage("StorePageLS", Options{std::any(2)});
}

void StageMSChangeCtrl::Clicklibao() {
    EventDispatcher::SendEvent(kOpenInfo_StageMSChangeCtrl, Options{});
}

void StageMSChangeCtrl::GotoActivityPage() {
    // Asked again at the press, because the activity may have ended since the last refresh; the
    // entry is then hidden instead of opening the page.
    if (Activity::ActivityManager::Instance().GetDefaultActivityGroupIsAcvive())
        PageManager::Instance().GoPage("NationalDayActivitiesPage", std::nullopt);
    else
        SetActive_StageMSChangeCtrl(ActivityLevel, false);
}

void StageMSChangeCtrl::Close() {
    SetActive_StageMSChangeCtrl(jiaoxue, false);
}

// --- delayed steps ---

void StageMSChangeCtrl::EnterBlickListMode() {
    auto& stages = StageManager::Instance();
    // Each early return leaves the page as it is. The conditions run from the chapter limit and
    // the download to weapon strength and finally the state of the entry itself.
    if (chaper > stages.MaxChapterNum) return;
    const int current = CurrentChapterId_StageMSChangeCtrl();
    if (!stages.GetIsChapterDownloaded(current)) return;
    const auto* next = stages.GetLastBlackListStage(current);
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    auto weapon = role ? StorageManager::Instance().GetWeaponData(role->srvData.primary) : nullptr;
    // The primary weapon's power must be above the stage's fire value: with 500 needed, 500 is not
    // enough and 501 is. Without role data there is no weapon and the method stops here.
    if (!next || !weapon || !(next->fire < static_cast<float>(weapon->power.Value()))) return;
    if (!Active_StageMSChangeCtrl(BlackListObj) || Active_StageMSChangeCtrl(UnLock)) return;
    engine::Trace::Line("modes", "card " + std::to_string(chaper) + ": strong enough for blacklist " +
                                     std::to_string(next->id));
    // Sent in list order, with MasterMissionModeClose first and BlackListCtrlEnter last; listeners
    // see them in that sequence.
    for (const std::string* name :
         {&UIEventKeyDef::UI_SurvivalModePage_MasterMissionModeClose, &UIEventKeyDef::UI_SurvivalModePage_ClickBlackListEvent,
          &UIEventKeyDef::UI_SurvivalModePage_BlackListCtrlEnter})
        EventDispatcher::SendEvent(*name, Options{});
}

void StageMSChangeCtrl::ShowMultipleModeOrUltimateRewardMode() {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SurvivalModePage_MoUltimateRewardIsShow, Options{});
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SurvivalModePage_MoDoubleKillIsShow, Options{});
}

// --- engine callbacks ---

void StageMSChangeCtrl::Awake() {
    // Without a record pms stays as it was. RefashUI reads it for the holiday count.
    if (auto* record = UserRoleManager::Instance().GetPlayerModuleStatus(HolidayLevelsRecord)) pms = *record;
    // The names must match the strings passed to Invoke in OnEnable; a renamed method needs both
    // places changed.
    RegisterMethod("EnterBlickListMode", [this] { EnterBlickListMode(); });
    RegisterMethod("ShowMultipleModeOrUltimateRewardMode", [this] { ShowMultipleModeOrUltimateRewardMode(); });
    RegisterMethod("DownLadOnClick", [this] { DownLadOnClick(); });
    RegisterMethod("FlashGiftBag", [this] { FlashGiftBag(); });
    RegisterMethod("Clicklibao", [this] { Clicklibao(); });
    RegisterMethod("GotoActivityPage", [this] { GotoActivityPage(); });
    RegisterMethod("Close", [this] { Close(); });
}

void StageMSChangeCtrl::Start() {
    // Added in Start, which runs once, and not in OnEnable, which runs at each showing and would
    // add the listener again.
    if (DownLoad) DownLoad->onClick().AddListener([this] { DownLadOnClick(); });
}

void StageMSChangeCtrl::OnEnable() {
    Listen(true);
    auto& stages = StageManager::Instance();
    const bool unlocked = stages.IsChapterUnLocked(chaper);
    const bool downloaded = HUtils::IsDownloaded(Asset(chaper));
    auto& downloads = FrameWork::HotUpdate::DownloadMgr::Instance();
    // A queued download is shown like a running one, and the button is hidden so that it cannot be
    // asked for twice.
    if (downloads.IsDownloadingAsset(Asset(chaper)) || downloads.IsWillDownloadAsset(Asset(chaper))) {
        SetActive_StageMSChangeCtrl(DownText, false);
        if (DownLoad) DownLoad->gameObject()->SetActive(false);
        SetActive_StageMSChangeCtrl(DownLoding, true);
    }

    // Carries the chapter number and goes out before the lock or unlock event that follows.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SurvivalModePage_UiLockRefresh, Options{std::any(chaper)});
    // UiLock has two meanings by its flag: false for a chapter not yet unlocked, true for one that
    // is unlocked but still needs its download. Chapter 1 counts as ready without one, so an
    // unlocked chapter 3 without its files sends true and chapter 1 sends UiUnLock.
    if (!unlocked)
        EventDispatcher::SendEvent(UIEventKeyDef::UI_SurvivalModePage_UiLock, Options{std::any(false)});
    else if (downloaded || chaper == 1)
        EventDispatcher::SendEvent(UIEventKeyDef::UI_SurvivalModePage_UiUnLock, Options{std::any(false)});
    else
        EventDispatcher::SendEvent(UIEventKeyDef::UI_SurvivalModePage_UiLock, Options{std::any(true)});
    engine::Trace::Line("modes", "card " + std::to_string(chaper) + (unlocked ? " open" : " locked") +
                                     (unlocked && !downloaded && chaper != 1 ? ", not downloaded" : ""));

    SetActive_StageMSChangeCtrl(DaliyTaskObj, TargetRangeOpen());

    // The download listeners follow the chapter on show; a chapter without a row keeps the old one.
    if (stages.GetChapter(chaper)) {
        // The listeners are removed while the old chapter is still current and added after the
        // switch; the other order would aim the removal at the new chapter.
        RegisterDownloads(false);
        stages.ChangeCurrentChapter(chaper);
        RegisterDownloads(true);
    }
    stages.MainStageEvent();

    if (chaper == 2 && !stages.IsStageLevelWin(kBlackListGateStage)) blackListHidden_ = true;
    // Done before the delayed EnterBlickListMode, which stops when this entry is inactive.
    if (blackListHidden_) SetActive_StageMSChangeCtrl(BlackListObj, false);

    Captions();
    // The short delay lets the rest of OnEnable finish first, so the step sees the final state of
    // the card.
    Invoke("EnterBlickListMode", 0.01f);
    Invoke("ShowMultipleModeOrUltimateRewardMode", 0.01f);
    RefashUI();
    // Art is loaded only while the background has no sprite, so showing the card again does not
    // reload it.
    if (bg && !bg->sprite()) ArtSetUp();
}

void StageMSChangeCtrl::OnDisable() {
    // Undoes the Listen(true) of OnEnable, so a hidden card no longer reacts to the bus.
    Listen(false);
    StageManager::Instance().UnRegistrationDownLoadComplete(
        engine::Handler::Of(this, &StageMSChangeCtrl::OnLoadComplete));
}

void StageMSChangeCtrl::Update() {
    auto current = StageManager::Instance().CurrentChapter();
    // A card without a chapter row would otherwise show the progress of whichever chapter is
    // current.
    if (!current || !current->downloader || !StageManager::Instance().GetChapter(chaper)) return;
    ShowProgress(current->downloader->TotalProgress);
}

// --- refreshes ---

void StageMSChangeCtrl::Captions() {
    auto& stages = StageManager::Instance();
    // With MaxChapterNum 5 this applies from card 6 on, and only after the blacklist stage is won.
    // Both branches set the same parts, so nothing is left over when the state changes between
    // showings.
    if (stages.IsBlackStageWin(kComingSoonBlackStage) && chaper >= stages.MaxChapterNum + 1) {
        if (TopText) TopText->Key("mp30");
        SetActive_StageMSChangeCtrl(RightComingSoon, true);
        SetActive_StageMSChangeCtrl(ComingSoon, true);
        if (RightText) RightText->gameObject()->SetActive(false);
    } else {
        if (TopText) TopText->Key("mp25");
        if (RightText) {
            RightText->Key("mp25");
            RightText->gameObject()->SetActive(true);
        }
        SetActive_StageMSChangeCtrl(RightComingSoon, false);
        SetActive_StageMSChangeCtrl(ComingSoon, false);
    }
}

void StageMSChangeCtrl::ArtSetUp() {
    const bool unlocked = StageManager::Instance().IsChapterUnLocked(chaper);
    // Three cases: an unlocked chapter above 1 loads its background, so chapter 3 takes
    // "UI_xuanguanBG3" from "outgame3"; a locked one picks a picture from Unlocksp; an unlocked
    // chapter 1 keeps the art it has.
    if (unlocked && chaper > 1) {
        const std::string name = "UI_xuanguanBG" + std::to_string(chaper);
        if (bg) {
            auto sprite = ResManager::LoadFromAb<engine::Sprite>(HUtils::GetUiAbPath("outgame" + std::to_string(chaper)), name);
            // A failed load leaves the old sprite. If there was none, the next OnEnable tries
            // again.
            if (sprite) bg->setSprite(sprite);
        }
    } else if (!unlocked && Unlockimage) {
        const std::string name = "Last_ChapterBG0" + std::to_string(chaper);
        for (const std::string& path : Unlocksp)
            if (std::filesystem::path(path).filename().string() == name)
                Unlockimage->setSprite(engine::Resources::Load<engine::Sprite>(path));
    }
}

// Only hides the offer when its time is up; showing it again is left to RefashUI.
void StageMSChangeCtrl::SetOfferTime(int seconds) {
    if (seconds < 1) SetActive_StageMSChangeCtrl(FlashGiftBagObj, false);
    const std::string text = TimeUtil::GetRefreshTime(seconds);
    if (FlashGiftBagTiem) FlashGiftBagTiem->setText(text);
    if (text == "00:00:00") SetActive_StageMSChangeCtrl(FlashGiftBagObj, false);
}

void StageMSChangeCtrl::ShowProgress(float progress) {
    if (DownLodingSlider) DownLodingSlider->setValue(progress);
    if (!CurrentDownLodingNum) return;
    // At exactly 0 the number is hidden while the slider still moves to 0. A progress of 0.42
    // reads "42%".
    CurrentDownLodingNum->gameObject()->SetActive(progress != 0);
    if (progress != 0) CurrentDownLodingNum->setText(engine::Format::Number(progress * 100.0, 0) + "%");
}

// --- download listeners ---

void StageMSChangeCtrl::OnLoading(const std::string&) {
    // The argument is not used; the progress comes from the current chapter's downloader, as in
    // Update.
    auto current = StageManager::Instance().CurrentChapter();
    if (current && current->downloader) ShowProgress(current->downloader->TotalProgress);
}

void StageMSChangeCtrl::OnLoadComplete(const std::string&) {
    engine::Trace::Line("modes", "card " + std::to_string(chaper) + ": chapter downloaded");
    // OnEnable may have found no art to load before the files arrived, so it is set up again here.
    ArtSetUp();
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SurvivalModePage_UiUnLock, std::nullopt);
    // This event also comes back to OnContractEntry while the card is listening, which refreshes
    // the contract entry now that the chapter is present.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SurvivalModePage_RefreshRewardModeLevelBtn, Options{});
}

void StageMSChangeCtrl::OnNetworkPoor(const std::string&) {
    // Both parts are needed for the swap; with one missing nothing changes, so the slider is not
    // hidden without the notice in its place. OnNetworkNormal reverses the swap under the same
    // condition.
    if (!DownLodingSlider || !NetworkAnomaly) return;
    DownLodingSlider->gameObject()->SetActive(false);
    NetworkAnomaly->SetActive(true);
}

void StageMSChangeCtrl::OnNetworkNormal(const std::string&) {
    if (!DownLodingSlider || !NetworkAnomaly) return;
    DownLodingSlider->gameObject()->SetActive(true);
    NetworkAnomaly->SetActive(false);
}

void StageMSChangeCtrl::RegisterDownloads(bool on) {
    auto& stages = StageManager::Instance();
    // Handlers are built anew on each call, so removal relies on a handler being recognised by its
    // object and method, not by its identity.
    auto loading = engine::Handler::Of(this, &StageMSChangeCtrl::OnLoading);
    auto complete = engine::Handler::Of(this, &StageMSChangeCtrl::OnLoadComplete);
    auto poor = engine::Handler::Of(this, &StageMSChangeCtrl::OnNetworkPoor);
    auto normal = engine::Handler::Of(this, &StageMSChangeCtrl::OnNetworkNormal);
    if (on) {
        stages.RegistrationDownLoad(loading);
        stages.RegistrationDownLoadComplete(complete);
        stages.RegistrationDownLoadFaill(poor);
        stages.RegistrationDownLoadNormal(normal);
    } else {
        stages.UnRegistrationDownLoad(loading);
        stages.UnRegistrationDownLoadComplete(complete);
        stages.UnRegistrationDownLoadFaill(poor);
        stages.UnRegistrationDownLoadNormal(normal);
    }
}

// --- bus ---

MaybeOptions StageMSChangeCtrl::OnRefashUI(bool, const MaybeOptions&) {
    RefashUI();
    return std::nullopt;
}

MaybeOptions StageMSChangeCtrl::OnOfferTime(bool, const MaybeOptions& options) {
    // Missing options, an empty list or a first entry that is not an int give null, and the event
    // is ignored.
    const int* seconds = options && !options->empty() ? std::any_cast<int>(&options->front()) : nullptr;
    if (seconds) SetOfferTime(*seconds);
    return std::nullopt;
}

MaybeOptions StageMSChangeCtrl::OnContractEntry(bool, const MaybeOptions&) {
    RefreshContractEntry();
    return std::nullopt;
}

void StageMSChangeCtrl::Listen(bool on) {
    // One table serves both directions, so an event added here is registered and removed alike.
    // Two of the events share OnRefashUI.
    const std::pair<const std::string*, MaybeOptions (StageMSChangeCtrl::*)(bool, const MaybeOptions&)> events[] = {
        {&RefashUIEvent, &StageMSChangeCtrl::OnRefashUI},
        {&UIEventKeyDef::Data_Package_TimeLimit_TimeUpdate, &StageMSChangeCtrl::OnOfferTime},
        {&UIEventKeyDef::Data_Package_TimeLimit_StateChange, &StageMSChangeCtrl::OnRefashUI},
        {&UIEventKeyDef::UI_SurvivalModePage_RefreshRewardModeLevelBtn, &StageMSChangeCtrl::OnContractEntry},
    };
    for (const auto& [name, handler] : events) {
        if (on) EventDispatcher::RegEvent(*name, engine::Handler::Of(this, handler));
        else EventDispatcher::UnRegEvent(*name, engine::Handler::Of(this, handler));
    }
}

void StageMSChangeCtrl::Serialize(engine::Fields& fields) {
    // The stored number is a starting value; the carousel overwrites it with index + 1 when it
    // builds the card.
    fields.Field("chaper", chaper);
    fields.Ref("UnLock", UnLock);
    fields.Ref("DownLoad", DownLoad);
    fields.Ref("StageBg", StageBg);
    fields.Ref("bg", bg);
    fields.Ref("Unlockimage", Unlockimage);
    // Holds resource paths, not loaded sprites; ArtSetUp loads just the one that matches.
    fields.Field("Unlocksp", Unlocksp);
    fields.Ref("ChpterLock", ChpterLock);
    fields.Ref("TopText", TopText);
    fields.Ref("RightText", RightText);
    fields.Ref("RightComingSoon", RightComingSoon);
    fields.Ref("ComingSoon", ComingSoon);
    fields.Ref("DownText", DownText);
    fields.Ref("DownLoding", DownLoding);
    fields.Ref("DownLodingSlider", DownLodingSlider);
    fields.Ref("CurrentDownLodingNum", CurrentDownLodingNum);
    fields.Ref("NetworkAnomaly", NetworkAnomaly);
    fields.Ref("ChapterSize", ChapterSize);
    fields.Ref("DaliyTaskObj", DaliyTaskObj);
    fields.Ref("BlackListObj", BlackListObj);
    fields.Ref("ContractMode", ContractMode);
    fields.Ref("ActivityLevel", ActivityLevel);
    fields.Ref("ActivityLevelNum", ActivityLevelNum);
    fields.Ref("FlashGiftBagObj", FlashGiftBagObj);
    fields.Ref("FlashGiftBagTiem", FlashGiftBagTiem);
    // The order counts, because InitIconTrans matches these icons with the chapter layout by
    // index.
    fields.RefList("iconstrans", iconstrans);
    fields.Ref("jiaoxue", jiaoxue);
}
