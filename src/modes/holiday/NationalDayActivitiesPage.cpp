/*
 * Drives the holiday event page with its three tabs: battles, gift-bag store and turntable. SetUp
 * fetches the play record, the battle activity and the stage objects on each showing; Init relies
 * on them to choose the tab, fill the counters and enter a battle mode, so SetUp must have run
 * first. Choosing a mode goes through ShowMode, which switches the current stage and lets
 * CheckDownload fetch the chapter and, after it, the weapon. The current downloader is polled by
 * Update and also sends events, and both paths write the same progress widgets.
 */
#include "modes/holiday/NationalDayActivitiesPage.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "armory/WeaponData.h"
#include "armory/WeaponManager.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/SectionManager.h"
#include "battle/stage/StageManager.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/device/Settings.h"
#include "modes/activity/ActivityBattle.h"
#include "modes/activity/ActivityManager.h"
#include "modes/dial/NationalDayActivityTurnTablePage.h"
#include "progression/UserRoleManager.h"
#include "progression/signin/SignDate.h"
#include "resources/DownloadMgr.h"
#include "resources/HUtils.h"
#include "store/topup/StoreItemCell.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_NationalDayActivitiesPage =
    engine::ComponentRegistry::Register<NationalDayActivitiesPage>("NationalDayActivitiesPage");

// The limit for each mode. The counter texts in Init spell out "/3" on their own, so a change here
// has to be made there too.
constexpr int kPlaysADay = 3;
constexpr int kHolidayStage_NationalDayActivitiesPage = 2;  // cre_bace of a holiday stage
// The Recharge row type that BuildGiftBags turns into store cells; rows of other types are passed
// over.
constexpr int kGiftBagType = 6;
constexpr const char* kSignPopUp = "NationalDaySign7PopPage";
constexpr const char* kTurnTableView = "ABPath/Prefabs/UI/Widgets/NationalDayActivityTurnTablePage";

using Activity::ActivityManager;
using Activity::E_Activity;
using Activity::E_ActivityGrop;

void SetShown_NationalDayActivitiesPage(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
// Switches the whole object that carries the component, not the component alone. Callers holding a
// Ref to a component pass get() to reach this overload.
void SetShown_NationalDayActivitiesPage(engine::Behaviour* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
void SetText_NationalDayActivitiesPage(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}
// Rounds to the nearest whole number, so 0.254 gives "25%" and 0.996 already gives "100%" although
// the download is not finished. Completion is therefore tested by its own flag and not by this
// text.
std::string Percent_NationalDayActivitiesPage(float progress) {
    return std::to_string(static_cast<int>(std::lround(progress * 100))) + "%";
}
}  // namespace

NationalDayActivitiesPage::NationalDayActivitiesPage() {
    // Registered in the constructor, so the handlers can be found by name before OnAwake runs.
    RegisterMethod("ZombiModeEnter", [this] { ZombiModeEnter(); });
    RegisterMethod("DarkAgeModeEnter", [this] { DarkAgeModeEnter(); });
    RegisterMethod("LevelBtnClick", [this] { LevelBtnClick(); });
    RegisterMethod("StoreBtnClick", [this] { StoreBtnClick(); });
    RegisterMethod("ZhuanPanBtnClick", [this] { ZhuanPanBtnClick(); });
    RegisterMethod("AttackBtnClicked", [this] { AttackBtnClicked(); });
    RegisterMethod("ClickSign", [this] { ClickSign(); });
    RegisterMethod("CloseBtnClicked", [] { PageManager::Instance().Back(); });
}

void NationalDayActivitiesPage::OnAwake() {
    PageBase::OnAwake();
    pms = UserRoleManager::Instance().GetPlayerModuleStatus(PMS_NationalDayLevel::Type);
    MountTurnTable();
}

// The turntable view is a template of its own; the third tab holds one copy of it, which sets
// itself up each time the tab shows it.
void NationalDayActivitiesPage::MountTurnTable() {
    // A turntable already under the tab ends the method, as does a page without that tab, so at
    // most one copy is mounted here.
    if (!ZhuanPanScroll || ZhuanPanScroll->GetComponentInChildren<NationalDayActivityTurnTablePage>(true)) return;
    auto view = engine::Templates::Load(kTurnTableView);
    if (!view) return;  // logged by the loader
    engine::Instantiate(view, ZhuanPanScroll.get());
}

void NationalDayActivitiesPage::OnEnable() {
    SetUp();
}

void NationalDayActivitiesPage::OnDisable() {
    // A hidden page must not go on receiving download events. The cells are destroyed as well,
    // because the next SetUp builds them again from the tables.
    Unsubscribe();
    ClearGiftBags();
}

void NationalDayActivitiesPage::SetUp() {
    // Taken again on each showing: a new login empties the record cache under a kept page.
    pms = UserRoleManager::Instance().GetPlayerModuleStatus(PMS_NationalDayLevel::Type);
    ActBattle = ActivityManager::Instance().GetActivityAs<Activity::ActivityBattle>(E_Activity::Battle,
                                                                                      E_ActivityGrop::National);
    // Without the holiday battles the battle tab stays off; the store still opens.
    if (ActBattle) {
        ActBattle->RefreshPMSInfo();
        auto& stages = StageManager::Instance();
        ZombiStageLevel = stages.GetZombiWinnedStageObj(ActBattle->ZombiChapterId());
        DarkAgeStageLevel = stages.GetDarkAgeStageObj(ActBattle->DarkChapterId());
        // The zombie stage is the starting choice. Either stage object may be null, which is why
        // the later steps test CurStageLevel before they use it.
        CurStageLevel = ZombiStageLevel;
        if (CurStageLevel) stages.ChangeCurrentChapter(CurStageLevel->chapter_id);
    }
    BuildGiftBags();
}

void NationalDayActivitiesPage::Init(const MaybeOptions&) {
    auto& activities = ActivityManager::Instance();
    // Needs both the activity object taken by SetUp and its active flag. The object can be absent
    // while the store and the turntable still work.
    const bool battleOn = ActBattle && activities.GetActivityIsActive(E_Activity::Battle);
    const bool shopOn = activities.GetActivityIsActive(E_Activity::Shop);
    const bool lotteryOn = activities.GetActivityIsActive(E_Activity::Lottery);
    if (LevelBtn) LevelBtn->setInteractable(battleOn);
    if (StoreBtn) StoreBtn->setInteractable(shopOn);
    if (ZhuanPanBtn) ZhuanPanBtn->setInteractable(lotteryOn);
    engine::Trace::Line("modes", std::string("holiday page: battle ") + (battleOn ? "on" : "off") + ", store " +
                                     (shopOn ? "on" : "off") + ", turntable " + (lotteryOn ? "on" : "off"));
    // A tab that is off is never selected: the first one that is on opens.
    SelectTab(battleOn ? 1 : shopOn ? 2 : lotteryOn ? 3 : 0);
    if (battleOn) {
        // Whenever battles are on, the page opens on the zombie mode. This call also closes the
        // dark-age side and starts the download check, so it needs the stage objects from SetUp.
        ZombiModeEnter();
        RefreshLevelInfo();
        if (ModeFull(true) && ModeFull(false) && StartBtn) StartBtn->setInteractable(false);
        // int1 holds the zombie plays and int2 the dark-age plays. A missing record counts as 0,
        // in line with ModeFull, so the text then ends in "0/3".
        CurZombiLevelNum = pms ? pms->int1 : 0;
        CurDarkAgeLevelNum = pms ? pms->int2 : 0;
        SetText_NationalDayActivitiesPage(CurZombiLevelNumText, Wexlo::Localization::GetText("festival14") +
                                                                    std::to_string(CurZombiLevelNum) + "/3");
        SetText_NationalDayActivitiesPage(
            CurDarkAgeLevelNumText,
            Wexlo::Localization::GetText("festival14") + std::to_string(CurDarkAgeLevelNum) + "/3");
    }
    RefreshSignState();
    CheckIsPopSignPage();
}

void NationalDayActivitiesPage::OnShowAnimEnd() {
    PageBase::OnShowAnimEnd();
    // The values travel as std::any, so a receiver has to cast them back to exactly bool and
    // engine::SceneObject*, in this order.
    auto reg = [](bool left, engine::SceneObject* element) {
        EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(left), std::any(element)});
    };
    reg(false, zombiInfo.get());
    reg(true, SignIcon1.get());
    reg(true, SignIcon2.get());
    // The event names the parent of StoreContent, not StoreContent itself; when either is absent
    // the element stays null.
    engine::SceneObject* storeParent = nullptr;
    if (StoreContent && StoreContent->transform().parent())
        storeParent = StoreContent->transform().parent()->gameObject();
    reg(true, storeParent);
}

// --- the two battle modes ---

bool NationalDayActivitiesPage::ModeFull(bool zombi) const {
    // Without the record nothing was played today.
    return pms && (zombi ? pms->int1 : pms->int2) >= kPlaysADay;
}

// Gives one mode the selected look and the other the closed look, then points the page at the
// chosen mode's stage, weapon and battle type. The order matters: RefreshLevelInfo and
// CheckDownload take no arguments and read CurStageLevel and CurrentModeWeaponId, so these must be
// set before the calls.
void NationalDayActivitiesPage::ShowMode(bool zombi) {
    SetShown_NationalDayActivitiesPage(zombi ? ZombiIsOn : DarkAgeIsOn, true);
    if (auto* bg = (zombi ? ZombiBG : DarkAgeBG).get()) {
        // No material and full scale undo what the matching close method applied when this side
        // was last left.
        bg->setMaterial(nullptr);
        bg->transform().setLocalScale({1, 1, 1});
    }
    if (auto* icon = (zombi ? ZombiIcon : DarkAgeIcon).get()) icon->setColor(IconWhite);
    if (zombi)
        DarkAgeModeClose();
    else
        ZombiModeClose();
    CurStageLevel = zombi ? ZombiStageLevel : DarkAgeStageLevel;
    RefreshLevelInfo();
    // The button follows the count of the entered mode alone: 2 plays leave it enabled and 3
    // disable it, whatever the other mode has used. Without a record it stays enabled.
    if (StartBtn) StartBtn->setInteractable(!ModeFull(zombi));
    SetText_NationalDayActivitiesPage(LevelTitle, Wexlo::Localization::GetText(zombi ? "mp47" : "mp48"));
    if (ActBattle) {
        CurrentModeWeaponId =
            zombi ? Activity::ActivityBattle::ZombiWeaponId : Activity::ActivityBattle::DarkWeaponId;
        ActBattle->CurrentBattleType(zombi ? Activity::ActivityBattle::E_BattleType::Zombi
                                           : Activity::ActivityBattle::E_BattleType::Dark);
    }
    // Stage 0 in the trace stands for no stage object.
    engine::Trace::Line("modes", std::string("holiday mode ") + (zombi ? "zombie" : "dark age") + ": stage " +
                                     std::to_string(CurStageLevel ? CurStageLevel->id : 0));
    CheckDownload();
}

void NationalDayActivitiesPage::ZombiModeEnter() {
    ShowMode(true);
}

void NationalDayActivitiesPage::DarkAgeModeEnter() {
    ShowMode(false);
}

// Gives the zombie side its unselected look: special material, background shrunk to 0.7 and dark
// icon. ShowMode calls it when the dark-age side is entered and reverses each of these on the way
// back.
void NationalDayActivitiesPage::ZombiModeClose() {
    SetShown_NationalDayActivitiesPage(ZombiIsOn, false);
    if (auto* bg = ZombiBG.get()) {
        // An empty asset name means that no material is wanted, so the load is skipped and the
        // background keeps its default look.
        bg->setMaterial(_Material.empty() ? nullptr : engine::Resources::Load<engine::Material>(_Material));
        bg->transform().setLocalScale({0.7f, 0.7f, 0.7f});
    }
    if (auto* icon = ZombiIcon.get()) icon->setColor(IconBlack);
}

// The dark-age counterpart of ZombiModeClose with the same values; a change to the unselected look
// belongs in both, or the two sides will differ.
void NationalDayActivitiesPage::DarkAgeModeClose() {
    SetShown_NationalDayActivitiesPage(DarkAgeIsOn, false);
    if (auto* bg = DarkAgeBG.get()) {
        bg->setMaterial(_Material.empty() ? nullptr : engine::Resources::Load<engine::Material>(_Material));
        bg->transform().setLocalScale({0.7f, 0.7f, 0.7f});
    }
    if (auto* icon = DarkAgeIcon.get()) icon->setColor(IconBlack);
}

void NationalDayActivitiesPage::RefreshLevelInfo() {
    // Without a stage the labels keep their former texts.
    if (!CurStageLevel) return;
    // The table may have no row for this id. The name and description are then left as they were,
    // while the award below can still be written, since it comes from CurStageLevel.
    stage = Wexlo::DAO<Wexlo::Stage>::GetById(CurStageLevel->id);
    if (stage) {
        SetText_NationalDayActivitiesPage(LevelDes, Wexlo::Localization::GetText(stage->desc));
        SetText_NationalDayActivitiesPage(LevelName, Wexlo::Localization::GetText(stage->name));
    }
    // The award is written just for holiday stages; for any other kind the label is not touched.
    if (CurStageLevel->cre_bace == kHolidayStage_NationalDayActivitiesPage)
        SetText_NationalDayActivitiesPage(LevelAward, std::to_string(CurStageLevel->gold_base));
}

// --- tabs ---

void NationalDayActivitiesPage::SelectTab(int tab) {
    // Marks and contents are switched by the same number, so a tab's mark can not show without its
    // content. Tab 0 matches none of the three and hides all six objects, which is what Init asks
    // for when no activity is on.
    SetShown_NationalDayActivitiesPage(BtnImage1, tab == 1);
    SetShown_NationalDayActivitiesPage(BtnImage2, tab == 2);
    SetShown_NationalDayActivitiesPage(BtnImage3, tab == 3);
    SetShown_NationalDayActivitiesPage(LevelScroll, tab == 1);
    SetShown_NationalDayActivitiesPage(StoreScroll, tab == 2);
    SetShown_NationalDayActivitiesPage(ZhuanPanScroll, tab == 3);
    if (tab) engine::Trace::Line("modes", "holiday tab " + std::to_string(tab));
}

void NationalDayActivitiesPage::LevelBtnClick() {
    SelectTab(1);
}

void NationalDayActivitiesPage::StoreBtnClick() {
    SelectTab(2);
}

void NationalDayActivitiesPage::ZhuanPanBtnClick() {
    SelectTab(3);
}

// --- the start ---

void NationalDayActivitiesPage::AttackBtnClicked() {
    // A start already under way or a missing stage makes the press do nothing.
    if (_entering || !CurStageLevel) return;
    // Stored before EnterBattle, which reads the id back from SectionManager instead of taking it
    // as an argument. IsNeedAssist replaces the selected mode's stage with the page's StageID.
    SectionManager::Instance().SetSubLevelId(IsNeedAssist ? StageID : CurStageLevel->id);
    PVEGameManager::Instance().ClearGlobalBuff();
    EnterBattle();
}

void NationalDayActivitiesPage::EnterBattle() {
    FrameWork::HotUpdate::DownloadMgr::Instance().PauseAllDownload();
    const int stageId = SectionManager::Instance().subLevelId;
    engine::Trace::Line("modes", "start holiday stage " + std::to_string(stageId));
    Activity::ActivityBattle::PageCounts counts;
    // A getter is handed over instead of the record, so the lookup happens when it is called and
    // finds the record as it is at that time.
    counts.record = [] { return UserRoleManager::Instance().GetPlayerModuleStatus(PMS_NationalDayLevel::Type); };
    // Chapter 0 stands for a mode whose stage object was not found.
    counts.zombiChapter = ZombiStageLevel ? ZombiStageLevel->chapter_id : 0;
    counts.darkChapter = DarkAgeStageLevel ? DarkAgeStageLevel->chapter_id : 0;
    // The text arrives ready made, and the page raises its own counter by one per call: a count of
    // 1 becomes 2. The dark-age callback below works the same way on its own counter and label.
    counts.showZombi = [this](const std::string& text) {
        ++CurZombiLevelNum;
        SetText_NationalDayActivitiesPage(CurZombiLevelNumText, text);
    };
    counts.showDark = [this](const std::string& text) {
        ++CurDarkAgeLevelNum;
        SetText_NationalDayActivitiesPage(CurDarkAgeLevelNumText, text);
    };
    // _entering is passed along instead of being set here; AttackBtnClicked tests the same member
    // before it starts a battle.
    Activity::ActivityBattle::SendStart(_entering, stageId, std::move(counts));
}

// --- sign-in ---

void NationalDayActivitiesPage::ClickSign() {
    PageManager::Instance().PopPage(kSignPopUp, std::nullopt);
}

void NationalDayActivitiesPage::RefreshSignState() {
    const bool on = ActivityManager::Instance().GetActivityIsActive(E_Activity::ActivitySign);
    SetShown_NationalDayActivitiesPage(SignIcon1, on);
    SetShown_NationalDayActivitiesPage(SignIcon2, on);
}

void NationalDayActivitiesPage::CheckIsPopSignPage() {
    const std::string saved = ActivityManager::Instance().GetActivityPMS(E_Activity::ActivitySign);
    // Nothing saved ends the check quietly; text that is present but can not be parsed is logged
    // as an error below.
    if (saved.empty()) return;
    int year = 0, month = 0, day = 0, days = 0;
    // The saved text holds year, month, day and a day count, parted by slashes. sscanf returns how
    // many numbers it converted, so a text with just the first three gives 3 and is refused.
    if (std::sscanf(saved.c_str(), "%d/%d/%d/%d", &year, &month, &day, &days) != 4) {
        engine::Trace::Line("error", "holiday sign-in state unreadable: " + saved);
        return;
    }
    // Three conditions must all hold for the pop-up: today is later than the saved day, the day
    // count is at most 6, and the sign-in activity is active. A count of 6 still opens it and a
    // count of 7 does not.
    const engine::DateTime today = TimeUtil::GetLocalTimeNow(false);
    // Whole dates: the pop-up opens on any later day, also across a month or a year.
    if (!SignDate::IsLaterDay(SignDate::DayOf(today), SignDate::Day{year, month, day}) || days > 6 || !ActivityManager::Instance().GetActivityIsActive(E_Activity::ActivitySign)) return;
    engine::Trace::Line("modes", "holiday sign-in due");
    PageManager::Instance().PopPage(kSignPopUp, std::nullopt);
}

// --- content downloads ---

void NationalDayActivitiesPage::CheckDownload() {
    // The chapter goes first. DownLadOnClick leaves downloader null when there is no chapter to
    // fetch, and just then is the weapon tried; null after both means nothing is left and the
    // download view is hidden. Update calls this again after each finished download, which moves
    // the chain on from chapter to weapon to the hidden view.
    DownLadOnClick();
    if (!downloader) DownLoadWeapon(CurrentModeWeaponId);
    if (!downloader) {
        SetShown_NationalDayActivitiesPage(Download, false);
        return;
    }
    Subscribe();
}

void NationalDayActivitiesPage::DownLadOnClick() {
    // Cleared first, because CheckDownload takes a null downloader as the sign that no chapter
    // download was started.
    downloader = nullptr;
    if (!CurStageLevel || !ActBattle) return;
    // The mode is told by which stage object is current; anything other than the zombie one counts
    // as dark age. The chapter number then forms the download key, so chapter 12 is looked up as
    // "chapter12".
    const int chapter =
        CurStageLevel == ZombiStageLevel ? ActBattle->ZombiChapterId() : ActBattle->DarkChapterId();
    if (FrameWork::HotUpdate::HUtils::IsDownloaded("chapter" + std::to_string(chapter))) {
        SetShown_NationalDayActivitiesPage(Download, false);
        return;
    }
    SetText_NationalDayActivitiesPage(DownloadText, "0%");
    auto& stages = StageManager::Instance();
    // StartChapterForID is given a callback and no id, so the chapter has to be made current
    // beforehand. The loader is fetched after the start and kept for Subscribe and Update.
    stages.ChangeCurrentChapter(CurStageLevel->chapter_id);
    stages.StartChapterForID([] {});
    SetShown_NationalDayActivitiesPage(Download, true);
    downloader = stages.GetChapterDownLoad();
    SetText_NationalDayActivitiesPage(DownloadTips, Wexlo::Localization::GetText("festival13"));
    engine::Trace::Line("modes", "holiday chapter " + std::to_string(chapter) + " downloading");
}

void NationalDayActivitiesPage::DownLoadWeapon(int weaponId) {
    downloader = nullptr;
    // The weapon is looked up at its highest level. An id without data is treated like a weapon
    // already on the device: there is nothing to fetch, and downloader stays null.
    auto weapon = WeaponData::GetMaxLevelWeaponData(weaponId);
    if (!weapon || weapon->IsWeaponDownloaded()) {
        SetShown_NationalDayActivitiesPage(Download, false);
        return;
    }
    // Registered before StartWeaponDown, so a download that finishes at once is still reported.
    weapon->RegistrationDownLoadComplete(engine::Handler::Of(this, &NationalDayActivitiesPage::OnWeaponDownloadEnd));
    downloader = weapon->StartWeaponDown();
    SetShown_NationalDayActivitiesPage(Download, true);
    SetText_NationalDayActivitiesPage(DownloadTips, Wexlo::Localization::GetText("download006"));
    engine::Trace::Line("modes", "holiday weapon " + std::to_string(weaponId) + " downloading");
}

void NationalDayActivitiesPage::DownloadChapterEvent() {
    CheckDownload();
}

// Connects the page to the current loader. Each handler added here has its counterpart in
// Unsubscribe, built from the same object and method; one added on this side alone would stay
// connected after the page is hidden.
void NationalDayActivitiesPage::Subscribe() {
    if (!downloader) return;
    downloader->OnDownLoading += engine::Handler::Of(this, &NationalDayActivitiesPage::Downloading);
    downloader->OnDownloadSuccess += engine::Handler::Of(this, &NationalDayActivitiesPage::DownloadEnd);
    downloader->OnNetWorkTooLower += engine::Handler::Of(this, &NationalDayActivitiesPage::DownLoadFaill);
    downloader->OnNetWorkNormal += engine::Handler::Of(this, &NationalDayActivitiesPage::DownLoadNormal);
}

// Removes the handlers from whichever loader downloader names at that moment. Update therefore
// calls it before CheckDownload, which replaces the pointer.
void NationalDayActivitiesPage::Unsubscribe() {
    if (!downloader) return;
    downloader->OnDownLoading -= engine::Handler::Of(this, &NationalDayActivitiesPage::Downloading);
    downloader->OnDownloadSuccess -= engine::Handler::Of(this, &NationalDayActivitiesPage::DownloadEnd);
    downloader->OnNetWorkTooLower -= engine::Handler::Of(this, &NationalDayActivitiesPage::DownLoadFaill);
    downloader->OnNetWorkNormal -= engine::Handler::Of(this, &NationalDayActivitiesPage::DownLoadNormal);
}

// The event's text is ignored. Progress is read from the chapter loader, and when there is none
// the widgets stay as they are.
void NationalDayActivitiesPage::Downloading(const std::string&) {
    auto chapter = StageManager::Instance().GetChapterDownLoad();
    if (!chapter) return;
    if (DownloadSlider) DownloadSlider->setValue(chapter->TotalProgress);
    SetText_NationalDayActivitiesPage(DownloadText,
                                      Percent_NationalDayActivitiesPage(chapter->TotalProgress));
}

// Swaps the progress widgets for the network notice. The download itself is left alone: downloader
// stays set and the handlers stay connected, so DownLoadNormal can swap the widgets back.
void NationalDayActivitiesPage::DownLoadFaill(const std::string&) {
    SetShown_NationalDayActivitiesPage(DownloadSlider.get(), false);
    SetShown_NationalDayActivitiesPage(DownText.get(), false);
    SetShown_NationalDayActivitiesPage(DownloadText.get(), false);
    SetShown_NationalDayActivitiesPage(NetworkAnomaly, true);
}

// The exact reverse of DownLoadFaill. Both must list the same widgets, or one of them would stay
// hidden after the network recovers.
void NationalDayActivitiesPage::DownLoadNormal(const std::string&) {
    SetShown_NationalDayActivitiesPage(DownloadSlider.get(), true);
    SetShown_NationalDayActivitiesPage(DownText.get(), true);
    SetShown_NationalDayActivitiesPage(DownloadText.get(), true);
    SetShown_NationalDayActivitiesPage(NetworkAnomaly, false);
}

void NationalDayActivitiesPage::Update() {
    // Null means that no download is being followed, so the widgets are left alone.
    if (!downloader) return;
    if (downloader->isAllDownloadComplete) {
        // The weapon follows the chapter; the view hides once both are in place.
        Unsubscribe();
        CheckDownload();
        return;
    }
    // Progress of exactly 0 empties the slider and hides the percentage. At 0.42 the label is
    // shown again with "42%" and the slider stands at 0.42.
    if (downloader->TotalProgress != 0) {
        SetShown_NationalDayActivitiesPage(DownloadText.get(), true);
        SetText_NationalDayActivitiesPage(DownloadText,
                                          Percent_NationalDayActivitiesPage(downloader->TotalProgress));
        if (DownloadSlider) DownloadSlider->setValue(downloader->TotalProgress);
    } else {
        if (DownloadSlider) DownloadSlider->setValue(0);
        SetShown_NationalDayActivitiesPage(DownloadText.get(), false);
    }
}

// --- the gift bags ---

void NationalDayActivitiesPage::BuildGiftBags() {
    // The bags are rebuilt on each showing, so earlier copies are destroyed first; otherwise every
    // bag would appear twice.
    ClearGiftBags();
    GiftBagRecharge.clear();
    // The indexes are positions in Cell, which has just been emptied, so the old ones no longer
    // apply.
    JewelGiftBagInx = GoldGiftBagInx = OneJewelGiftBagInx = OneGoldGiftBagInx = 0;
    // When the table can not be had, the list stays empty and no bag is built.
    if (auto rows = Wexlo::DAO<Wexlo::Recharge>::GetAllInfos("Recharge")) GiftBagRecharge = *rows;
    const auto& owned = WeaponManager::Instance().WeaponUnlock();
    for (const auto* row : GiftBagRecharge) {
        // Without the cell template or its parent every row is skipped, and the store tab simply
        // has no bags.
        if (row->type != kGiftBagType || !GiftBagCell || !StoreContent) continue;
        const auto* promotion = Wexlo::DAO<Wexlo::promotion>::GetById(row->promotion);
        // A bag is offered for the weapon in it, while the player lacks that weapon.
        if (!promotion || promotion->weapon == 0 || owned.Contains(promotion->weapon)) continue;
        engine::SceneObject* copy = engine::Instantiate(GiftBagCell.get(), StoreContent.get(), false);
        copy->transform().setLocalScale({1, 1, 1});
        copy->transform().setLocalPosition({0, 0, 0});
        // Switched on explicitly, so the template itself can stay inactive.
        copy->SetActive(true);
        if (auto* cell = copy->GetComponent<StoreItemCell>())
            cell->Init(Options{std::any(row), std::any(isNationalDayActivitiesPage)});
        // Kept even when the copy has no StoreItemCell, so that ClearGiftBags can still destroy
        // it. The loop below treats such a copy as promotion 0, which matches no case.
        Cell.push_back(copy);
    }
    // Read from the device settings, where 1 means bought. A missing entry reads as 0, and any
    // value other than 1 counts as not bought.
    _oneJewelGiftBagIsBuy = engine::Settings::GetInt("OneJewelGiftBag", 0) == 1;
    _oneGoldGiftBagIsBuy = engine::Settings::GetInt("OneGoldGiftBag", 0) == 1;
    for (size_t i = 0; i < Cell.size(); ++i) {
        auto* cell = Cell[i]->GetComponent<StoreItemCell>();
        const int promotion = cell && cell->r ? cell->r->promotion : 0;
        const int at = static_cast<int>(i);
        // Four promotion ids get a fixed name, a visibility rule and a remembered position. The
        // regular bags, 23 and 24, follow the page's show flags, while the one-time bags, 19 and
        // 20, show until bought. Any other id keeps its copied name and stays visible.
        switch (promotion) {
            case 23:
                Cell[i]->setName("JewelGiftBag");
                Cell[i]->SetActive(JewelGiftBagIsShow);
                JewelGiftBagInx = at;
                break;
            case 24:
                Cell[i]->setName("GoldGiftBag");
                Cell[i]->SetActive(GoldGiftBagIsShow);
                GoldGiftBagInx = at;
                break;
            case 19:
                Cell[i]->setName("OneJewelGiftBag");
                Cell[i]->SetActive(!_oneJewelGiftBagIsBuy);
                OneJewelGiftBagInx = at;
                break;
            case 20:
                Cell[i]->setName("OneGoldGiftBag");
                Cell[i]->SetActive(!_oneGoldGiftBagIsBuy);
                OneGoldGiftBagInx = at;
                break;
            default:
                break;
        }
    }
    // The one-time bag comes first; the regular bag replaces it once it is bought.
    if (JewelGiftBagInx != 0 && GoldGiftBagInx != 0) {
        // This replaces the visibility that the loop gave the regular bags from JewelGiftBagIsShow
        // and GoldGiftBagIsShow.
        Cell[JewelGiftBagInx]->SetActive(!Cell[OneJewelGiftBagInx]->activeSelf());
        Cell[GoldGiftBagInx]->SetActive(!Cell[OneGoldGiftBagInx]->activeSelf());
    }
    engine::Trace::Line("modes", "holiday gift bags: " + std::to_string(Cell.size()));
}

void NationalDayActivitiesPage::ClearGiftBags() {
    for (engine::SceneObject* cell : Cell) engine::SceneObject::Destroy(cell);
    // Cell holds plain pointers, so it is emptied together with the destroy calls; a kept entry
    // would point to a destroyed object.
    Cell.clear();
}

void NationalDayActivitiesPage::Serialize(engine::Fields& fields) {
    // The base page handles its own fields first. The record, the stage objects, the downloader
    // and the built cells are not listed below, because SetUp and CheckDownload obtain them anew
    // at run time.
    PageBase::Serialize(fields);
    fields.Ref("LevelScroll", LevelScroll);
    fields.Ref("LevelDes", LevelDes);
    fields.Ref("LevelName", LevelName);
    fields.Ref("LevelAward", LevelAward);
    fields.Ref("LevelTitle", LevelTitle);
    fields.Ref("StartBtn", StartBtn);
    fields.Ref("CurZombiLevelNumText", CurZombiLevelNumText);
    fields.Ref("CurDarkAgeLevelNumText", CurDarkAgeLevelNumText);
    fields.Ref("ZombiBG", ZombiBG);
    fields.Ref("ZombiIsOn", ZombiIsOn);
    fields.Ref("ZombiIcon", ZombiIcon);
    fields.Ref("DarkAgeBG", DarkAgeBG);
    fields.Ref("DarkAgeIsOn", DarkAgeIsOn);
    fields.Ref("DarkAgeIcon", DarkAgeIcon);
    fields.Field("IconWhite", IconWhite);
    fields.Field("IconBlack", IconBlack);
    // Handled as an asset name, not as a loaded material; the close methods load it when a side is
    // deselected.
    fields.Asset("_Material", _Material);
    fields.Ref("zombiInfo", zombiInfo);
    fields.Field("IsNeedAssist", IsNeedAssist);
    fields.Field("StageID", StageID);
    fields.Ref("Download", Download);
    fields.Ref("DownloadText", DownloadText);
    fields.Ref("DownloadSlider", DownloadSlider);
    fields.Ref("DownText", DownText);
    fields.Ref("DownloadTips", DownloadTips);
    fields.Ref("NetworkAnomaly", NetworkAnomaly);
    fields.Ref("LevelBtn", LevelBtn);
    fields.Ref("StoreBtn", StoreBtn);
    fields.Ref("ZhuanPanBtn", ZhuanPanBtn);
    fields.Ref("StoreScroll", StoreScroll);
    fields.Ref("ZhuanPanScroll", ZhuanPanScroll);
    fields.Ref("BtnImage1", BtnImage1);
    fields.Ref("BtnImage2", BtnImage2);
    fields.Ref("BtnImage3", BtnImage3);
    fields.Ref("GiftBagCell", GiftBagCell);
    fields.Ref("StoreContent", StoreContent);
    fields.Field("JewelGiftBagIsShow", JewelGiftBagIsShow);
    fields.Field("GoldGiftBagIsShow", GoldGiftBagIsShow);
    fields.Ref("SignIcon1", SignIcon1);
    fields.Ref("SignIcon2", SignIcon2);
}
