#include "lobby/WeaponDisplayPage.h"

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponDownloadOffer.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "common/TimeUtil.h"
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
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "platform/AdvertisingManager.h"
#include "progression/SystemTaskManager.h"
#include "progression/UserRoleManager.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialPhase.h"
#include "resources/DownloadMgr.h"
#include "services/StageEndService.h"
#include "store/ATMManager.h"
#include "store/PackageManager.h"
#include "store/PackageMonetaryFund.h"
#include "store/PushgitManager.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"
#include "ui/popups/SimplePopPage.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<WeaponDisplayPage>("WeaponDisplayPage");

const engine::Color kWhite{1, 1, 1, 1};

// The special backdrop belongs to these two weapons only.
bool HasSpecialBackdrop(int id) {
    return id == 103522 || id == 102522;
}
}  // namespace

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
}

// --- page life ---

void WeaponDisplayPage::Init(const MaybeOptions& options) {
    HudManager::Instance().HideWaitViewDelay(0.5f);
    // placeholder: the notch-adjusted areas come with the hub's notices.
    RefreshData();
    RefreshWeaponInfo();
    RefreshUI();
    PushgitManager::Instance().TreasurePackback();
    const int phase = GlobalMiscData::TutorialPhase();
    // The map's own lessons (phases 9 and 10) wait for the map.
    if (phase != static_cast<int>(TutorialPhase::TutorialBlackListMode) &&
        phase != static_cast<int>(TutorialPhase::TutorialReMode))
        TutorialManager::CreateAfterRefresh();
    // placeholder: the store tips come with the hub's notices.
    if (_MissBtn && _MissBtn->transform().childCount() > 1)
        _MissBtn->transform().GetChild(1)->gameObject()->SetActive(SystemTaskManager::Instance().HasDailyTaskToClaim());
    PageBase::Init(options);
    FirstWinOrAdvert();
    AdvertisingManager::Instance().ExcuteInsertAdvertisement();
    // placeholder: the finished-upgrade counters and the free-weapon mark come with the hub's notices.
    auto& role = UserRoleManager::Instance().userRoleInfo;
    CurrentWeaponData = role ? role->GetPlayerCurrentWeapon() : nullptr;
    if (CurrentWeaponData && CurrentWeaponData->weaponInfo) {
        RefreshBolt();
        const bool shotgun = CurrentWeaponData->weaponInfo->type == static_cast<int>(WeaponType::Shotgun);
        SetActive(ShotGun, shotgun);
        SetActive(Snipe, !shotgun);
        if (shotgun) {
            const bool bomb = CurrentWeaponData->_BulletType() == static_cast<int>(BulletType::Bomb);
            if (LuDan) LuDan->setIsOn(bomb);
            if (DuDanTou) DuDanTou->setIsOn(!bomb);
        }
    }
    // placeholder: the discount badges and the fund entry come with the hub's notices.
    auto& stages = StageManager::Instance();
    const bool extended = stages.GetNewestChapterUnLocked() >= 2 && stages.ReturnChapterIsDownload();
    SetActive(RewardDownBtnParent, extended);
    SetActive(DownBtnParent, !extended);
    if (!weapondata) {
        SetActive(weaponDown, false);
        SetActive(WeaponRightInfo, false);
    } else {
        SetActive(WeaponRightInfo, true);
    }
}

void WeaponDisplayPage::FirstWinOrAdvert() {
    auto& stages = StageManager::Instance();
    if (engine::Settings::GetInt("FirseWin100103", 0) == 0 && stages.IsStageLevelWin(100103) &&
        PushgitManager::Instance()._dateTime != 0) {
        // placeholder: the daily sign-in due after this first win comes with the hub's notices.
        engine::Settings::SetInt("FirseWin100103", 10);
        return;
    }
    const auto& last = StageEndService::Instance().currentStageState;
    if (engine::Settings::GetInt("FirseWin100110", 0) == 0 && last && last->stageID == 100110 && last->isWin == 1)
        return;
    if (PushgitManager::Instance().ISpush) return;
    auto& adverts = AdvertisingManager::Instance();
    adverts.WelfareAdvertising();
    adverts.PassTask = false;
}

void WeaponDisplayPage::OnExit() {
    PageBase::OnExit();
    if (TopMenu* top = PageManager::Instance().topMenu.get()) top->HideMoneyNotEnough();
}

void WeaponDisplayPage::OnPageDestroy() {
    if (weapondata) RemoveDownloadHandlers();
    PageBase::OnPageDestroy();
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
    if (PlayerWeaponShow) PlayerWeaponShow->Deletemodel();
    const int id = weapondata->props.weapon_id;
    const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(id);
    const int place = goods ? goods->order - 1 : -1;
    PageManager::Instance().GoPage("Weaponpartinfopage", Options{std::any(2), std::any(id), std::any(place)});
}

void WeaponDisplayPage::GoContractLobbyPage() {
    const bool online = engine::Device::InternetReachability() != engine::NetworkReachability::NotReachable;
    if (online && TimeUtil::IsSync) {
        PageManager::Instance().GoPage("ContractLobbyPage", std::nullopt);
        return;
    }
    SimplePopPage::Options o;
    o.style = SimplePopPage::Style::OneBtn;
    o.content = Wexlo::Localization::GetText("warn002");
    o.tipLBtn = Wexlo::Localization::GetText("bank15");
    o.actionLBtn = [] {};
    HudManager::Instance().PopSimplePopView(o);
}

void WeaponDisplayPage::PopFundPage() {
    auto* fund = Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(
        Package::E_Package::MonetaryFund);
    if (fund) fund->PopPackagePage();
}

void WeaponDisplayPage::GoldBigBtnOnClick() {
    const PlayerModuleStatus* bank = UserRoleManager::Instance().GetPlayerModuleStatus(PiggyBankRecord);
    const int state = bank ? bank->int3 : 0;
    PageManager::Instance().PopPage("GoldPigPopPage",
                                    Options{std::any(static_cast<E_AtmState>(state)), std::any(state)});
}

void WeaponDisplayPage::EnterDownloedBtnClick() {
    isEnterDownload = true;
    if (EnterDownloadBtn) EnterDownloadBtn->gameObject()->SetActive(false);
    RefreshData();
}

void WeaponDisplayPage::ChangeBulletcClick() {
    const bool explosive = !(LuDan && LuDan->isOn());
    if (LuDan) LuDan->setIsOn(explosive);
    if (DuDanTou) DuDanTou->setIsOn(!explosive);
    if (CurrentWeaponData)
        CurrentWeaponData->_BulletType(static_cast<int>(explosive ? BulletType::Bomb : BulletType::Warhead));
    SetActive(LuDanText.get(), explosive);
    SetActive(DuDanTouText.get(), !explosive);
    RestartTween(LuDanText.get());
    RestartTween(DuDanTouText.get());
}

// --- the weapon panel ---

void WeaponDisplayPage::RefreshData() {
    if (weapondata) RemoveDownloadHandlers();
    weapondata.reset();
    if (auto& role = UserRoleManager::Instance().userRoleInfo)
        weapondata = StorageManager::Instance().GetWeaponData(role->srvData.primary);

    const std::string prefab =
        weapondata && weapondata->weaponInfo ? weapondata->weaponInfo->prefab_name : "";
    const auto& queue = FrameWork::HotUpdate::DownloadMgr::Instance().TestDownloadQueue;
    const bool queued = weapondata && !queue.empty() && queue.front() && queue.front()->AssetName() == prefab;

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
    if (weapondata->IsWeaponDownloaded()) {
        RrefreshWaponForDisplay();
        return;
    }
    SetActive(weaponDown, true);
    if (!weapondata->IsDownloading()) weapondata->StartWeaponDown();
    SetActive(weaponDownText.get(), true);
    RegisterDownloadHandlers();
}

void WeaponDisplayPage::RrefreshWaponForDisplay() {
    if (TaskBtn) TaskBtn->setInteractable(true);
    if (RewardTaskBtn) RewardTaskBtn->setEnabled(true);
    if (RewardBtn) RewardBtn->setEnabled(true);
    SetActive(weaponDown, false);
    if (weapondata) {
        const int id = weapondata->props.weapon_id;
        ShowWeapon(id);
        int rows = 0;
        for (auto& row : _weaponpro) {
            if (!row) continue;
            row->init(id, weapondata);
            ++rows;
        }
        // placeholder: the part red mark (WeaponRed2) comes with the hub's notices.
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
    _RecordID = id;
    if (!PlayerWeaponShow) return;
    if (PlayerWeaponShow->_weaponParent) PlayerWeaponShow->_weaponParent->SetActive(true);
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
                if (auto* animator = first->GetComponentInChildren<engine::Animator>(true))
                    animator->CrossFadeInFixedTime("WeaponPartShow", 0);
            }
            const engine::Vector3 p = self->_Postation, r = self->_Rotate;
            viewer->RefeshWeaponModel(p.x, p.y, p.z, r.x, r.y, r.z);
        },
        0);
}

void WeaponDisplayPage::StartRotate() {
    if (_rotate.empty()) return;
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
            target->transform().setEulerAngles({0, 0, 0});
            engine::Tweens::Delay(self->WaiteTime)->SetTarget(self.get())->OnComplete([self] {
                if (!self) return;
                self->a = self->a + 1 >= static_cast<int>(self->_rotate.size()) ? 0 : self->a + 1;
                self->StartRotate();
            });
        });
}

void WeaponDisplayPage::RefreshUI() {
    if (weapondata) SetButtonsEnabled(weapondata->IsWeaponDownloaded());
    SetActive(DuDanTouText.get(), false);
    SetActive(LuDanText.get(), false);
    // placeholder: the top bar's part upgrade notice and the piggy bank come with the hub's notices.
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
    const bool bolt = info->isbolt == 1;
    for (size_t i = 0; i < _Bolt.size(); ++i) {
        if (!_Bolt[i]) continue;
        const bool first = i == 0;
        _Bolt[i]->setColor(first == bolt ? kWhite : _BoltColor);
    }
    if (CurrentWeaponData->type == static_cast<int>(WeaponType::Shotgun)) {
        SetActive(ShotGun, true);
        SetActive(Snipe, false);
    }
}

// --- downloads ---

void WeaponDisplayPage::Update() {
    if (!weapondata) return;
    auto downloader = weapondata->GetWeaponMultiDownloader();
    if (!downloader) return;
    if (weaponDownSlider) weaponDownSlider->setValue(downloader->TotalProgress);
    if (!weaponDownText) return;
    if (downloader->currentSize == 0) {
        weaponDownText->gameObject()->SetActive(false);
        return;
    }
    weaponDownText->gameObject()->SetActive(!(NetworkAnomaly && NetworkAnomaly->activeSelf()));
    weaponDownText->setText(WeaponDownloadOffer::Progress(downloader->currentSize, downloader->totalSize));
}

void WeaponDisplayPage::AddlistenWeaponDownComplete(const std::string& name) {
    SetActive(weaponDownText.get(), true);
    if (weapondata && weapondata->weaponInfo && name == weapondata->weaponInfo->prefab_name)
        RrefreshWaponForDisplay();
    ShowViewer(true);
}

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

void WeaponDisplayPage::RegisterDownloadHandlers() {
    weapondata->RegistrationDownLoadComplete(
        engine::Handler::Of(this, &WeaponDisplayPage::AddlistenWeaponDownComplete));
    weapondata->RegistrationDownLoad(
        engine::Handler::Of(this, &WeaponDisplayPage::AddlistenWeaponDownLoading));
    weapondata->RegistrationDownloadNetFail(engine::Handler::Of(this, &WeaponDisplayPage::NetFail));
    weapondata->RegistrationDownloadNetNormal(engine::Handler::Of(this, &WeaponDisplayPage::NetNormal));
}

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

void WeaponDisplayPage::SetActive(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void WeaponDisplayPage::SetActive(engine::Behaviour* behaviour, bool on) {
    if (behaviour) behaviour->gameObject()->SetActive(on);
}

void WeaponDisplayPage::RestartTween(engine::Text* text) {
    if (!text) return;
    if (auto* tween = text->gameObject()->GetComponent<engine::TweenAnimation>()) tween->Restart();
}

void WeaponDisplayPage::Serialize(engine::Fields& fields) {
    PageBase::Serialize(fields);
    fields.Ref("PlayerWeaponShow", PlayerWeaponShow);
    fields.Ref("_3Dshow", _3Dshow);
    std::string texture;
    fields.Asset("_3DTexture", texture);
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
    fields.Field("angles", angles);
    fields.Field("time", time);
    fields.Field("WaiteTime", WaiteTime);
}
