/*
 * Runs the lobby page that shows the player's primary weapon in a 3D viewer, along with its
 * attributes, its download state and the badges and offers around it. Init loads weapondata first,
 * and the refresh methods then copy manager state onto scene references, which may be null. A
 * weapon that is not on the device gets either an offer button or a running download, and both a
 * finished download and an installed weapon end in RrefreshWaponForDisplay. Buttons reach the page
 * through the names registered in the constructor, and bus events arrive between OnEnable and
 * OnDisable. Download handlers belong to the weapon in weapondata, so they must come off before
 * that pointer changes.
 */
#include "lobby/WeaponDisplayPage.h"

#include "armory/SpriteFields.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponDownloadOffer.h"
#include "armory/WeaponManager.h"
#include "armory/WeaponPartUpgradeManager.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/animation/Tweens.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "modes/activity/ActivityManager.h"
#include "platform/AdvertisingManager.h"
#include "progression/SystemTaskManager.h"
#include "progression/UserRoleManager.h"
#include "progression/signin/SignDate.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"
#include "services/StageEndService.h"
#include "store/ATMManager.h"
#include "store/PackageManager.h"
#include "store/PackageMonetaryFund.h"
#include "store/PushgitManager.h"
#include "store/StoreManager.h"
#include "store/goldpig/PigView.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/SimplePopPage.h"
#include "ui/widgets/TopMenu.h"

namespace {
// The initialiser runs for its side effect, which ties the type to the name the registry knows it
// by. The bool only gives the call a place at namespace scope.
const bool registered_WeaponDisplayPage =
    engine::ComponentRegistry::Register<WeaponDisplayPage>("WeaponDisplayPage");

// Used as the lit colour of a bolt mark and as the resting colour of the money box before its
// pulse.
const engine::Color kWhite_WeaponDisplayPage{1, 1, 1, 1};

// The special backdrop belongs to these two weapons only.
bool HasSpecialBackdrop(int id) {
    return id == 103522 || id == 102522;
}

constexpr int kSignInStage = 100103;    // its first win brings the daily sign-in
constexpr int kFreeWeaponStage = 100110;  // its win frees a weapon
// A part at this level or above counts as finished in RefreshPartUpgradeNotice, and its price is
// not looked up.
constexpr int kTopPartLevel = 5;
// This exact spelling is the key in the saved settings. Changing it would make existing players
// read 0 again and repeat the first-win branch.
constexpr const char* kFirstWinKey = "FirseWin100103";
// FirstWinOrAdvert tests the saved value only against 0, so any other number marks the step as
// done.
constexpr int kFirstWinDone = 10;

// May give null, so both callers test the result before they ask about rewards or icons.
Package::PackageMonetaryFund* Fund_WeaponDisplayPage() {
    return Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(
        Package::E_Package::MonetaryFund);
}

std::string AreaName(const engine::SceneObject* area) {
    return area ? area->name() : "none";
}
}  // namespace

// The strings are what a caller looks up, so a method renamed in C++ must keep its old string
// here. Each lambda holds a plain this, so it is valid only while the page lives.
WeaponDisplayPage::WeaponDisplayPage() {
    RegisterMethod("EnterMission", [this] { EnterMission(); });
    RegisterMethod("GoSurvivalModePage", [this] { GoSurvivalModePage(); });
    RegisterMethod("GoPropPage", [this] { GoPropPage(); });
    RegisterMethod("GoStore", [this] { GoStore(); });
    RegisterMethod("GoWeaponSystemPage", [this] { GoWeaponSystemPage(); });
    RegisterMethod("GoUpgrade", [this] { GoUpgrade(); });
    RegisterMethod("GoContractLobbyPage", [this] { GoContractLobbyPage(); });
    RegisterMethod("PopFundPage", [this] { PopFundPage(); });
    RegisterMethod("GoldBigBtnOnClick", [this] { GoldBigBtnOnClick(); });
    RegisterMethod("EnterDownloedBtnClick", [this] { EnterDownloedBtnClick(); });
    RegisterMethod("ChangeBulletcClick", [this] { ChangeBulletcClick(); });
    RegisterMethod("ChangeSclace", [this] { ChangeSclace(); });
    RegisterMethod("StartMoneyBoxPulse", [this] { StartMoneyBoxPulse(); });
}

// --- page life ---

void WeaponDisplayPage::Init(const MaybeOptions& options) {
    HudManager::Instance().HideWaitViewDelay(0.5f);
    // The order of these four calls matters: RefreshData sets weapondata, and the two refreshes
    // after it read that pointer.
    RegisterBangAreas();
    RefreshData();
    // Fills the name and attribute rows even for a weapon that is not downloaded, since
    // RefreshData returns in that case without reaching RrefreshWaponForDisplay.
    RefreshWeaponInfo();
    RefreshUI();
    // Comes before FirstWinOrAdvert, which reads ISpush and _dateTime from the same manager.
    PushgitManager::Instance().TreasurePackback();
    const int phase = GlobalMiscData::TutorialPhase();
    // The map's own lessons (phases 9 and 10) wait for the map.
    if (phase != static_cast<int>(TutorialPhase::TutorialBlackListMode) &&
        phase != static_cast<int>(TutorialPhase::TutorialReMode))
        TutorialManager::CreateAfterRefresh();
    RefreshStoreTips();
    RefreshMissionRed();
    PageBase::Init(options);
    FirstWinOrAdvert();
    auto& adverts = AdvertisingManager::Instance();
    // Traced ahead of the call below, so the line reports the armed state that the call starts
    // from.
    engine::Trace::Line("page", std::string("WeaponDisplayPage: interstitial ") +
                                    (adverts.IsInterstitialArmed() ? "armed" : "not armed"));
    adverts.ExcuteInsertAdvertisement();
    RefreshLevelUpBadges();
    RefreshFreeWeaponRed();
    auto& role = UserRoleManager::Instance().userRoleInfo;
    // Kept apart from weapondata: this pointer drives the bolt marks and the bullet toggles, while
    // weapondata drives the viewer and the download. Without a role it is null and those widgets
    // keep the state they had.
    CurrentWeaponData = role ? role->GetPlayerCurrentWeapon() : nullptr;
    if (CurrentWeaponData && CurrentWeaponData->weaponInfo) {
        RefreshBolt();
        const bool shotgun = CurrentWeaponData->weaponInfo->type == static_cast<int>(WeaponType::Shotgun);
        // Set after RefreshBolt, which may also switch these two panels, so the choice made here
        // is the one that stays.
        SetActive(ShotGun, shotgun);
        SetActive(Snipe, !shotgun);
        if (shotgun) {
            // Any bullet type other than Bomb turns DuDanTou on, so the two toggles are always set
            // to opposite states.
            const bool bomb = CurrentWeaponData->_BulletType() == static_cast<int>(BulletType::Bomb);
            if (LuDan) LuDan->setIsOn(bomb);
            if (DuDanTou) DuDanTou->setIsOn(!bomb);
        }
    }
    RefreshDiscountBadges();
    RefreshFundEntry();
    // Reads the badges back from the widgets, so it has to follow every badge refresh above.
    TraceBadges();
    auto& stages = StageManager::Instance();
    // Both conditions are needed: with chapter 2 unlocked but its download test false,
    // DownBtnParent is still the one shown. The two parents are never switched on together.
    const bool extended = stages.GetNewestChapterUnLocked() >= 2 && stages.ReturnChapterIsDownload();
    SetActive(RewardDownBtnParent, extended);
    SetActive(DownBtnParent, !extended);
    // With no primary weapon there is nothing to describe or download, so both panels go away.
    // RefreshData returns early in that case and leaves them untouched.
    if (!weapondata) {
        SetActive(weaponDown, false);
        SetActive(WeaponRightInfo, false);
    } else {
        SetActive(WeaponRightInfo, true);
    }
}

void WeaponDisplayPage::OnExit() {
    PageBase::OnExit();
    // The notice raised by RefreshPartUpgradeNotice sits in the page manager's top menu, not in
    // this page, so it would stay on screen after leaving if it were not hidden here.
    if (TopMenu* top = PageManager::Instance().topMenu.get()) top->HideMoneyNotEnough();
}

void WeaponDisplayPage::OnPageDestroy() {
    // RemoveDownloadHandlers dereferences weapondata without a test, so the check has to be made
    // here.
    if (weapondata) RemoveDownloadHandlers();
    Listen(false);
    PageBase::OnPageDestroy();
}

void WeaponDisplayPage::OnEnable() {
    Listen(true);
}

void WeaponDisplayPage::OnDisable() {
    Listen(false);
    if (_MissBtn) engine::Tweens::KillTarget(_MissBtn.get());
}

// The handlers are built anew on every call, so removal relies on two handlers for the same object
// and method comparing equal. Calling this with false twice, as disabling and then destroying the
// page does, just repeats the removal.
void WeaponDisplayPage::Listen(bool on) {
    const auto done = engine::Handler::Of(this, &WeaponDisplayPage::OnUpgradeTimeComplete);
    const auto countDown = engine::Handler::Of(this, &WeaponDisplayPage::OnAtmCountDown);
    const auto refresh = engine::Handler::Of(this, &WeaponDisplayPage::OnAtmRefresh);
    // Off first, so a second showing never doubles a handler.
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_Upgrade_TimeComplete_Show, done);
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_ATM_CountDownUpdate, countDown);
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_WinPage_ATM_Refreh, refresh);
    if (!on) return;
    EventDispatcher::RegEvent(UIEventKeyDef::UI_Upgrade_TimeComplete_Show, done);
    EventDispatcher::RegEvent(UIEventKeyDef::UI_ATM_CountDownUpdate, countDown);
    EventDispatcher::RegEvent(UIEventKeyDef::UI_WinPage_ATM_Refreh, refresh);
}

// --- buttons ---

void WeaponDisplayPage::EnterMission() {
    PageManager::Instance().GoPage("MissionPage", std::nullopt);
}

void WeaponDisplayPage::GoSurvivalModePage() {
    PageManager::Instance().GoPage("SurvivalModePage", std::nullopt);
}

void WeaponDisplayPage::GoPropPage() {
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Slide, 1.0f, false);
    PageManager::Instance().GoPage("PropPage", std::nullopt);
}

void WeaponDisplayPage::GoStore() {
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Slide, 1.0f, false);
    PageManager::Instance().GoPage("StorePageLS", std::nullopt);
}

void WeaponDisplayPage::GoWeaponSystemPage() {
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Slide, 1.0f, false);
    PageManager::Instance().GoPage("WeaponSystemPage", std::nullopt);
}

void WeaponDisplayPage::GoUpgrade() {
    // The part upgrade page needs a weapon.
    if (!weapondata) return;
    // The viewer drops its model before the page change, while the page still holds the viewer.
    if (PlayerWeaponShow) PlayerWeaponShow->Deletemodel();
    const int id = weapondata->props.weapon_id;
    const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(id);
    // Turns the store order, counted from 1, into a zero-based place: order 3 gives 2. Without a
    // store record the place is -1, which the target page receives as it is.
    const int place = goods ? goods->order - 1 : -1;
    // std::any needs the exact type back, so all three values go as plain int and must be read as
    // int.
    PageManager::Instance().GoPage("Weaponpartinfopage", Options{std::any(2), std::any(id), std::any(place)});
}

void WeaponDisplayPage::GoContractLobbyPage() {
    // Reachability alone is not enough: the page opens only when TimeUtil::IsSync is true as well.
    // If either fails, the player gets a one-button notice whose callback does nothing.
    const bool online = engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable;
    if (online && TimeUtil::IsSync) {
        PageManager::Instance().GoPage("ContractLobbyPage", std::nullopt);
        return;
    }
    HudManager::Instance().PopOneBtnNotice(
        {Wexlo::Localization::GetText("warn002_unavailable"), Wexlo::Localization::GetText("bank15"), [] {}});
}

void WeaponDisplayPage::PopFundPage() {
    auto* fund = Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(
        Package::E_Package::MonetaryFund);
    if (fund) fund->PopPackagePage();
}

void WeaponDisplayPage::GoldBigBtnOnClick() {
    // A missing record counts as state 0. The state is then passed twice, once as the enum and
    // once as int, because a std::any can only be read back as the type it was stored with.
    const PlayerModuleStatus* bank = UserRoleManager::Instance().GetPlayerModuleStatus(PiggyBankRecord);
    const int state = bank ? bank->int3 : 0;
    PageManager::Instance().PopPage("GoldPigPopPage",
                                    Options{std::any(static_cast<E_AtmState>(state)), std::any(state)});
}

// The press just sets a flag and runs RefreshData again. With the flag set, the offer branch there
// is skipped and the download starts. No method here clears the flag, so later calls on this page
// object also skip the offer.
void WeaponDisplayPage::EnterDownloedBtnClick() {
    isEnterDownload = true;
    if (EnterDownloadBtn) EnterDownloadBtn->gameObject()->SetActive(false);
    RefreshData();
}

void WeaponDisplayPage::ChangeBulletcClick() {
    // The LuDan toggle is the source of the current choice, and the press inverts it. With LuDan
    // on, explosive becomes false: LuDan goes off, DuDanTou goes on, Warhead is stored and
    // DuDanTouText appears. If the LuDan reference is missing, every press selects Bomb.
    const bool explosive = !(LuDan && LuDan->isOn());
    if (LuDan) LuDan->setIsOn(explosive);
    if (DuDanTou) DuDanTou->setIsOn(!explosive);
    if (CurrentWeaponData)
        CurrentWeaponData->_BulletType(static_cast<int>(explosive ? BulletType::Bomb : BulletType::Warhead));
    SetActive(LuDanText.get(), explosive);
    SetActive(DuDanTouText.get(), !explosive);
    // Both texts restart their tween, so the one just shown plays from the beginning even when
    // presses follow quickly. RefreshUI hides both texts again.
    RestartTween(LuDanText.get());
    RestartTween(DuDanTouText.get());
}

// --- the weapon panel ---

void WeaponDisplayPage::RefreshData() {
    // Handlers come off the old weapon before the pointer is dropped, because afterwards there is
    // no way to reach it. Init and the download button both come through here, so a second run
    // must not leave a first set registered.
    if (weapondata) RemoveDownloadHandlers();
    weapondata.reset();
    if (auto& role = UserRoleManager::Instance().userRoleInfo)
        weapondata = StorageManager::Instance().GetWeaponData(role->srvData.primary);

    // A weapon for which IsComing holds needs no press on the offer button and goes straight to
    // the download part below.
    const bool queued = weapondata && WeaponDownloadOffer::IsComing(weapondata->weaponInfo);

    // The offer branch: a weapon exists, is not installed, was not accepted by a press and is not
    // already coming. The viewer and the task buttons are switched off, and the method returns
    // before any download starts or any handler is registered.
    if (weapondata && !weapondata->IsWeaponDownloaded() && !isEnterDownload && !queued) {
        if (EnterDownloadBtn) EnterDownloadBtn->gameObject()->SetActive(true);
        SetActive(weaponDown, false);
        SetButtonsEnabled(false);
        ShowViewer(false);
        if (EnterDownloadText) EnterDownloadText->setText(WeaponDownloadOffer::Text(weapondata->weaponInfo));
        return;
    }
    if (EnterDownloadBtn) EnterDownloadBtn->gameObject()->SetActive(false);
    ShowViewer(true);
    if (!weapondata) return;
    if (PlayerWeaponShow) PlayerWeaponShow->RefreshWeapon(0, nullptr, 0);
    // An installed weapon is shown at once and gets no download handlers, since nothing is left to
    // wait for.
    if (weapondata->IsWeaponDownloaded()) {
        RrefreshWaponForDisplay();
        return;
    }
    SetActive(weaponDown, true);
    // A download that is already running is joined, not started a second time. This happens when
    // the player leaves the page and returns before it ends.
    if (!weapondata->IsDownloading()) weapondata->StartWeaponDown();
    SetActive(weaponDownText.get(), true);
    RegisterDownloadHandlers();
}

// Shows the installed weapon, both from RefreshData and when a download completes. The closing
// RefreshUI sets the three buttons once more from IsWeaponDownloaded, so for a loaded weapon that
// answer overrides the setEnabled calls made here.
void WeaponDisplayPage::RrefreshWaponForDisplay() {
    if (TaskBtn) TaskBtn->setInteractable(true);
    if (RewardTaskBtn) RewardTaskBtn->setEnabled(true);
    if (RewardBtn) RewardBtn->setEnabled(true);
    SetActive(weaponDown, false);
    if (weapondata) {
        const int id = weapondata->props.weapon_id;
        ShowWeapon(id);
        // Counts only the rows that are present in the scene, for the trace line below.
        int rows = 0;
        for (auto& row : _weaponpro) {
            if (!row) continue;
            row->init(id, weapondata);
            ++rows;
        }
        RefreshPartRed();
        StartRotate();
        const std::string name = weapondata->weaponInfo
                                     ? Wexlo::Localization::GetText(weapondata->weaponInfo->name)
                                     : std::string();
        if (_Name) _Name->setText(name);
        engine::Trace::Line("page", "WeaponDisplayPage shows weapon " + std::to_string(id) + " \"" + name +
                                        "\" with " + std::to_string(rows) + " attribute rows");
    }
    RefreshUI();
}

void WeaponDisplayPage::ShowWeapon(int id) {
    // Recorded even when there is no viewer to show the model in.
    _RecordID = id;
    if (!PlayerWeaponShow) return;
    if (PlayerWeaponShow->_weaponParent) PlayerWeaponShow->_weaponParent->SetActive(true);
    // The callback may run after the page is gone, so it captures a Ref and tests it first. The id
    // is captured by value, so the callback acts on the weapon this request was made for.
    engine::Ref<WeaponDisplayPage> self(this);
    PlayerWeaponShow->RefreshWeapon(
        id,
        [self, id] {
            if (!self) return;
            Player3DShow* viewer = self->PlayerWeaponShow.get();
            if (self->_3Dshow) self->_3Dshow->setTexture(self->_3DTexture);
            if (!viewer) return;
            viewer->startRote(HasSpecialBackdrop(id));
            if (viewer->_weaponParent && viewer->_weaponParent->transform().childCount() > 0) {
                engine::SceneObject* first = viewer->_weaponParent->transform().GetChild(0)->gameObject();
                // A fade time of 0 puts the animator into the state at once, with no blend from
                // the pose it had.
                if (auto* animator = first->GetComponentInChildren<engine::Animator>(true))
                    animator->CrossFadeInFixedTime("WeaponPartShow", 0);
            }
            // Placement comes last, after the viewer has started turning and the pose is set. The
            // offsets are serialized values of this page, so they are the same for every weapon.
            const engine::Vector3 p = self->_Postation, r = self->_Rotate;
            viewer->RefeshWeaponModel(p.x, p.y, p.z, r.x, r.y, r.z);
        },
        0);
}

// Turns the entries of _rotate one after another, without end: each completed turn resets its
// element, waits WaiteTime, moves the index on and calls this method again. The call comes from a
// tween callback each time, so the stack does not grow. An empty list or a null entry ends the
// cycle, because no tween is left to continue it.
void WeaponDisplayPage::StartRotate() {
    if (_rotate.empty()) return;
    // Keeps the index inside the list, whose size is set by the scene data.
    if (a < 0 || a >= static_cast<int>(_rotate.size())) a = 0;
    engine::SceneObject* element = _rotate[a].get();
    if (!element) return;
    engine::Transform* t = &element->transform();
    engine::Ref<WeaponDisplayPage> self(this);
    engine::Ref<engine::SceneObject> target(element);
    engine::Tweens::Vector([t] { return t->eulerAngles(); },
                           [t](const engine::Vector3& e) { t->setEulerAngles(e); }, {0, angles, 0}, time)
        ->SetTarget(element)
        ->OnComplete([self, target] {
            if (!self || !target) return;
            // Back to zero, so the next turn of this element covers the full angle again and does
            // not start at its own end value.
            target->transform().setEulerAngles({0, 0, 0});
            engine::Tweens::Delay(self->WaiteTime)->SetTarget(self.get())->OnComplete([self] {
                if (!self) return;
                // Wraps at the end of the list: with three entries the index runs 0, 1, 2 and then
                // 0.
                self->a = self->a + 1 >= static_cast<int>(self->_rotate.size()) ? 0 : self->a + 1;
                self->StartRotate();
            });
        });
}

void WeaponDisplayPage::RefreshUI() {
    // Without a weapon the buttons keep their state. With one, they work only once it is
    // installed, which also holds for a weapon whose download is still running.
    if (weapondata) SetButtonsEnabled(weapondata->IsWeaponDownloaded());
    SetActive(DuDanTouText.get(), false);
    SetActive(LuDanText.get(), false);
    RefreshPartUpgradeNotice();
    RefreshPiggyBank();
    // The hint is for players whose newest unlocked chapter is still below 2.
    SetActive(Hint, StageManager::Instance().GetNewestChapterUnLocked() < 2);
}

void WeaponDisplayPage::RefreshWeaponInfo() {
    if (!weapondata) return;
    for (auto& row : _weaponpro)
        if (row) row->init(weapondata->props.weapon_id, weapondata);
    if (_Name && weapondata->weaponInfo)
        _Name->setText(Wexlo::Localization::GetText(weapondata->weaponInfo->name));
}

void WeaponDisplayPage::RefreshBolt() {
    const Wexlo::WeaponInfo* info = CurrentWeaponData ? CurrentWeaponData->weaponInfo : nullptr;
    if (!info) return;
    // Only the value 1 counts as bolt; any other value selects the second group of marks.
    const bool bolt = info->isbolt == 1;
    for (size_t i = 0; i < _Bolt.size(); ++i) {
        if (!_Bolt[i]) continue;
        // Entry 0 stands for bolt and all later entries for the opposite. With isbolt 1, entry 0
        // turns white and entry 1 gets _BoltColor; with isbolt 0 the two colours swap.
        const bool first = i == 0;
        _Bolt[i]->setColor(first == bolt ? kWhite_WeaponDisplayPage : _BoltColor);
    }
    if (CurrentWeaponData->type == static_cast<int>(WeaponType::Shotgun)) {
        SetActive(ShotGun, true);
        SetActive(Snipe, false);
    }
}

// --- notices ---

void WeaponDisplayPage::RegisterBangAreas() {
    // Sends each panel to the UI_RegBang listeners with a flag for its side: true is left, false
    // is right. RightInfo and LeftDown go as left and Right goes as right, so the flag counts here
    // and not the name.
    std::vector<std::pair<bool, engine::SceneObject*>> areas{{true, RightInfo.get()}};
    engine::Transform* parent = RightInfo ? RightInfo->transform().parent() : nullptr;
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    // Looks two levels up for another object named RightInfo and adds the first match only. The
    // match is by name, so renaming that scene object drops it from the list.
    if (grandparent)
        for (engine::SceneObject* child : grandparent->children())
            if (child->name() == "RightInfo") {
                areas.emplace_back(true, child);
                break;
            }
    areas.emplace_back(true, LeftDown.get());
    areas.emplace_back(false, Right.get());
    std::string traced;
    for (const auto& [left, area] : areas) {
        // A panel missing from the scene is still sent, as a null pointer, and appears as "none"
        // in the trace. The second option holds a plain SceneObject pointer, so a listener has to
        // read that type and test it.
        EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(left), std::any(area)});
        traced += (traced.empty() ? "" : ", ") + AreaName(area) + (left ? " left" : " right");
    }
    engine::Trace::Line("page", "WeaponDisplayPage: UI_RegBang " + traced);
}

void WeaponDisplayPage::RefreshStoreTips() {
    // A free video takes precedence: all four icons go on and the fund is not asked. Otherwise the
    // video icons go off and the two tips show whether the fund has a reward, with a missing fund
    // counting as no reward.
    if (AdvertisingManager::Instance().IsHaveFreeStoreVideo()) {
        for (auto* o : {&_FreeVideoIcon, &_StoreNewTip, &_GveVideoIcon, &_GveStoreNewTip}) SetActive(*o, true);
        return;
    }
    SetActive(_FreeVideoIcon, false);
    SetActive(_GveVideoIcon, false);
    Package::PackageMonetaryFund* fund = Fund_WeaponDisplayPage();
    const bool reward = fund && fund->CanGetReward();
    SetActive(_StoreNewTip, reward);
    SetActive(_GveStoreNewTip, reward);
}

void WeaponDisplayPage::RefreshMissionRed() {
    // The red mark is found by position, as the second child of the button, so reordering those
    // children would toggle the wrong object. With fewer than two children nothing happens.
    if (_MissBtn && _MissBtn->transform().childCount() > 1)
        _MissBtn->transform().GetChild(1)->gameObject()->SetActive(SystemTaskManager::Instance().HasDailyTaskToClaim());
}

// Picks at most one thing to show on entry, in this order: the sign-in after the first win,
// silence after the free-weapon win, silence after a push offer, and only then the welfare advert.
void WeaponDisplayPage::FirstWinOrAdvert() {
    auto& stages = StageManager::Instance();
    auto& push = PushgitManager::Instance();
    // Before the server date is known the sign-in can not be judged: the next entry tries again.
    if (engine::Settings::GetInt(kFirstWinKey, 0) == 0 && stages.IsStageLevelWin(kSignInStage) &&
        push._dateTime != 0) {
        PopQiandao();
        engine::Trace::Line("page", std::string("WeaponDisplayPage: first return after ") +
                                        std::to_string(kSignInStage) + ", sign-in " +
                                        (IsQianDao ? "due" : "not due"));
        if (IsQianDao) PageManager::Instance().PopPage("Sign7PopPage", std::nullopt);
        // Saved whether or not the sign-in was due, so this branch runs once and later entries go
        // on to the checks below.
        engine::Settings::SetInt(kFirstWinKey, kFirstWinDone);
        return;
    }
    const auto& last = StageEndService::Instance().currentStageState;
    // Nothing here writes this key, so the branch applies as long as it reads 0 and the last
    // recorded stage is a win of kFreeWeaponStage.
    if (engine::Settings::GetInt("FirseWin100110", 0) == 0 && last && last->stageID == kFreeWeaponStage &&
        last->isWin == 1) {
        engine::Trace::Line("page", "WeaponDisplayPage: stage 100110 just won, no welfare advert");
        return;
    }
    if (push.ISpush) {
        engine::Trace::Line("page", "WeaponDisplayPage: a push offer was shown, no welfare advert");
        return;
    }
    auto& adverts = AdvertisingManager::Instance();
    engine::Trace::Line("page", std::string("WeaponDisplayPage: welfare advert, stage won ") +
                                    (adverts.PassTask ? "yes" : "no"));
    adverts.WelfareAdvertising();
    // Cleared after the call, so WelfareAdvertising can still see the win, and one win does not
    // count again on the next visit.
    adverts.PassTask = false;
}

void WeaponDisplayPage::PopQiandao() {
    // The check may return no value, and IsQianDao then keeps what it had.
    const std::string record = Activity::ActivityManager::Instance().GetActivityPMS(Activity::E_Activity::DailySign);
    // Whole dates: a record later than today (a changed clock) is never due.
    if (const auto due = SignDate::IsDueToday(record)) IsQianDao = *due;
}

void WeaponDisplayPage::RefreshLevelUpBadges() {
    // One count drives both sets of badges. At 0 they are hidden and the method returns with the
    // old number still in the texts, which is why TraceBadges reads the number only while the
    // badge is active.
    const int n = WeaponPartUpgradeManager::Instance().IsHaveLevelUp();
    SetActive(HaveLeveup.get(), n >= 1);
    SetActive(GVEHaveLeveup.get(), n >= 1);
    SetActive(WeaponRed.get(), n >= 1);
    SetActive(GVEWeaponRed.get(), n >= 1);
    if (n < 1) return;
    SetText(WeaponImageText, std::to_string(n));
    SetText(GVEWeaponImageText, std::to_string(n));
}

void WeaponDisplayPage::RefreshFreeWeaponRed() {
    SetActive(FreeWeaponRed, StageManager::Instance().IsStageLevelWin(kFreeWeaponStage));
}

void WeaponDisplayPage::RefreshDiscountBadges() {
    // Without an offer both icons go off and the texts keep their old value unseen.
    const auto& most = WeaponManager::Instance().WeaponOffMost;
    SetActive(DisIcon, most.has_value());
    SetActive(GVEDisIcon, most.has_value());
    if (!most) return;
    // PriceOff is a fraction, so 0.25 becomes 25 and the badge reads "25%".
    const std::string text = engine::Format::General(most->PriceOff() * 100) + "%";
    SetText(DisText, text);
    SetText(GVEDisText, text);
}

void WeaponDisplayPage::RefreshFundEntry() {
    Package::PackageMonetaryFund* fund = Fund_WeaponDisplayPage();
    // Without the fund package both objects stay as the scene or an earlier refresh left them.
    if (!fund) return;
    SetActive(FundIcon, fund->CanShowIcon());
    SetActive(FundNewTips, fund->CanGetReward());
}

// Reports what the widgets hold, not what the managers say, so the trace shows the result of the
// refreshes. A missing widget reads as "off", and the upgrade count reads as "0" unless its badge
// is active.
void WeaponDisplayPage::TraceBadges() const {
    auto shown = [](const engine::SceneObject* o) { return o && o->activeSelf() ? "on" : "off"; };
    auto of = [](const engine::Behaviour* b) { return b ? b->gameObject() : nullptr; };
    const std::string count = WeaponRed && WeaponRed->gameObject()->activeSelf() && WeaponImageText
                                  ? WeaponImageText->text()
                                  : "0";
    engine::Trace::Line(
        "page", std::string("WeaponDisplayPage: badges finished upgrades ") + count + ", part " +
                    shown(of(WeaponRed2.get())) + ", missions " +
                    shown(_MissBtn && _MissBtn->transform().childCount() > 1
                              ? _MissBtn->transform().GetChild(1)->gameObject()
                              : nullptr) +
                    ", free weapon " + shown(FreeWeaponRed.get()) + ", discount " +
                    (DisIcon && DisIcon->activeSelf() && DisText ? DisText->text() : "off") + ", store tip " +
                    shown(_StoreNewTip.get()) + ", fund " + shown(FundIcon.get()) + ", pig " + shown(GoPig.get()));
}

void WeaponDisplayPage::RefreshPartRed() {
    if (!weapondata) return;
    // Called from RrefreshWaponForDisplay only, so this badge is not updated while the weapon is
    // still missing from the device.
    SetActive(WeaponRed2.get(), StorageManager::Instance().WeaponShowRedNum(weapondata->props.weapon_id) > 0);
}

// Raises the top bar notice when no unfinished part can be paid for, at least one part is
// unfinished and the newest chapter is not past 1. Take levels 5, 5, 3, 5, 5 in chapter 1:
// finished is 4, and the third part's price decides. If it is affordable the notice is hidden at
// once, otherwise it is shown.
void WeaponDisplayPage::RefreshPartUpgradeNotice() {
    TopMenu* top = PageManager::Instance().topMenu.get();
    if (!weapondata || !top) return;
    int finished = 0;
    // The part types are the enum values 1 to 5. The test for five finished parts below depends on
    // this range, so the two must change together.
    for (int type = 1; type <= 5; ++type) {
        const auto part = static_cast<E_PartType>(type);
        if (weapondata->GetPartLevel(part) >= kTopPartLevel) {
            ++finished;
            continue;
        }
        const auto price = weapondata->GetPartUpdatedPrice(weapondata->GetCurrentPartId(part));
        // A part with no price counts neither as affordable nor as finished, so it cannot hide the
        // notice by itself.
        if (price && StoreManager::IsMoneyEnoughToPurchase(*price)) {
            top->HideMoneyNotEnough();
            return;
        }
    }
    if (finished == 5 || StageManager::Instance().GetNewestChapterUnLocked() > 1) {
        top->HideMoneyNotEnough();
        return;
    }
    top->ShowMoneyNotEnough(Wexlo::Localization::GetText("Equip048"));
    engine::Trace::Line("page", "WeaponDisplayPage: top bar notice \"" + Wexlo::Localization::GetText("Equip048") + "\"");
}

void WeaponDisplayPage::RefreshPiggyBank() {
    // The amount is written whatever the state is, so the text is already right when
    // ChangeGoldBigState makes it visible.
    SetText(BigMoneyText, std::to_string(ATMManager::Instance().GetAtmValue()));
    ChangeGoldBigState(static_cast<int>(pigview::PigState()));
}

// Maps one state to the whole money box group. None hides everything, and any other state shows
// GoPig and picks the picture by level.
void WeaponDisplayPage::ChangeGoldBigState(int state) {
    if (state == static_cast<int>(E_AtmState::None)) {
        SetActive(GoPig, false);
        SetActive(BigTime.get(), false);
        for (auto* level : {&BigLevel1, &BigLevel2, &BigLevel3}) SetActive(level->get(), false);
        SetActive(BigMoneyText.get(), false);
        SetActive(ImagerValue.get(), false);
        SetActive(BtnMoneyBox.get(), false);
        return;
    }
    SetActive(GoPig, true);
    const auto& pms = ATMManager::Instance().pms;
    const std::shared_ptr<engine::Sprite>* sprites[] = {&LevelPigS1, &LevelPigS2, &LevelPigS3, &LevelPigS4,
                                                        &LevelPigS5};
    // Levels 1 to 5 map to entries 0 to 4, so level 3 shows LevelPigS3. Missing data gives level
    // 0, which fails the range test and leaves the current picture in place.
    const int level = pms ? pms->Level() : 0;
    if (ImgMoneybox && level >= 1 && level <= 5) ImgMoneybox->setSprite(*sprites[level - 1]);
    // The last chance (and any unknown state) keeps the labels as the countdown left them.
    if (state < static_cast<int>(E_AtmState::Unlock) || state > static_cast<int>(E_AtmState::Full)) return;
    // The countdown is visible in the Full state only, beside BigLevel3. The range test above
    // relies on Unlock, Half and Full being ordered values of the enum, as it compares them as
    // integers.
    SetActive(BigTime.get(), state == static_cast<int>(E_AtmState::Full));
    SetActive(BigLevel1.get(), state == static_cast<int>(E_AtmState::Unlock));
    SetActive(BigLevel2.get(), state == static_cast<int>(E_AtmState::Half));
    SetActive(BigLevel3.get(), state == static_cast<int>(E_AtmState::Full));
    SetActive(BigMoneyText.get(), true);
    SetActive(ImagerValue.get(), true);
    SetActive(BtnMoneyBox.get(), true);
}

engine::Routine WeaponDisplayPage::MoneyBoxPulse() {
    // Colour and scale go back to their resting values first, so a pulse started in the middle of
    // another one does not take a half-grown box as its base.
    if (ImgMoneybox) ImgMoneybox->setColor(kWhite_WeaponDisplayPage);
    if (BtnMoneyBox) BtnMoneyBox->transform().setLocalScale({1, 1, 1});
    co_await engine::WaitSeconds(3);
    // The references are tested again after the wait, since the objects may have gone in those
    // three seconds. Two yoyo loops of one second take the scale from 1 to 1.2 and back to 1.
    if (BtnMoneyBox)
        engine::Tweens::Scale(BtnMoneyBox->transform(), 1.2f, 1)->SetLoops(2, engine::LoopType::Yoyo);
    if (ImgMoneybox)
        engine::Tweens::Color(ImgMoneybox.get(), ScaleColor, 1)->SetLoops(2, engine::LoopType::Yoyo);
    // Runs as soon as the tweens have been started, not when they end.
    ChangeGoldBigState(static_cast<int>(pigview::PigState()));
}

void WeaponDisplayPage::StartMoneyBoxPulse() {
    StartCoroutine(MoneyBoxPulse());
}

// --- bus handlers ---

MaybeOptions WeaponDisplayPage::OnUpgradeTimeComplete(bool, const MaybeOptions&) {
    RefreshLevelUpBadges();
    return std::nullopt;
}

MaybeOptions WeaponDisplayPage::OnAtmCountDown(bool, const MaybeOptions& options) {
    // A message without a readable number of seconds changes nothing.
    const auto seconds = pigview::SecondsOption(options);
    if (!seconds) return std::nullopt;
    SetText(BigTime, TimeUtil::GetRefreshTime(*seconds));
    // At zero the whole pig goes away, without waiting for a state change from the manager.
    if (*seconds <= 0) SetActive(GoPig, false);
    return std::nullopt;
}

MaybeOptions WeaponDisplayPage::OnAtmRefresh(bool, const MaybeOptions&) {
    // The message serves only as a signal: the state is read afresh and the payload is ignored.
    ChangeGoldBigState(static_cast<int>(pigview::PigState()));
    return std::nullopt;
}

// --- downloads ---

void WeaponDisplayPage::Update() {
    if (!weapondata) return;
    // Polled on every update. With no downloader there is nothing to report, and the widgets stay
    // as the handlers left them.
    auto downloader = weapondata->GetWeaponMultiDownloader();
    if (!downloader) return;
    if (weaponDownSlider) weaponDownSlider->setValue(downloader->TotalProgress);
    if (!weaponDownText) return;
    // Nothing has arrived yet, so the text stays hidden instead of showing an empty progress.
    if (downloader->currentSize == 0) {
        weaponDownText->gameObject()->SetActive(false);
        return;
    }
    // NetFail hides this text, and without the test the next update would bring it back beside the
    // network warning.
    weaponDownText->gameObject()->SetActive(!(NetworkAnomaly && NetworkAnomaly->activeSelf()));
    weaponDownText->setText(WeaponDownloadOffer::Progress(downloader->currentSize, downloader->totalSize));
}

// The event carries a name, and the panel is rebuilt only when it matches the prefab of the weapon
// on show. The viewer is switched on in either case.
void WeaponDisplayPage::AddlistenWeaponDownComplete(const std::string& name) {
    SetActive(weaponDownText.get(), true);
    if (weapondata && weapondata->weaponInfo && name == weapondata->weaponInfo->prefab_name)
        RrefreshWaponForDisplay();
    ShowViewer(true);
}

// Swaps the progress widgets for the warning. NetNormal is the exact reverse, so a widget added to
// one has to be added to the other.
void WeaponDisplayPage::NetFail(const std::string&) {
    SetActive(NetworkAnomaly, true);
    SetActive(weaponDownSlider.get(), false);
    SetActive(weaponDownText.get(), false);
}

void WeaponDisplayPage::NetNormal(const std::string&) {
    SetActive(NetworkAnomaly, false);
    SetActive(weaponDownSlider.get(), true);
    SetActive(weaponDownText.get(), true);
}

// Needs a non-null weapondata, which RefreshData has checked. Each registration here has its
// counterpart in RemoveDownloadHandlers; one missing there would leave the weapon calling a
// destroyed page.
void WeaponDisplayPage::RegisterDownloadHandlers() {
    weapondata->RegistrationDownLoadComplete(
        engine::Handler::Of(this, &WeaponDisplayPage::AddlistenWeaponDownComplete));
    weapondata->RegistrationDownLoad(
        engine::Handler::Of(this, &WeaponDisplayPage::AddlistenWeaponDownLoading));
    weapondata->RegistrationDownloadNetFail(engine::Handler::Of(this, &WeaponDisplayPage::NetFail));
    weapondata->RegistrationDownloadNetNormal(engine::Handler::Of(this, &WeaponDisplayPage::NetNormal));
}

// Also runs for a weapon that never got these handlers, such as one already installed or one still
// on offer, so removing an absent handler has to be harmless.
void WeaponDisplayPage::RemoveDownloadHandlers() {
    weapondata->UnRegistrationDownLoadComplete(
        engine::Handler::Of(this, &WeaponDisplayPage::AddlistenWeaponDownComplete));
    weapondata->UnRegistrationDownLoad(
        engine::Handler::Of(this, &WeaponDisplayPage::AddlistenWeaponDownLoading));
    weapondata->UnRegistrationDownloadNetFail(engine::Handler::Of(this, &WeaponDisplayPage::NetFail));
    weapondata->UnRegistrationDownloadNetNormal(engine::Handler::Of(this, &WeaponDisplayPage::NetNormal));
}

// --- helpers ---

void WeaponDisplayPage::SetButtonsEnabled(bool on) {
    if (TaskBtn) TaskBtn->setEnabled(on);
    if (RewardTaskBtn) RewardTaskBtn->setEnabled(on);
    if (RewardBtn) RewardBtn->setEnabled(on);
}

void WeaponDisplayPage::ShowViewer(bool on) {
    if (PlayerWeaponShow) PlayerWeaponShow->gameObject()->SetActive(on);
}

// These helpers accept missing references, so a scene may leave out optional widgets without a
// test at each call.
void WeaponDisplayPage::SetActive(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// Switches the object that owns the component, not the component's own enabled flag, so everything
// attached to that object goes with it.
void WeaponDisplayPage::SetActive(engine::Behaviour* behaviour, bool on) {
    if (behaviour) behaviour->gameObject()->SetActive(on);
}

void WeaponDisplayPage::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

void WeaponDisplayPage::RestartTween(engine::Text* text) {
    if (!text) return;
    // A text without a TweenAnimation is left as it is.
    if (auto* tween = text->gameObject()->GetComponent<engine::TweenAnimation>()) tween->Restart();
}

// The strings are the field names in the scene data, so they must stay as spelled even if a member
// is renamed.
void WeaponDisplayPage::Serialize(engine::Fields& fields) {
    PageBase::Serialize(fields);
    fields.Ref("PlayerWeaponShow", PlayerWeaponShow);
    fields.Ref("_3Dshow", _3Dshow);
    std::string texture;
    fields.Asset("_3DTexture", texture);
    // The texture is stored as a path and loaded only when reading. An empty path leaves
    // _3DTexture alone, while a failed load is logged and the page goes on without a texture.
    if (fields.reading() && !texture.empty()) {
        _3DTexture = engine::Resources::Load<engine::Texture>(texture);
        if (!_3DTexture) engine::Log::Error("WeaponDisplayPage: no texture " + texture);
    }
    fields.Field("_Rotate", _Rotate);
    fields.Field("_Postation", _Postation);
    fields.RefList("_weaponpro", _weaponpro);
    fields.RefList("_rotate", _rotate);
    fields.Ref("_Name", _Name);
    fields.Ref("_MissBtn", _MissBtn);
    fields.Ref("WeaponRed2", WeaponRed2);
    fields.Ref("TaskBtn", TaskBtn);
    fields.Ref("RewardTaskBtn", RewardTaskBtn);
    fields.Ref("RewardBtn", RewardBtn);
    fields.Ref("weaponDown", weaponDown);
    fields.Ref("weaponDownSlider", weaponDownSlider);
    fields.Ref("weaponDownText", weaponDownText);
    fields.Ref("NetworkAnomaly", NetworkAnomaly);
    fields.RefList("_Bolt", _Bolt);
    fields.Field("_BoltColor", _BoltColor);
    fields.Ref("ShotGun", ShotGun);
    fields.Ref("Snipe", Snipe);
    fields.Ref("DuDanTouText", DuDanTouText);
    fields.Ref("LuDanText", LuDanText);
    fields.Ref("LuDan", LuDan);
    fields.Ref("DuDanTou", DuDanTou);
    fields.Ref("Hint", Hint);
    fields.Ref("DownBtnParent", DownBtnParent);
    fields.Ref("RewardDownBtnParent", RewardDownBtnParent);
    fields.Ref("EnterDownloadBtn", EnterDownloadBtn);
    fields.Ref("EnterDownloadText", EnterDownloadText);
    fields.Ref("WeaponRightInfo", WeaponRightInfo);
    // These three feed StartRotate: the angle of one turn, the seconds it takes and the pause
    // before the next element.
    fields.Field("angles", angles);
    fields.Field("time", time);
    fields.Field("WaiteTime", WaiteTime);
    fields.Ref("WeaponRed", WeaponRed);
    fields.Ref("GVEWeaponRed", GVEWeaponRed);
    fields.Ref("WeaponImageText", WeaponImageText);
    fields.Ref("GVEWeaponImageText", GVEWeaponImageText);
    fields.Ref("HaveLeveup", HaveLeveup);
    fields.Ref("GVEHaveLeveup", GVEHaveLeveup);
    fields.Ref("FreeWeaponRed", FreeWeaponRed);
    fields.Ref("BigLevel1", BigLevel1);
    fields.Ref("BigLevel2", BigLevel2);
    fields.Ref("BigLevel3", BigLevel3);
    fields.Ref("BigMoneyText", BigMoneyText);
    fields.Ref("BigTime", BigTime);
    fields.Ref("ImagerValue", ImagerValue);
    armory::SpriteField(fields, "LevelPigS1", LevelPigS1);
    armory::SpriteField(fields, "LevelPigS2", LevelPigS2);
    armory::SpriteField(fields, "LevelPigS3", LevelPigS3);
    armory::SpriteField(fields, "LevelPigS4", LevelPigS4);
    armory::SpriteField(fields, "LevelPigS5", LevelPigS5);
    fields.Ref("BtnMoneyBox", BtnMoneyBox);
    fields.Ref("ImgMoneybox", ImgMoneybox);
    fields.Ref("GoPig", GoPig);
    fields.Ref("DisIcon", DisIcon);
    fields.Ref("DisText", DisText);
    fields.Ref("GVEDisIcon", GVEDisIcon);
    fields.Ref("GVEDisText", GVEDisText);
    fields.Field("ScaleColor", ScaleColor);
    fields.Ref("RightInfo", RightInfo);
    fields.Ref("Right", Right);
    fields.Ref("FundIcon", FundIcon);
    fields.Ref("FundNewTips", FundNewTips);
    fields.Ref("LeftDown", LeftDown);
    fields.Ref("_FreeVideoIcon", _FreeVideoIcon);
    fields.Ref("_StoreNewTip", _StoreNewTip);
    fields.Ref("_GveVideoIcon", _GveVideoIcon);
    fields.Ref("_GveStoreNewTip", _GveStoreNewTip);
}
