/*
 * Runs the armory page: it builds the weapon shelf, selects a weapon, shows its model or download,
 * and sells, equips or opens its parts. Selection travels over the event bus. A tab sends the
 * button event, the page's own handler receives it and calls SelectWeapon, which picks the model
 * path and then redraws the attributes and the status panel. flushequip decides between locked,
 * owned and for sale, and leaves behind the row ids that equipping and the part buttons use later.
 * The bus handlers work only between OnEnable and OnDisable, so selection needs an enabled page.
 */
#include "armory/WeaponSystemPage.h"

#include <algorithm>
#include <cmath>

#include "armory/StorageManager.h"
#include "armory/WeaponManager.h"
#include "armory/WeaponPartUpgradeManager.h"
#include "armory/WeaponPosType.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/ProgressRecords.h"
#include "data/records/StageRecords.h"
#include "data/records/StoreRecords.h"
#include "armory/WeaponDownloadOffer.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/animation/Tweens.h"
#include "engine/core/Delegate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Templates.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Input.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "resources/DownloadMgr.h"
#include "resources/ResUtil.h"
#include "store/Currency.h"
#include "store/PushgitManager.h"
#include "store/StoreManager.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"
#include "ui/popups/SimplePopPage.h"
#include "ui/widgets/TopMenu.h"

namespace {
const bool registered_WeaponSystemPage =
    engine::ComponentRegistry::Register<WeaponSystemPage>("WeaponSystemPage");

constexpr int kTutorialUpgradeWeaponPart = 4;  // the part-upgrade tutorial phase
constexpr int kTaskUnlock = 3;                 // goods unlocked by a task hide the weapon's name
const std::string kPage_WeaponSystemPage = "WeaponSystemPage";

const Wexlo::WeaponInfo* InfoOf_WeaponSystemPage(int id) {
    return Wexlo::DAO<Wexlo::WeaponInfo>::GetById(id);
}
const Wexlo::PurchaseItem* GoodsOf_WeaponSystemPage(int id) {
    return Wexlo::DAO<Wexlo::PurchaseItem>::GetById(id);
}
std::string NameOf_WeaponSystemPage(const Wexlo::WeaponInfo* info) {
    return info ? Wexlo::Localization::GetText(info->name) : std::string();
}
int PrimaryId() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    // 0 stands for no primary weapon when the role info is not there yet.
    return role ? role->srvData.primary : 0;
}
int TypeOf(const std::shared_ptr<WeaponData>& weapon) {
    return weapon && weapon->weaponInfo ? weapon->weaponInfo->type : 0;
}
// This is the id of the weapon row, not the props.id of the owned record that flushequip stores in
// clicknumber. Callers treat 0 as no weapon, which covers both a null record and one without a
// row.
int WeaponIdOf(const std::shared_ptr<WeaponData>& weapon) {
    return weapon && weapon->weaponInfo ? weapon->weaponInfo->id : 0;
}

// A value of the opening options; a wrong kind is a programming error.
template <class T>
T OptionAs(const Options& options, size_t index) {
    // any_cast matches the exact type, so a WeaponType stored in an option does not read as an
    // int, and at() throws when the index is beyond the options. Callers check the option count
    // first.
    const T* value = std::any_cast<T>(&options.at(index));
    Assert::Be(value != nullptr, "[WeaponSystemPage] option {0} has the wrong kind", static_cast<int>(index));
    return *value;
}
// Openers may pass the weapon type as the enum or as a plain int, and the exact match of any_cast
// means both have to be tried.
int TypeOption(const Options& options, size_t index) {
    if (const auto* t = std::any_cast<WeaponType>(&options.at(index))) return static_cast<int>(*t);
    return OptionAs<int>(options, index);
}
const Wexlo::WeaponInfo* InfoOption(const Options& options) {
    const auto* info = OptionAs<const Wexlo::WeaponInfo*>(options, 0);
    Assert::Be(info != nullptr, "[WeaponSystemPage] opened on no weapon");
    return info;
}

// The record a page shows when the player has no primary weapon.
std::shared_ptr<WeaponData> EmptyRecord() {
    auto record = std::make_shared<WeaponData>();
    // Static because the record stores a raw pointer to the row: a local row would be gone before
    // the page compares ids against it.
    static const Wexlo::WeaponInfo empty;
    record->weaponInfo = &empty;
    return record;
}

void Send_WeaponSystemPage(const std::string& name, int id) {
    // The id is boxed as an int, and the handlers here cast to int. Sending another integer type
    // would make them ignore the event.
    EventDispatcher::SendEvent(name, Options{std::any(id)});
}

void RestartTween_WeaponSystemPage(const engine::Ref<engine::SceneObject>& obj) {
    if (!obj) return;
    if (auto* tween = obj->GetComponent<engine::TweenAnimation>()) tween->Restart();
}

// A world move; the object is the tween's target.
engine::TweenPtr MoveTo_WeaponSystemPage(engine::SceneObject* obj, const engine::Vector3& end,
                                         float duration) {
    // The getter and setter hold a raw transform pointer, so the tween is given the object as its
    // target to tie the two together.
    engine::Transform* t = &obj->transform();
    return engine::Tweens::Vector([t] { return t->position(); }, [t](const engine::Vector3& v) { t->setPosition(v); },
                                  end, duration)
        ->SetTarget(obj);
}

// A world move of the height alone.
engine::TweenPtr MoveY(engine::SceneObject* obj, float y, float duration) {
    // x and z are taken at the time of the call, so a sideways move that is still running would be
    // pulled back to them.
    engine::Vector3 end = obj->transform().position();
    end.y = y;
    return MoveTo_WeaponSystemPage(obj, end, duration);
}

int WeaponTypeOfTab(int tab) {
    // The order is that of the tabs: 0 scoped rifles, 1 shotguns, 2 pistols, 3 assault rifles.
    // OpenTab's arrays follow the same order, so a new tab has to be added to both in the same
    // place. The index must lie in 0 to 3.
    static constexpr WeaponType types[] = {WeaponType::Snipe, WeaponType::Shotgun, WeaponType::Pistol,
                                           WeaponType::Rifle};
    return static_cast<int>(types[tab]);
}
}  // namespace

WeaponSystemPage::WeaponSystemPage() {
    // A tab button carries no weapon, so it passes 0, which makes OpenTab choose one itself.
    RegisterMethod("SnipeBtnClick", [this] { SnipeBtnClick(0); });
    RegisterMethod("ShotGunBtnClick", [this] { ShotGunBtnClick(0); });
    RegisterMethod("HandGunBtnClick", [this] { HandGunBtnClick(0); });
    RegisterMethod("ARGunBtnClick", [this] { ARGunBtnClick(0); });
    RegisterMethod("OnLeftPress", [this] { OnLeftPress(); });
    RegisterMethod("OnRightPress", [this] { OnRightPress(); });
    RegisterMethod("OnLeftBtnClick", [this] { OnLeftBtnClick(); });
    RegisterMethod("OnRightBtnClick", [this] { OnRightBtnClick(); });
    RegisterMethod("backbtn", [this] { backbtn(); });
    RegisterMethod("ShopPage", [this] { ShopPage(); });
    RegisterMethod("ShopJewelPage", [this] { ShopJewelPage(); });
    RegisterMethod("ReplaceBtnClicked", [this] { ReplaceBtnClicked(); });
    // The weapon-got pop-up redraws the page by name after it equipped the bought weapon.
    RegisterMethod("RefreshUi", [this] { RefreshUi(); });
    RegisterMethod("OnBuyBtnClick", [this](const std::any& arg) {
        // A button bound without an argument, or with one that is not an int, buys for price type
        // 1, which is gold.
        const int* priceType = std::any_cast<int>(&arg);
        OnBuyBtnClick(priceType ? *priceType : 1);
    });
    RegisterMethod("EnterDownloadBtnClick", [this] { EnterDownloadBtnClick(); });
    RegisterMethod("EnterWeaponModel", [this] { EnterWeaponModel(); });
    RegisterMethod("ExitWeaponmodel", [this] { ExitWeaponmodel(); });
    RegisterMethod("CalcPos", [this] { CalcPos(); });
    RegisterMethod("HideMask", [this] { HideMask(); });
    RegisterMethod("HintBtnClick", [this] { HintBtnClick(); });
    RegisterMethod("ChangeSGBulletClick", [this] { ChangeSGBulletClick(); });
    RegisterMethod("partbtn", [this](const std::any& arg) {
        const int* part = std::any_cast<int>(&arg);
        partbtn(part ? *part : 1);
    });
}

// --- life cycle ---

const std::vector<std::pair<const std::string*, WeaponSystemPage::Handler>>& WeaponSystemPage::PageEvents() {
    // One table serves both OnEnable and OnDisable, so the handlers registered and those removed
    // cannot drift apart. A new bus handler is added here and nowhere else.
    static const std::vector<std::pair<const std::string*, Handler>> events = {
        {&UIEventKeyDef::UI_WeaponSystem_OnWeaponbtnClick, &WeaponSystemPage::OnWeaponbtnClick},
        {&UIEventKeyDef::UI_WeaponPartInfoUpgrade, &WeaponSystemPage::OnWeaponPartInfoUpgrade},
        {&UIEventKeyDef::UI_WeaponSystem_OnWeaponDisIsShow, &WeaponSystemPage::OnWeaponDisIsShow},
        {&UIEventKeyDef::UI_WeaponSystem_RefreshWeaponPro, &WeaponSystemPage::OnRefreshWeaponPro},
        {&UIEventKeyDef::UI_WeaponSystem_BtnsActiveSelf, &WeaponSystemPage::OnBtnsActiveSelf},
        {&UIEventKeyDef::UI_WeaponSystem_ShowBoltType, &WeaponSystemPage::OnShowBoltType},
        {&UIEventKeyDef::UI_WeaponSystem_ShowBoltText, &WeaponSystemPage::OnShowBoltText},
        {&UIEventKeyDef::UI_WeaponSystem_ExitWeaponmodel, &WeaponSystemPage::OnExitWeaponmodel},
    };
    return events;
}

void WeaponSystemPage::OnAwake() {
    PageBase::OnAwake();
    if (playershow) {
        // The viewer keeps this callback for as long as it likes, so it holds a checked reference
        // to the page instead of a bare pointer.
        engine::Ref<WeaponSystemPage> self(this);
        playershow->OnClick = [self](int clickCount) {
            if (self) self->ClickWeaponModel(clickCount);
        };
    }
    // Where the template puts it, should the page be hidden before CalcPos has run.
    if (_WeaponMode) _WeaponModeV3 = _WeaponMode->transform().localPosition();
}

void WeaponSystemPage::OnEnable() {
    for (const auto& [name, handler] : PageEvents()) EventDispatcher::RegEvent(*name, engine::Handler::Of(this, handler));
    // Lets OnWeaponDownComplete act; while the page is disabled a finished download must not bring
    // up a model.
    flag = true;
}

void WeaponSystemPage::OnDisable() {
    // Undoes the registration first and then puts back what the model view moves or hides, without
    // animation, because the page may be hidden while that view is open. The positions come from
    // the two side anchors and from _WeaponModeV3, which OnAwake and CalcPos record.
    for (const auto& [name, handler] : PageEvents())
        EventDispatcher::UnRegEvent(*name, engine::Handler::Of(this, handler));
    flag = false;
    SetActive(Shuanju, false);
    SetActive(Lianju, false);
    // The model view never outlives the page.
    if (leftPanleInfo && leftTransformAnchor)
        leftPanleInfo->transform().setPosition(leftTransformAnchor->transform().position());
    if (rightBtn && rightTransformAnchor) rightBtn->transform().setPosition(rightTransformAnchor->transform().position());
    if (_WeaponMode) _WeaponMode->transform().setLocalPosition(_WeaponModeV3);
    if (EnterModebtn) EnterModebtn->gameObject()->SetActive(true);
    if (auto* button = ModelButton()) button->setInteractable(false);
    IsClick = false;
    if (playershow) playershow->IsRotate = false;
    ResetModelHint();
}

void WeaponSystemPage::OnPageDestroy() {
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_WeaponSystem_OnWeaponbtnClick,
                                engine::Handler::Of(this, &WeaponSystemPage::OnWeaponbtnClick));
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_WeaponPartInfoUpgrade,
                                engine::Handler::Of(this, &WeaponSystemPage::OnWeaponPartInfoUpgrade));
    // The listened record is shared with the storage and can outlive the page, so its handlers to
    // this object have to go before the object does.
    UnlistenDownload();
    PageBase::OnPageDestroy();
}

void WeaponSystemPage::OnShowAnimEnd() {
    PageBase::OnShowAnimEnd();
    // Init switched this button off. The model view moves panels around, so it stays closed until
    // the page's own show animation has ended.
    if (EnterModebtn) EnterModebtn->setInteractable(true);
    EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(true), std::any(leftPanleInfo.get())});
    EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(true), std::any(_WeaponMode.get())});
}

void WeaponSystemPage::OnExit() {
    PageBase::OnExit();
    if (auto& top = PageManager::Instance().topMenu) top->Down();
}

// The order of the steps matters. The shelf is built before the options are read, because a tab
// without a default takes its first cell. The primary weapon is loaded before that too, because
// TabDefault and flushequip read it. The counters and the scroll come last, as they depend on the
// weapon that the options selected.
void WeaponSystemPage::Init(const MaybeOptions& options) {
    // 1. Buttons and the viewer wait for the first model.
    SetActive(BtnsParent, !(weaponDown && weaponDown->activeSelf()));
    if (EnterModebtn) {
        EnterModebtn->setInteractable(false);
        EnterModebtn->gameObject()->SetActive(false);
    }
    SetActive(MiDanText, false);
    SetActive(DuDanTouText, false);
    SetActive(Mask, true);
    if (playershow) {
        playershow->canClick = false;
        playershow->IsRotate = false;
    }
    if (auto* button = ModelButton()) button->setInteractable(false);
    // Opening the page again within half a second would otherwise leave two CalcPos calls pending.
    CancelInvoke("CalcPos");
    Invoke("CalcPos", 0.5f);
    SetActive(leftPanleInfo, true);

    // 2. The base.
    PageBase::Init(options);
    if (Xuetransform && xueenterpos) Xuetransform->transform().setPosition(xueenterpos->transform().position());

    // 3. The shelf, once per page object; the local shop answers before the call returns.
    if (IsFirstEnter) {
        // The cells belong to the page object and survive later openings, so they are built once.
        // The lists are emptied first because BuildLists appends to them.
        IsFirstEnter = false;
        weaponCells.clear();
        SNCellList.clear(), STCellList.clear(), HDCellList.clear(), RFCellList.clear();
        engine::Trace::Line("service", kPage_WeaponSystemPage + ": goods list of the weapon shelf requested");
        StoreManager::Instance().ReqShopGoodsList(1, 1, [this](const auto& goods) { BuildLists(goods); },
                                                  [](int) {});
    }

    // 4. The primary weapon and its promotion.
    const int primary = PrimaryId();
    PlayerMasterWeaponData = StorageManager::Instance().GetWeaponData(primary);
    if (PlayerMasterWeaponData) {
        PushgitManager::Instance().OnEnterWeaponSystemPage(
            PlayerMasterWeaponData->CalcWeaponMaxPower(PlayerMasterWeaponData->weaponInfo));
        ClickWDID = WeaponIdOf(PlayerMasterWeaponData);
    }

    // 5. By option count.
    const size_t count = options ? options->size() : 0;
    // The attribute rows are filled from the primary weapon, and ID 0 then lets OpenTab reach the
    // same weapon through TabDefault, since its type matches the tab. Without a primary weapon the
    // scoped rifle tab opens on the fallback weapon.
    if (count == 0) {
        const int shown = PlayerMasterWeaponData ? WeaponIdOf(PlayerMasterWeaponData) : primary;
        for (auto& row : WeaponPro)
            if (row) row->init(shown, GetCurrentWeaponData(shown));
        if (PlayerMasterWeaponData)
            RefreshWeaponMode(TypeOf(PlayerMasterWeaponData), 0);
        else
            SnipeBtnClick(FallbackWeaponId);
    } else if (count == 1 || count == 4) {
        const Wexlo::WeaponInfo* w = InfoOption(*options);
        // OpenTab already sends the selection events for this id. They are sent again here, so the
        // selection runs twice and whatever is listening ends on this weapon.
        RefreshWeaponMode(w->type, w->id);
        Send_WeaponSystemPage(UIEventKeyDef::UI_WeaponSystem_OnWeaponCellClick, w->id);
        Send_WeaponSystemPage(UIEventKeyDef::UI_WeaponSystem_OnWeaponbtnClick, w->id);
        Send_WeaponSystemPage(UIEventKeyDef::UI_WeaponSystem_OnWeaponDisIsShow, w->id);
        EventDispatcher::SendEvent(UIEventKeyDef::UI_WeaponSystem_RefreshWeaponPro,
                                   Options{std::any(w->id), std::any(GetCurrentWeaponData(w->id))});
        StopCoroutine(mBtnsRoutine);
        mBtnsRoutine = StartCoroutine(BtnsActiveLater());
        // Four options also ask to equip the weapon. That happens when it is unlocked, not already
        // equipped and its model is on the device. ReplaceBtnClicked works on clicknumber, which
        // flushequip set during the selection above, so this cannot move in front of it.
        if (count == 4) {
            bool owned = false;
            for (const auto& [key, weapon] : WeaponManager::Instance().WeaponUnlock())
                owned |= WeaponIdOf(weapon) == w->id;
            auto shown = StorageManager::Instance().GetLocalWeaponData(w->id);
            if (owned && WeaponIdOf(WeaponManager::Instance().WeaponEquiped) != w->id && shown &&
                shown->IsWeaponDownloaded())
                ReplaceBtnClicked();
        }
    } else if (count == 2) {
        // Just the first of the two options, the weapon type, is read; the weapon is the tab's
        // default.
        RefreshWeaponMode(TypeOption(*options, 0), 0);
    } else if (count == 3) {
        // The first option is a shelf order number, the second the tab. With 7 and the shotgun
        // type, the weapon is the first goods row in the table with shop type 1 and order 7,
        // opened on the shotgun tab. The third option is not read.
        ShowWeaponNum = OptionAs<int>(*options, 0);
        const int tab = TypeOption(*options, 1);
        std::vector<int> matching;
        for (const auto* row : Wexlo::DAO<Wexlo::PurchaseItem>::GetAllInfos("PurchaseItem")
                                   .value_or(std::vector<const Wexlo::PurchaseItem*>{}))
            if (row->shop_type == 1 && row->order == ShowWeaponNum) matching.push_back(row->id);
        Assert::Be(!matching.empty(), "[WeaponSystemPage] no weapon goods of order {0}", ShowWeaponNum);
        RefreshWeaponMode(tab, matching.front());
    }

    // 6. and 7. Counters, badges and the scoped-rifle list's scroll.
    RefreshCounters();
    // Sets the ammunition toggles from the selected record, so it has to follow the selection.
    InitWeaponMode();
    RefreshTabDiscounts();
    RefreshTabUpgradeCounters();
    SetActive(HintBtn, FalcrestView && FalcrestView->activeSelf());
    // weaponID was written by OnWeaponDisIsShow while the options were handled. Sent any earlier,
    // this would light the bolt sign of the previous weapon.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_WeaponSystem_ShowBoltType,
                               Options{std::any(InfoOf_WeaponSystemPage(weaponID))});
    RefreshPartButtonCounter();
    // A weapon that is not among the scoped rifles leaves the position at 0, which scrolls that
    // list to its start.
    int position = 0;
    const int current = WeaponIdOf(CurrentWeaponData);
    for (size_t i = 0; i < SNCellList.size(); ++i)
        if (SNCellList[i] && SNCellList[i]->WeaponId == current) {
            position = static_cast<int>(i);
            break;
        }
    Move(position);
}

void WeaponSystemPage::Update() {
    // A second finger pauses both the scrolling and the download display for the frame.
    if (engine::Input::touchCount() > 1) return;
    // A held arrow moves the list by 0.01 of its range per frame, so a full sweep takes about 100
    // frames and its speed follows the frame rate. The clamp keeps the position within 0 to 1.
    if (sc && MoveLeft)
        sc->setHorizontalNormalizedPosition(std::max(0.0f, sc->horizontalNormalizedPosition() - 0.01f));
    if (sc && MoveRight)
        sc->setHorizontalNormalizedPosition(std::min(1.0f, sc->horizontalNormalizedPosition() + 0.01f));
    // The selected weapon's download in megabytes; this replaces the progress notice's percentage.
    const auto downloader = CurrentWeaponData ? CurrentWeaponData->GetWeaponMultiDownloader() : nullptr;
    if (!downloader || downloader->isAllDownloadComplete) return;
    if (weaponDownSlider) weaponDownSlider->setValue(downloader->TotalProgress);
    if (!weaponDownText) return;
    // Before the first bytes arrive there is nothing to count, so the text is hidden instead of
    // showing zero megabytes.
    if (downloader->currentSize == 0) {
        weaponDownText->gameObject()->SetActive(false);
        return;
    }
    // While the network sign is up, OnWeaponNetFail has hidden this text, and it must not come
    // back here on the next frame.
    if (!(NetworkAnomaly && NetworkAnomaly->activeSelf())) weaponDownText->gameObject()->SetActive(true);
    weaponDownText->setText(WeaponDownloadOffer::Progress(downloader->currentSize, downloader->totalSize));
}

// --- tabs and lists ---

void WeaponSystemPage::SnipeBtnClick(int ID) {
    OpenTab(Tab::Snipe, ID);
}
void WeaponSystemPage::ShotGunBtnClick(int ID) {
    OpenTab(Tab::ShotGun, ID);
}
void WeaponSystemPage::HandGunBtnClick(int ID) {
    OpenTab(Tab::HandGun, ID);
}
void WeaponSystemPage::ARGunBtnClick(int ID) {
    OpenTab(Tab::ARGun, ID);
}

// Turns a weapon type into its tab. A type without a tab does nothing, so the tab and the
// selection stay as they are.
void WeaponSystemPage::RefreshWeaponMode(int weaponType, int ID) {
    switch (static_cast<WeaponType>(weaponType)) {
        case WeaponType::Rifle: return ARGunBtnClick(ID);
        case WeaponType::Snipe: return SnipeBtnClick(ID);
        case WeaponType::Shotgun: return ShotGunBtnClick(ID);
        case WeaponType::Pistol: return HandGunBtnClick(ID);
        default: return;
    }
}

std::shared_ptr<WeaponData> WeaponSystemPage::TabDefault(Tab tab) const {
    const int tabType = WeaponTypeOfTab(static_cast<int>(tab));
    // The primary weapon wins on the tab of its own type. The other tabs offer the store's gold
    // weapon for the current chapter. Either way the result may be null, and OpenTab then falls
    // back to the first cell.
    if (PlayerMasterWeaponData && TypeOf(PlayerMasterWeaponData) == tabType) return PlayerMasterWeaponData;
    switch (tab) {
        case Tab::Snipe: return StoreManager::GetCurrentChapterFalcrestGoldWeapon();
        case Tab::ShotGun: return StoreManager::GetCurrentChapterShotGunGoldWeapon();
        case Tab::HandGun: return StoreManager::GetCurrentChapterPistolGoldWeapon();
        case Tab::ARGun: return StoreManager::GetCurrentChapterRifleGoldWeapon();
    }
    return nullptr;
}

void WeaponSystemPage::OpenTab(Tab tab, int ID) {
    // 1. The views, state objects and labels.
    const engine::Ref<engine::SceneObject> views[] = {FalcrestView, ShotgunView, HandGunView, ARGunView};
    // These arrays are indexed by the tab's number, so their order has to match the Tab values and
    // WeaponTypeOfTab.
    const engine::Ref<engine::SceneObject> entered[] = {SnipeEnter, ShotGunEnter, HandGunEnter, ARGunEnter};
    const engine::Ref<engine::SceneObject> notEntered[] = {SnipeNoEnter, ShotGunNoEnter, HandGunNoEnter,
                                                           ARGunNoEnter};
    const engine::Ref<engine::Text> labels[] = {WeaponSRText, WeaponSGText, WeaponHGText, WeaponARText};
    const int self = static_cast<int>(tab);
    for (int i = 0; i < 4; ++i) {
        SetActive(views[i], i == self);
        SetActive(entered[i], i == self);
        SetActive(notEntered[i], i != self);
        if (labels[i]) labels[i]->setColor(i == self ? engine::Color{1, 1, 1, 1} : WeaponColor);
    }
    // The bolt and ammunition hint concerns scoped rifles and shotguns, so the button is hidden on
    // the other two tabs.
    SetActive(HintBtn, tab == Tab::Snipe || tab == Tab::ShotGun);
    if (signs.size() >= 2) {
        SetActive(signs[0], tab != Tab::ShotGun);
        SetActive(signs[1], tab == Tab::ShotGun);
    }

    // 2. The weapon: the one asked for, else the tab's default, else the tab's first cell.
    int id = ID;
    if (id == 0) id = WeaponIdOf(TabDefault(tab));
    if (id == 0) {
        // The last resort when the store has no default: the first live cell in the tab's list.
        // This is why Init builds the shelf before it opens a tab.
        const std::vector<engine::Ref<WeaponCell>>* lists[] = {&SNCellList, &STCellList, &HDCellList, &RFCellList};
        for (const auto& cell : *lists[self])
            if (cell) {
                id = cell->WeaponId;
                break;
            }
    }
    if (id == 0) return;  // an empty tab selects nothing

    // 3. The selection events; the page's own handler of the button event selects.
    if (ID != 0) {
        // OnWeaponbtnClick returns to this page and runs SelectWeapon before SendEvent is followed
        // by the next line. A requested weapon is selected before the cells are told; for a tab's
        // own choice the cells hear of it first.
        Send_WeaponSystemPage(UIEventKeyDef::UI_WeaponSystem_OnWeaponbtnClick, id);
        Send_WeaponSystemPage(UIEventKeyDef::UI_WeaponSystem_OnWeaponCellClick, id);
    } else {
        Send_WeaponSystemPage(UIEventKeyDef::UI_WeaponSystem_OnWeaponCellClick, id);
        Send_WeaponSystemPage(UIEventKeyDef::UI_WeaponSystem_OnWeaponbtnClick, id);
    }
    // The handler of this event stores weaponID, which the bolt event at the end of this method
    // reads. Swapping the two would show the bolt type of the weapon selected before.
    Send_WeaponSystemPage(UIEventKeyDef::UI_WeaponSystem_OnWeaponDisIsShow, id);

    // 4. and 5.
    SetText(WeaponName, NameOf_WeaponSystemPage(InfoOf_WeaponSystemPage(id)));
    EventDispatcher::SendEvent(UIEventKeyDef::UI_WeaponSystem_RefreshWeaponPro,
                               Options{std::any(id), std::any(GetCurrentWeaponData(id))});
    EventDispatcher::SendEvent(UIEventKeyDef::UI_WeaponSystem_ShowBoltType,
                               Options{std::any(InfoOf_WeaponSystemPage(weaponID))});
}

std::shared_ptr<WeaponData> WeaponSystemPage::GetCurrentWeaponData(int id) {
    // Looks up the owned record first and takes the local one for a catalogue weapon the player
    // does not have. It is more than a look-up: it also redraws the attribute rows with the
    // result, which is null for an unknown id.
    auto& storage = StorageManager::Instance();
    std::shared_ptr<WeaponData> record = storage.GetWeaponData(id);
    if (!record && InfoOf_WeaponSystemPage(id)) record = storage.GetLocalWeaponData(id);
    for (auto& row : WeaponPro)
        if (row) row->init(id, record);
    return record;
}

void WeaponSystemPage::BuildLists(const std::vector<std::array<int, 2>>& goods) {
    // 1. The listed goods, without those of no limit.
    std::vector<const Wexlo::PurchaseItem*> rows;
    // The first number of an entry is the goods id. Ids without a goods row are dropped along with
    // those whose limit is 0.
    for (const auto& entry : goods)
        if (const Wexlo::PurchaseItem* row = GoodsOf_WeaponSystemPage(entry[0]); row && row->limit != 0)
            rows.push_back(row);
    // 2. By order; equal orders are swapped each time they are compared.
    const size_t n = rows.size();
    // A bubble sort whose comparison includes equality, so the final place of equal orders depends
    // on the passes. A5 B5 alone ends as B A, while A5 B5 C6 is swapped in both passes and ends as
    // A B C. std::sort cannot take this comparison, and a stable sort would change the shelf. An
    // empty list is fine, as j + 1 < 0 fails at once.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j + 1 < n - i; ++j)
            if (rows[j]->order >= rows[j + 1]->order) std::swap(rows[j], rows[j + 1]);
    // 3. The cells.
    for (size_t i = 0; i < rows.size(); ++i) {
        const Wexlo::PurchaseItem* r = rows[i];
        const Wexlo::WeaponInfo* w = InfoOf_WeaponSystemPage(r->id);
        // Goods and weapons share their ids, so a goods row that names no weapon is a data error;
        // it is logged and the rest of the shelf is still built.
        if (!w) {
            engine::Log::Error("WeaponSystemPage: goods " + std::to_string(r->id) + " name no weapon");
            continue;
        }
        // Hidden weapons stay off the shelf for players who do not own them, but an owner must
        // still be able to reach his.
        if (w->isHide == 1 && !Owns(r->id)) continue;
        // The index counts places in the sorted goods, including those skipped above, so the cells
        // of one list can have gaps in their numbers.
        const int index = static_cast<int>(i);
        switch (static_cast<WeaponType>(w->type)) {
            case WeaponType::Rifle: AddCell(r, index, WeaponCellPrefab, ARContent.get(), RFCellList); break;
            case WeaponType::Shotgun: AddCell(r, index, WeaponCellPrefab, ShotgunContent.get(), STCellList); break;
            case WeaponType::Pistol: AddCell(r, index, WeaponCellPrefab, HandGunContent.get(), HDCellList); break;
            default:
                // Types other than the three above land among the scoped rifles. The VIP subtype
                // shares that list but uses its own cell template, and the two counters together
                // give the width of the content.
                if (w->s_type == static_cast<int>(Wexlo::WeaponInfo::E_SubType::Vip)) {
                    AddCell(r, index, VipWeaponCellPrefab, weaponConten.get(), SNCellList);
                    ++vipCellCount;
                } else {
                    AddCell(r, index, WeaponCellPrefab, weaponConten.get(), SNCellList);
                    ++snipeCellCount;
                }
        }
    }
    // 4. Content widths.
    SetContentWidth(weaponConten.get(), static_cast<size_t>(snipeCellCount + vipCellCount));
    SetContentWidth(ShotgunContent.get(), STCellList.size());
    SetContentWidth(HandGunContent.get(), HDCellList.size());
    SetContentWidth(ARContent.get(), RFCellList.size());
    engine::Trace::Line("page", kPage_WeaponSystemPage + ": " + std::to_string(weaponCells.size()) +
                                    " weapon cells (scoped " + std::to_string(SNCellList.size()) +
                                    ", shotguns " + std::to_string(STCellList.size()) + ", pistols " +
                                    std::to_string(HDCellList.size()) + ", assault rifles " +
                                    std::to_string(RFCellList.size()) + ")");
}

void WeaponSystemPage::AddCell(const Wexlo::PurchaseItem* row, int index, const engine::TemplatePtr& prefab,
                               engine::RectTransform* content, std::vector<engine::Ref<WeaponCell>>& list) {
    if (!prefab || !content) return;
    engine::SceneObject* obj = engine::Instantiate(prefab, content->gameObject(), false);
    if (!obj) return;
    WeaponCell* cell = obj->GetComponent<WeaponCell>();
    // A template without the component would leave an object on the shelf that nothing can select,
    // so it is destroyed again.
    if (!cell) {
        engine::Log::Error("WeaponSystemPage: the cell template " + prefab->path + " carries no WeaponCell");
        engine::SceneObject::Destroy(obj);
        return;
    }
    // Named after the goods so that a script can touch one weapon's cell.
    std::string name = obj->name();
    // An instance named "Cell(Clone)" for goods 1001 becomes "Cell_1001".
    if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    obj->setName(name + "_" + std::to_string(row->id));
    cell->Init(Options{std::any(row), std::any(index)});
    obj->transform().setLocalScale({1, 1, 1});
    // The cell goes into the common list as well as its tab's list: the first is used for
    // refreshing, the second for defaults, scrolling and widths.
    weaponCells.emplace_back(cell);
    list.emplace_back(cell);
}

void WeaponSystemPage::SetContentWidth(engine::RectTransform* content, size_t cells) const {
    if (!content) return;
    // Fewer than six cells use the fixed width of -500. From six on the width grows with the
    // count: 8 cells of 400 give 8 x 400 - 1800 = 1400. Without a grid component the cell size
    // counts as 0 and the result is -1800.
    float width = -500;
    if (cells >= 6) {
        const auto* grid = content->gameObject()->GetComponent<engine::GridLayoutGroup>();
        width = static_cast<float>(cells) * (grid ? grid->cellSize().x : 0.0f) - 1800;
    }
    content->setSizeDelta({width, 0});
}

void WeaponSystemPage::Move(int position) {
    if (!sc) return;
    const int count = static_cast<int>(SNCellList.size());
    float at = 0;
    // With 12 cells, positions 0 to 3 scroll to the start and 9 to 11 to the end; 4 to 8 fall in
    // between. An empty list arrives with position 0 and takes this branch, so the division by the
    // count below is not reached with 0.
    if (position <= 3) {
        at = 0;
    } else if (position > count - 4) {
        at = 1;
    } else {
        const float left = glp ? static_cast<float>(glp->padding().left) : 0.0f;
        const float spacing = glp ? glp->spacing().x : 0.0f;
        // With a left padding of 50 and a spacing of 20 the factor is 0.5 + 1 + 0.2 = 1.7, so
        // position 6 of 12 gives 1.7 / 12 x 6 = 0.85. The result is capped at 1, the end of the
        // list.
        at = std::min(1.0f, (left * 0.01f + 1 + spacing * 0.01f) / static_cast<float>(count) *
                                static_cast<float>(position));
    }
    sc->setHorizontalNormalizedPosition(at);
}

bool WeaponSystemPage::Owns(int weaponId) const {
    // Compares the weapon id inside each record; the map key is a different number, which
    // flushequip keeps as ID.
    for (const auto& [key, weapon] : StorageManager::Instance().weaponDict)
        if (WeaponIdOf(weapon) == weaponId) return true;
    return false;
}

// --- selection ---

MaybeOptions WeaponSystemPage::OnWeaponbtnClick(bool, const MaybeOptions& options) {
    // An event without options, or with something other than an int in front, is ignored and the
    // selection stays.
    const int* id = options && !options->empty() ? std::any_cast<int>(&options->front()) : nullptr;
    if (id) SelectWeapon(*id);
    return std::nullopt;
}

void WeaponSystemPage::SelectWeapon(int id) {
    // Checked before anything changes, so an unknown id leaves the previous weapon fully selected.
    if (!InfoOf_WeaponSystemPage(id)) {
        engine::Log::Error("WeaponSystemPage: weapon " + std::to_string(id) + " has no weapon row");
        return;
    }
    // 1. and 2.
    CurrentWeaponData = StorageManager::Instance().GetLocalWeaponData(id);
    ShowModel(id);
    // 3. The selection refresh.
    SetActive(Mask, true);
    // Stopping the earlier timer first makes the mask last 0.3 seconds from the latest selection;
    // otherwise the first timer would lift it too soon during quick changes.
    StopCoroutine(mMaskRoutine);
    mMaskRoutine = StartCoroutine(HideMaskLater(0.3f));
    // Set ahead of FlushInfo and RefreshselectUi, which take the weapon from this field and not
    // from a parameter.
    ShowWeaponId = id;
    _purchaseItem = GoodsOf_WeaponSystemPage(id);
    // A weapon without goods leaves ClickWDID at the last one that had them; RefreshUi falls back
    // to that id while nothing is shown.
    if (_purchaseItem) ClickWDID = _purchaseItem->id;
    FlushInfo();
    // Also writes mShownStatus, which the trace line below prints, and a locked weapon's name,
    // which RefreshselectUi then leaves alone.
    flushequip(id);
    engine::Trace::Line(
        "page", kPage_WeaponSystemPage + ": weapon " + std::to_string(id) + " shown, " + mShownStatus);
    RefreshselectUi();
    // The shelf order counts from 1 and the stored position from 0, so order 4 becomes 3. partbtn
    // hands it on to the part page.
    if (_purchaseItem) weaponpos = _purchaseItem->order - 1;
    const int k = weaponConten ? weaponConten->gameObject()->transform().childCount() : 0;
    for (int i = 0; i < k && i < static_cast<int>(weaponCells.size()); ++i)
        if (weaponCells[i]) weaponCells[i]->flush();
}

// The model part of a selection: an undownloaded weapon waits behind the start-download button
// while another weapon's model downloads; otherwise it is shown or its download followed.
void WeaponSystemPage::ShowModel(int id) {
    // The front of the queue is taken as the model now being fetched. With an empty queue the name
    // keeps its last value.
    const auto& queue = FrameWork::HotUpdate::DownloadMgr::Instance().TestDownloadQueue;
    if (!queue.empty() && queue.front()) curDownloadWeaponName = queue.front()->AssetName();
    const std::string prefab =
        CurrentWeaponData && CurrentWeaponData->weaponInfo ? CurrentWeaponData->weaponInfo->prefab_name : "";
    // A weapon that is itself the one downloading passes this test by its prefab name and goes on
    // to ShowWeapon, which joins the running download.
    if (CurrentWeaponData && !CurrentWeaponData->IsWeaponDownloaded() && !curDownloadWeaponName.empty() &&
        curDownloadWeaponName != prefab) {
        SetActive(EnterDownloadBtn, true);
        if (playershow) playershow->gameObject()->SetActive(false);
        if (EnterModebtn) EnterModebtn->gameObject()->SetActive(false);
        SetActive(weaponDown, false);
        SetActive(BtnsParent, false);
        // Every weapon model has its size in the download list.
        const auto bytes = WeaponDownloadOffer::SizeBytes(CurrentWeaponData->weaponInfo);
        // Checked before the button's text is built from the same size.
        Assert::Be(bytes.has_value(), "[WeaponSystemPage] no download size for the model {0}", prefab);
        SetText(EnterDownloadText, WeaponDownloadOffer::Text(CurrentWeaponData->weaponInfo));
        engine::Trace::Line("page", kPage_WeaponSystemPage + ": weapon " + std::to_string(id) +
                                        " waits for the download of " + curDownloadWeaponName);
        return;
    }
    // Reached when the model is on the device or its download may start now. The viewer is
    // activated first, and ShowWeapon hides it again if a download has to run.
    SetActive(EnterDownloadBtn, false);
    if (playershow) playershow->gameObject()->SetActive(true);
    ShowWeapon(id);
}

void WeaponSystemPage::UnlistenDownload() {
    // mListened is the record the handlers were added to, which need not be the current selection.
    // The four removals mirror the four registrations in ShowWeapon; a handler added there needs
    // its counterpart here. A second call finds the pointer empty and does nothing.
    if (!mListened) return;
    mListened->UnRegistrationDownLoadComplete(engine::Handler::Of(this, &WeaponSystemPage::OnWeaponDownComplete));
    mListened->UnRegistrationDownLoad(engine::Handler::Of(this, &WeaponSystemPage::OnWeaponDownloading));
    mListened->UnRegistrationDownloadNetFail(engine::Handler::Of(this, &WeaponSystemPage::OnWeaponNetFail));
    mListened->UnRegistrationDownloadNetNormal(engine::Handler::Of(this, &WeaponSystemPage::OnWeaponNetNormal));
    mListened.reset();
}

void WeaponSystemPage::ShowWeapon(int id) {
    // 1. The listeners leave the record they were added to (the selection may have replaced it).
    UnlistenDownload();
    // 2.
    CurrentWeaponData = StorageManager::Instance().GetLocalWeaponData(id);
    if (!CurrentWeaponData) return;
    // 3. On the device.
    if (CurrentWeaponData->IsWeaponDownloaded()) {
        // EnterWeaponModel refuses to open while the download bar is active, so the bar has to go
        // before the button is offered.
        SetActive(EnterDownloadBtn, false);
        SetActive(weaponDown, false);
        if (EnterModebtn) EnterModebtn->gameObject()->SetActive(true);
        WaitInitModel(id);
        SetActive(BtnsParent, true);
        return;
    }
    // 4. Start or join its download.
    if (!CurrentWeaponData->GetWeaponMultiDownloader()) CurrentWeaponData->InitWeaponDown();
    // Holding the record keeps it alive and known until UnlistenDownload, even when
    // CurrentWeaponData moves on to another weapon.
    mListened = CurrentWeaponData;
    CurrentWeaponData->RegistrationDownLoadComplete(engine::Handler::Of(this, &WeaponSystemPage::OnWeaponDownComplete));
    CurrentWeaponData->RegistrationDownLoad(engine::Handler::Of(this, &WeaponSystemPage::OnWeaponDownloading));
    CurrentWeaponData->RegistrationDownloadNetFail(engine::Handler::Of(this, &WeaponSystemPage::OnWeaponNetFail));
    CurrentWeaponData->RegistrationDownloadNetNormal(engine::Handler::Of(this, &WeaponSystemPage::OnWeaponNetNormal));
    SetActive(weaponDown, true);
    // Read after the handlers are in place and before the start, so no notice of the new download
    // is missed and the trace can tell joining from starting.
    const bool running = CurrentWeaponData->IsDownloading();
    if (!running) CurrentWeaponData->StartWeaponDown();
    if (weaponDownText) weaponDownText->gameObject()->SetActive(true);
    SetActive(BtnsParent, false);
    if (playershow) playershow->gameObject()->SetActive(false);
    if (EnterModebtn) EnterModebtn->gameObject()->SetActive(false);
    engine::Trace::Line("page", kPage_WeaponSystemPage + ": weapon " + std::to_string(id) +
                                    (running ? " follows" : " starts") + " its model download");
}

engine::SceneObject* WeaponSystemPage::Turntable() const {
    // Looked up by name on each call because the stage does not belong to this page. The result is
    // null when the stage or the path below it is not there, and callers have to check.
    engine::SceneObject* stage = engine::SceneObject::Find(Player3DShow::StageName);
    engine::Transform* turntable = stage ? stage->transform().Find("WeaponModel/RotateRoot") : nullptr;
    return turntable ? turntable->gameObject() : nullptr;
}

engine::SceneObject* WeaponSystemPage::Holder() const {
    // The weapon model hangs under the turntable's first child. The turntable is moved and spun
    // while this child is tilted, so the two motions do not disturb each other.
    engine::SceneObject* turntable = Turntable();
    return turntable && turntable->transform().childCount() > 0 ? turntable->transform().GetChild(0)->gameObject()
                                                                : nullptr;
}

engine::Button* WeaponSystemPage::ModelButton() const {
    return _3Dshow ? _3Dshow->gameObject()->GetComponent<engine::Button>() : nullptr;
}

void WeaponSystemPage::WaitInitModel(int id) {
    if (!playershow) return;
    playershow->gameObject()->SetActive(true);
    // Hands the viewer the template's position and rotation for the model before it is asked to
    // load one. ExitWeaponmodel later turns the holder back to the same _Rotate.
    playershow->RefeshWeaponModel(_Postation.x, _Postation.y, _Postation.z, _Rotate.x, _Rotate.y, _Rotate.z);
    engine::Ref<WeaponSystemPage> self(this);
    playershow->RefreshWeapon(
        id,
        [self, id] {
            // The model may arrive after the page is gone, so the reference is tested before use.
            if (!self) return;
            if (engine::SceneObject* turntable = self->Turntable()) turntable->SetActive(true);
            if (self->playershow) self->playershow->gameObject()->SetActive(true);
            self->StopCoroutine(self->mBtnsRoutine);
            // The action buttons return a moment after the model. The earlier routine is stopped
            // so that one timer decides, not several.
            self->mBtnsRoutine = self->StartCoroutine(self->BtnsActiveLater());
            if (self->_3Dshow) self->_3Dshow->setTexture(self->_3DTexture);
            // VIP weapons get their own background, and the same flag is passed to the viewer's
            // rotation.
            const bool vip = std::find(std::begin(VipWeapons), std::end(VipWeapons), id) != std::end(VipWeapons);
            if (self->Vip_BG) self->Vip_BG->setEnabled(vip);
            if (self->playershow) self->playershow->startRote(vip);
            if (engine::SceneObject* holder = self->Holder())
                if (auto* animator = holder->GetComponentInChildren<engine::Animator>())
                    animator->CrossFade("WeaponPartShow", 0);
            // Each of these two effects belongs to a single weapon, so each is switched on every
            // load, which also turns it off for the next weapon.
            SetActive(self->Xue, id == XueWeapon);
            SetActive(self->yanhuo, id == YanhuoWeapon);
            engine::Trace::Line(
                "page", kPage_WeaponSystemPage + ": model of weapon " + std::to_string(id) + " shown");
        },
        0);
}

// --- download notices ---

void WeaponSystemPage::OnWeaponDownloading(const std::string&) {
    const auto downloader = CurrentWeaponData ? CurrentWeaponData->GetWeaponMultiDownloader() : nullptr;
    if (!downloader) return;
    if (weaponDownText) weaponDownText->gameObject()->SetActive(true);
    if (weaponDownSlider) weaponDownSlider->setValue(downloader->TotalProgress);
    // The progress is a fraction: 0.374 is shown as 37%.
    SetText(weaponDownText, std::to_string(std::llround(downloader->TotalProgress * 100)) + "%");
}

void WeaponSystemPage::OnWeaponNetFail(const std::string&) {
    // Swaps the bar and its text for the network sign. Update reads that sign and leaves the text
    // hidden until OnWeaponNetNormal takes it down.
    SetActive(NetworkAnomaly, true);
    if (weaponDownSlider) weaponDownSlider->gameObject()->SetActive(false);
    if (weaponDownText) weaponDownText->gameObject()->SetActive(false);
}

void WeaponSystemPage::OnWeaponNetNormal(const std::string&) {
    SetActive(NetworkAnomaly, false);
    if (weaponDownSlider) weaponDownSlider->gameObject()->SetActive(true);
    if (weaponDownText) weaponDownText->gameObject()->SetActive(true);
}

void WeaponSystemPage::OnWeaponDownComplete(const std::string& name) {
    // The name must be that of the selected weapon's model, and the page must be enabled. A late
    // notice for another weapon would otherwise replace the model on screen.
    if (!CurrentWeaponData || !CurrentWeaponData->weaponInfo || name != CurrentWeaponData->weaponInfo->prefab_name ||
        !flag)
        return;
    auto& queue = FrameWork::HotUpdate::DownloadMgr::Instance().TestDownloadQueue;
    // The finished model leaves the front of the queue, so ShowModel does not read it as the one
    // still downloading.
    if (!queue.empty()) queue.pop_front();
    const int id = CurrentWeaponData->weaponInfo->id;
    engine::Trace::Line("page",
                        kPage_WeaponSystemPage + ": model of weapon " + std::to_string(id) + " downloaded");
    SetActive(weaponDown, false);
    if (EnterModebtn) EnterModebtn->gameObject()->SetActive(true);
    WaitInitModel(id);
    // The download hid the action buttons; the status panel is brought up to date while the model
    // loads, and the buttons follow from WaitInitModel.
    flushequip(id);
    SetActive(EnterDownloadBtn, false);
}

void WeaponSystemPage::EnterDownloadBtnClick() {
    SetActive(EnterDownloadBtn, false);
    // Goes directly to ShowWeapon and so passes by the check in ShowModel, which would put the
    // waiting button up again. The player's tap starts this download although another one is
    // running.
    if (CurrentWeaponData && CurrentWeaponData->weaponInfo) ShowWeapon(CurrentWeaponData->weaponInfo->id);
}

// --- the model view ---

void WeaponSystemPage::EnterWeaponModel() {
    // Without a finished model there is nothing to view, and a second entry would push the
    // turntable forward twice.
    if ((weaponDown && weaponDown->activeSelf()) || IsClick) return;
    auto& hud = HudManager::Instance();
    // 1. From now on the back key leaves the model view.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_WeaponSystem_EnterWeaponmodel, Options{std::any(true)});
    // 2.
    if (Xuetransform && xueexitpos) Xuetransform->transform().setPosition(xueexitpos->transform().position());
    // The wait view covers the transition; the end of the strip's move below takes it down again.
    hud.PopWaitView();
    // 3. The weapon comes forward and straightens, turning by itself.
    if (engine::SceneObject* turntable = Turntable()) {
        // ExitWeaponmodel subtracts the same vector, so the two have to stay in step or the weapon
        // would drift with each visit.
        engine::Tweens::LocalMove(turntable->transform(), turntable->transform().localPosition() + WeaponshowVecto,
                                  0.75f);
        if (engine::SceneObject* holder = Holder())
            engine::Tweens::LocalRotate(holder->transform(), {0, 0, 0}, 1, engine::RotateMode::Fast);
        if (auto* rotate = turntable->GetComponent<ItemAutoRotate>()) rotate->_beRotate = true;
    }
    // 4.
    SetActive(leftPanleInfo, false);
    SetActive(rightBtn, false);
    SetActive(_WeaponMode, false);
    // Remembered so that leaving the view brings the lock panel back for a locked weapon and
    // leaves it hidden for others.
    if (NoUnLock && NoUnLock->activeSelf()) {
        NoUnLock->SetActive(false);
        IsShowNoUnlock = true;
    }
    // 5.
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Click, 1.0f, false);
    if (auto& top = PageManager::Instance().topMenu) top->Up();
    // 6.
    if (_WeaponShow && _WeaponShow->activeSelf() && downTransformAnchor) {
        engine::Ref<WeaponSystemPage> self(this);
        // The steps are chained: the strip slides 10 units below its anchor, then the hint fades
        // in over half a second, and after that the model button reacts. This keeps a tap from
        // closing the view while it is still opening.
        MoveY(_WeaponShow.get(), downTransformAnchor->transform().position().y - 10, 0.5f)->OnComplete([self] {
            if (!self) return;
            HudManager::Instance().HideWaitViewFull();
            if (!self->ModelTs) return;
            self->ModelTs->setEnabled(true);
            engine::Tweens::Color(self->ModelTs.get(), {1, 1, 1, 1}, 0.5f)->OnComplete([self] {
                if (!self) return;
                if (auto* button = self->ModelButton()) button->setInteractable(true);
            });
        });
    }
    // 7.
    if (playershow) playershow->IsRotate = true;
    // Marks the view as open. It blocks another entry, turns a double click into the exit, and
    // tells ExitWeaponmodel that the turntable has to move back.
    IsClick = true;
    if (EnterModebtn) EnterModebtn->gameObject()->SetActive(false);
    if (playershow) playershow->canClick = true;
    engine::Trace::Line("page", kPage_WeaponSystemPage + ": model view opened");
}

void WeaponSystemPage::ClickWeaponModel(int clickCount) {
    // Single clicks are ignored. A double click leaves the view when IsClick is set; with the flag
    // clear it just sets it.
    if (clickCount < 2) return;
    if (IsClick)
        ExitWeaponmodel();
    else
        IsClick = true;
}

void WeaponSystemPage::ExitWeaponmodel() {
    auto& hud = HudManager::Instance();
    // 1.
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Click, 1.0f, false);
    // Both may be null when the stage is not there. The panels and flags below are still reset in
    // that case, and the steps that move the model are skipped.
    engine::SceneObject* turntable = Turntable();
    engine::SceneObject* holder = Holder();
    auto* rotate = turntable ? turntable->GetComponent<ItemAutoRotate>() : nullptr;
    if (rotate) rotate->_beRotate = true;
    hud.PopWaitView();
    // 2.
    SetActive(leftPanleInfo, true);
    SetActive(rightBtn, true);
    SetActive(_WeaponMode, true);
    if (auto& top = PageManager::Instance().topMenu) top->Down();
    // 3.
    engine::Ref<WeaponSystemPage> self(this);
    // The strip returns to the height of its anchor, and the button for the next entry appears
    // after it has arrived, so the view cannot be reopened halfway. The blood effect's object goes
    // back to its entry place last.
    if (_WeaponShow && downTransformAnchor)
        MoveY(_WeaponShow.get(), downTransformAnchor->transform().position().y, 0.5f)->OnComplete([self] {
            if (!self) return;
            if (self->EnterModebtn) self->EnterModebtn->gameObject()->SetActive(true);
            if (self->playershow) self->playershow->canClick = false;
            HudManager::Instance().HideWaitViewFull();
            if (self->Xuetransform && self->xueenterpos)
                MoveTo_WeaponSystemPage(self->Xuetransform.get(), self->xueenterpos->transform().position(),
                                        0.25f);
        });
    // 4.
    if (IsShowNoUnlock) {
        // The flag is cleared along with showing the panel, so a later exit does not put the lock
        // panel over a weapon that is not locked.
        SetActive(NoUnLock, true);
        IsShowNoUnlock = false;
    }
    // 5. The turntable turns by itself again once the page stands.
    engine::Ref<ItemAutoRotate> rotating(rotate);
    // The id is shared with the viewer, so the pending delay can be found by that id. The callback
    // checks its reference because the turntable may be gone after two seconds.
    engine::Tweens::Delay(2)->SetId(Player3DShow::RotateTweenId)->OnComplete([rotating] {
        if (rotating) rotating->_beRotate = true;
    });
    // 6.
    if (holder) {
        if (playershow) playershow->KillDo();
        engine::Ref<engine::SceneObject> held(holder);
        // Tilts the holder back to the angle it was loaded with, then ends whatever tweens are
        // left on it.
        engine::Tweens::LocalRotate(holder->transform(), _Rotate, 0.25f)->OnComplete([held] {
            if (held) engine::Tweens::KillTarget(held.get());
        });
        // The turntable was moved forward when the view opened, so it is moved back if IsClick
        // says so. The exit can also come from the bus with the view closed, and then it must stay
        // put. This has to run before the flag is cleared below.
        if (IsClick && turntable)
            engine::Tweens::LocalMove(turntable->transform(),
                                      turntable->transform().localPosition() - WeaponshowVecto, 0.1f);
    }
    // 7.
    if (auto* button = ModelButton()) button->setInteractable(false);
    IsClick = false;
    if (playershow) playershow->IsRotate = false;
    ResetModelHint();
    // 8.
    hud.PopWaitView();
    hud.HideWaitViewDelay(0.5f);
    engine::Trace::Line("page", kPage_WeaponSystemPage + ": model view closed");
}

void WeaponSystemPage::ResetModelHint() {
    if (!ModelTs) return;
    // Disabled and fully transparent, so the next entry can fade it in from nothing.
    ModelTs->setEnabled(false);
    ModelTs->setColor({1, 1, 1, 0});
}

void WeaponSystemPage::CalcPos() {
    if (auto* button = ModelButton()) button->setInteractable(false);
    if (_WeaponMode) _WeaponModeV3 = _WeaponMode->transform().localPosition();
}

void WeaponSystemPage::HideMask() {
    SetActive(Mask, false);
}

// --- bolt hint and shotgun ammunition ---

void WeaponSystemPage::HintBtnClick() {
    // One of the two hints is shown: Shuanju when isbolt is 1, Lianju otherwise, also when no
    // weapon is selected.
    const bool bolt = CurrentWeaponData && CurrentWeaponData->weaponInfo && CurrentWeaponData->weaponInfo->isbolt == 1;
    SetActive(Shuanju, bolt);
    SetActive(Lianju, !bolt);
    RestartTween_WeaponSystemPage(Shuanju);
    RestartTween_WeaponSystemPage(Lianju);
}

void WeaponSystemPage::InitWeaponMode() {
    // Other weapon types have no ammunition choice, so the toggles keep their state for them.
    if (!CurrentWeaponData || CurrentWeaponData->type != static_cast<int>(WeaponType::Shotgun)) return;
    const bool bomb = CurrentWeaponData->_BulletType() == static_cast<int>(BulletType::Bomb);
    if (LuDan) LuDan->setIsOn(bomb);
    if (DuDanTou) DuDanTou->setIsOn(!bomb);
}

void WeaponSystemPage::ChangeSGBulletClick() {
    if (!LuDan) return;
    // The click flips this toggle and the rest follows from it: the second toggle, the stored
    // bullet type and the two labels. Deriving them from one value keeps them opposite to each
    // other.
    LuDan->setIsOn(!LuDan->isOn());
    const bool bomb = LuDan->isOn();
    if (DuDanTou) DuDanTou->setIsOn(!bomb);
    // _BulletType with an argument stores the choice on the record; InitWeaponMode reads it back
    // through the form without one.
    if (CurrentWeaponData)
        CurrentWeaponData->_BulletType(static_cast<int>(bomb ? BulletType::Bomb : BulletType::Warhead));
    SetActive(DuDanTouText, !bomb);
    SetActive(MiDanText, bomb);
    RestartTween_WeaponSystemPage(DuDanTouText);
    RestartTween_WeaponSystemPage(MiDanText);
    engine::Trace::Line("page",
                        kPage_WeaponSystemPage + ": shotgun ammunition " + (bomb ? "bomb" : "warhead"));
}

engine::Routine WeaponSystemPage::HideMaskLater(float seconds) {
    co_await engine::WaitSeconds(seconds);
    SetActive(Mask, false);
}

engine::Routine WeaponSystemPage::BtnsActiveLater() {
    // The viewer's state is read after the wait, not before. If a download hid the viewer in the
    // meantime, the buttons stay hidden too.
    co_await engine::WaitSeconds(0.2f);
    SetActive(BtnsParent, playershow && playershow->gameObject()->activeSelf());
}

// --- redraws ---

void WeaponSystemPage::RefreshPrimary() {
    PlayerMasterWeaponData = StorageManager::Instance().GetWeaponData(PrimaryId());
    // Replaced by a blank record so that the field is not null afterwards. Comparing its id with
    // that of an owned weapon then simply fails.
    if (!PlayerMasterWeaponData) PlayerMasterWeaponData = EmptyRecord();
}

void WeaponSystemPage::RefreshUi() {
    RefreshPrimary();
    // Nothing has been selected yet when the id is 0, for instance when a pop-up asks for the
    // redraw; the last known goods are used then.
    if (ShowWeaponId == 0) ShowWeaponId = ClickWDID;
    flushequip(ShowWeaponId);
    RefreshCounters();
    RefreshTabDiscounts();
    RefreshTabUpgradeCounters();
    SetActive(HintBtn, FalcrestView && FalcrestView->activeSelf());
    RefreshPartButtonCounter();
}

void WeaponSystemPage::RefreshselectUi() {
    const Wexlo::PurchaseItem* goods = GoodsOf_WeaponSystemPage(ShowWeaponId);
    if (goods && goods->unlock_type == kTaskUnlock) return;
    SetText(WeaponName, NameOf_WeaponSystemPage(InfoOf_WeaponSystemPage(ShowWeaponId)));
}

void WeaponSystemPage::FlushInfo() {
    std::shared_ptr<WeaponData> record = StorageManager::Instance().GetWeaponData(ShowWeaponId);
    if (!record) {
        // A weapon the player does not own has no record, so its attributes are computed from a
        // blank one at level 1, star 1 and level 1 in all parts. The id 0 marks it as no row of
        // the player's.
        WeaponSrvData preview;
        preview.id = 0;
        preview.weapon_id = ShowWeaponId;
        preview.lv = 1;
        preview.star = 1;
        preview.rev_id = 1101;
        preview.widgets.fill(1);
        record = std::make_shared<WeaponData>();
        record->Init(preview);
    }
    for (auto& row : WeaponPro)
        if (row) row->init(ShowWeaponId, record);
}

void WeaponSystemPage::RefreshCounters() {
    auto& storage = StorageManager::Instance();
    // The text reads owned over offered: 3 weapons and 12 children under the container give
    // "3/12". The second number is a count of child objects, so an extra object placed in the
    // container would be counted as a weapon.
    auto counter = [](const engine::Ref<engine::Text>& text, int owned, const engine::Ref<engine::SceneObject>& counted) {
        SetText(text, std::to_string(owned) + "/" + std::to_string(counted ? counted->transform().childCount() : 0));
    };
    counter(CurSnipeNum, storage.GetPlayerFalcrestNum(), WeaponSv);
    counter(CurShotGunNum, storage.GetPlayerShotGunNum(), WeaponSt);
    counter(CurHandGunNum, storage.GetPlayerHandGunNum(), WeaponHd);
    counter(CurARGunNum, storage.GetPlayerARGunNum(), WeaponAr);
}

std::string WeaponSystemPage::Percent(float priceOff) {
    // The discount is a fraction: 0.25 becomes "25%".
    return engine::Format::General(priceOff * 100) + "%";
}

void WeaponSystemPage::RefreshTabDiscounts() {
    const auto& catalogue = WeaponManager::Instance();
    // Without an offer the icons are left as they are; HidWeaponOffMostIcon is what clears them.
    if (!catalogue.WeaponOffMost) return;
    const auto* found = catalogue.WeaponAll.Find(catalogue.WeaponOffMost->WeaponId());
    const int weaponType = found && *found ? (*found)->type : 0;
    const engine::Ref<engine::SceneObject> icons[] = {SnipeDiscountIcon, ShotGunDiscountIcon, HandGunDiscountIcon};
    const engine::Ref<engine::Text> texts[] = {SnipeDiscountText, ShotGunDiscountText, HandGunDiscountText};
    int shown = -1;
    // Three tabs have a discount icon. An offer on an assault rifle, or on a weapon that is not in
    // the catalogue, returns before the icons are touched.
    switch (static_cast<WeaponType>(weaponType)) {
        case WeaponType::Snipe: shown = 0; break;
        case WeaponType::Shotgun: shown = 1; break;
        case WeaponType::Pistol: shown = 2; break;
        default: return;
    }
    for (int i = 0; i < 3; ++i) SetActive(icons[i], i == shown);
    SetText(texts[shown], Percent(catalogue.WeaponOffMost->PriceOff()));
}

void WeaponSystemPage::HidWeaponOffMostIcon() {
    SetActive(SnipeDiscountIcon, false);
    SetActive(ShotGunDiscountIcon, false);
    SetActive(HandGunDiscountIcon, false);
    SetActive(BtnDiscountIcon, false);
}

void WeaponSystemPage::RefreshTabUpgradeCounters() {
    auto& upgrades = WeaponPartUpgradeManager::Instance();
    // GetLeveupWeaponId gives the primary weapon when nothing is ready, so this stops the update
    // when the player has no primary weapon in the catalogue.
    if (!WeaponManager::Instance().WeaponAll.Contains(upgrades.GetLeveupWeaponId())) return;
    const bool tutorial = GlobalMiscData::GetIsTutorialBattle();
    auto counter = [&](WeaponType weaponType, const engine::Ref<engine::SceneObject>& obj,
                       const engine::Ref<engine::Text>& text) {
        const int n = upgrades.WeaponTypePartUpgradeItem(static_cast<int>(weaponType));
        // The tutorial keeps the badges hidden whatever the count. The text is written for counts
        // above 0 only, as a hidden badge needs none.
        SetActive(obj, n > 0 && !tutorial);
        if (n > 0) SetText(text, std::to_string(n));
    };
    counter(WeaponType::Snipe, SnipeLeveupPartNumObj, SnipeLevelUpPartNum);
    counter(WeaponType::Shotgun, ShotGunLeveupPartNumObj, ShotGunLevelUpPartNum);
    counter(WeaponType::Pistol, HandGunLeveupPartNumObj, HandGunLevelUpPartNum);
}

void WeaponSystemPage::RefreshPartButtonCounter() {
    // Reads weaponID, which the OnWeaponDisIsShow event sets, so a new selection has to send that
    // event before the badge can be right.
    const int n = WeaponPartUpgradeManager::Instance().IsHaveLevelUpForOneWeapon(weaponID);
    SetActive(LevelUpBtnPart, n >= 1);
    if (n >= 1) SetText(LevelUpBtnPartText, std::to_string(n));
}

// --- status panel ---

void WeaponSystemPage::flushequip(int id) {
    // 1. Ownership.
    const Wexlo::WeaponInfo* w = InfoOf_WeaponSystemPage(id);
    bool owned = false;
    for (const auto& [key, weapon] : StorageManager::Instance().weaponDict)
        if (WeaponIdOf(weapon) == id) {
            // An owned weapon leaves two ids behind: the record's own id for equipping and the
            // part page, and the map key for the red dots. With several copies the last one
            // visited counts. For a weapon not owned both keep their earlier values, and IsLock
            // stops the red dots from using them.
            clicknumber = weapon->props.id;
            ID = key;
            owned = true;
        }
    if (!w || !GoodsOf_WeaponSystemPage(id)) return;  // no goods row: nothing to sell, lock or equip

    // 2. and 3. A lock that still holds.
    const PurchaseLock lock = StoreManager::IsLockPurchase(id);
    // islock is false in the locked case, and NoType means there is no condition at all. This
    // check comes before ownership is looked at, so a lock that holds is shown for an owned weapon
    // too.
    if (!lock.islock && lock.UnlockType != UnLockType::NoType) {
        ShowLocked(w, static_cast<int>(lock.UnlockType), lock.num);
        return;
    }

    // 4. Open.
    const auto& catalogue = WeaponManager::Instance();
    // Follows the primary weapon here. For a weapon on sale ShowPricePair sets the icon again from
    // that weapon's own prices.
    if (PlayerMasterWeaponData && catalogue.WeaponOffMost)
        SetActive(BtnDiscountIcon, WeaponIdOf(PlayerMasterWeaponData) == catalogue.WeaponOffMost->WeaponId());
    if (owned) {
        // Read again because equipping may have changed the primary weapon since the page opened;
        // the comparison below decides between the two panels.
        RefreshPrimary();
        IsLock = false;
        const bool primary = WeaponIdOf(PlayerMasterWeaponData) == id;
        SetActive(Equipped, primary);
        SetActive(Unfitted, !primary);
        SetActive(m_obj_buy, false);
        SetActive(NoUnLock, false);
        if (primary)
            SetText(EquippedText, Wexlo::Localization::GetText("Equip005"));
        else
            SetText(UnfittedText, Wexlo::Localization::GetText("Equip004"));
        mShownStatus = primary ? "equipped" : "owned";
    } else {
        // Set for an unowned weapon as well as a locked one: neither has parts to upgrade, so
        // FlushPartRed hides the red dots.
        IsLock = true;
        SetActive(Equipped, false);
        SetActive(Unfitted, false);
        SetActive(m_obj_buy, true);
        SetActive(NoUnLock, false);
        ShowPrices(id, w);
        mShownStatus = "for sale";
    }
    FlushPartRed();
}

void WeaponSystemPage::ShowLocked(const Wexlo::WeaponInfo* w, int unlockType, int num) {
    IsLock = true;
    SetActive(Equipped, false);
    SetActive(Unfitted, false);
    SetActive(m_obj_buy, false);
    SetActive(NoUnLock, true);
    if (NoUnLockImage) NoUnLockImage->setSprite(Wexlo::ResUtil::GetEquipIcon("4"));
    SetText(WeaponName, NameOf_WeaponSystemPage(w));
    engine::SceneObject* first =
        NoUnLock && NoUnLock->transform().childCount() > 0 ? NoUnLock->transform().GetChild(0)->gameObject() : nullptr;
    // Acts on the first child of the lock panel and on the button of that child's parent, the
    // panel itself. Tapping is allowed for a stage lock and blocked for a task lock.
    auto lockButton = [first](bool interactable, bool imageOn) {
        if (!first) return;
        if (engine::Transform* above = first->transform().parent())
            if (auto* button = above->gameObject()->GetComponent<engine::Button>())
                button->setInteractable(interactable);
        if (auto* image = first->GetComponent<engine::Image>()) image->setEnabled(imageOn);
    };
    const std::string equip007 = Wexlo::Localization::GetText("Equip007");
    std::string why;
    // The cases are the unlock types: 1 a stage, 2 an achievement, 3 a task. Another type leaves
    // the previous lock text and gives a status without a reason.
    switch (unlockType) {
        case 1: {
            auto& stages = StageManager::Instance();
            std::string chapter = "??";
            if (Wexlo::DAO<Wexlo::StageLevel>::GetById(num)) {
                // The image stays on while the stage is still locked.
                lockButton(true, stages.IsStageLevelLocked(num));
                // The last stage of its range has no next stage and so no chapter to name.
                if (const Wexlo::StageLevel* next = stages.NextLevelID(num)) chapter = std::to_string(next->chapter_id);
            }
            SetText(Locktext, Assert::Format(equip007, {chapter}));
            why = "stage " + std::to_string(num);
            break;
        }
        case 2: {
            const Wexlo::Achivement* achievement = Wexlo::DAO<Wexlo::Achivement>::GetById(num);
            SetText(Locktext,
                    Assert::Format(equip007, {achievement ? Wexlo::Localization::GetText(achievement->title) : "??"}));
            why = "achievement " + std::to_string(num);
            break;
        }
        case kTaskUnlock:
            SetText(Locktext, Wexlo::Localization::GetText("mp30"));
            lockButton(false, false);
            SetText(WeaponName, "???");
            why = "task";
            break;
        default: break;
    }
    mShownStatus = "locked by " + (why.empty() ? std::string("its goods") : why);
    FlushPartRed();  // the part buttons stay on screen under the lock panel
}

void WeaponSystemPage::ShowPricePair(int id, int priceType, const engine::Ref<engine::Text>& now,
                                     const engine::Ref<engine::Text>& before) {
    const auto& catalogue = WeaponManager::Instance();
    // The last argument chooses the price: false gives the current one, true the original. If they
    // differ, say 800 and 1000, the old price is shown next to the new one; if they are equal it
    // is hidden.
    const std::string current = std::to_string(catalogue.GetWeaponPrice(id, priceType, false));
    const std::string original = std::to_string(catalogue.GetWeaponPrice(id, priceType, true));
    SetText(now, current);
    SetText(before, original);
    const bool discounted = current != original;
    if (before) before->gameObject()->SetActive(discounted);
    // Set once per pair, so where two currencies are shown the pair drawn last decides.
    SetActive(BtnDiscountIcon, discounted);
}

void WeaponSystemPage::ShowPrices(int id, const Wexlo::WeaponInfo* w) {
    // Not null here: flushequip returns early for a weapon without goods, and this is called after
    // that check.
    PI = GoodsOf_WeaponSystemPage(id);
    const int c = w->cost_change;
    const size_t k = PI->price_all.size();
    const int n = StageManager::Instance().GetNewestChapterUnLocked();
    const int firstChapter = w->chapterCanUse.empty() ? 0 : w->chapterCanUse.front();
    // Climbs from a price text to the object that frames it, one step for a single price and two
    // for the double one. The numbers describe the template's nesting and have to change with it.
    // Too few parents give null, which the callers test.
    auto group = [](const engine::Ref<engine::Text>& text, int up) -> engine::SceneObject* {
        engine::Transform* at = text ? &text->transform() : nullptr;
        for (int i = 0; i < up && at; ++i) at = at->parent();
        return at ? at->gameObject() : nullptr;
    };
    engine::SceneObject* goldGroup = group(m_text_price_gold, 1);
    engine::SceneObject* diamondGroup = group(m_text_price_diamond, 1);
    engine::SceneObject* bothGroup = group(m_text_price_diamond_both, 2);
    engine::SceneObject* chapterNote = group(m_text_gold_buy_chapter, 1);
    auto showOnly = [&](engine::SceneObject* shown) {
        for (engine::SceneObject* g : {goldGroup, diamondGroup, bothGroup})
            if (g) g->SetActive(g == shown);
    };
    // With two prices, cost_change 1 and first chapter 5, a player in chapter 6 sees gold alone,
    // while one in chapter 3 sees both prices. With cost_change 0 two prices are shown in either
    // case. Goods with one price use their own price_type.
    int single = 0;
    if (k >= 2 && c != 0 && n >= firstChapter)
        single = c;
    else if (k <= 1)
        single = PI->price_type;
    if (k >= 2 && single == 0) {
        showOnly(bothGroup);
        ShowPricePair(id, 2, m_text_price_diamond_both, m_last_text_price_diamond_both);
        ShowPricePair(id, 1, m_text_price_gold_both, m_last_text_price_gold_both);
        // Tells the player from which chapter gold is accepted; OnBuyBtnClick applies the same
        // limit to the purchase.
        if (chapterNote) chapterNote->SetActive(n < firstChapter);
        if (n < firstChapter) SetText(m_text_gold_buy_chapter, std::to_string(firstChapter));
        return;
    }
    if (single == 2) {
        showOnly(diamondGroup);
        ShowPricePair(id, 2, m_text_price_diamond, m_last_text_price_diamond);
    } else if (single == 1) {
        showOnly(goldGroup);
        ShowPricePair(id, 1, m_text_price_gold, m_last_text_price_gold);
    }
}

void WeaponSystemPage::FlushPartRed() {
    // Part types count from 1 and the list from 0. IsLock is tested first, so ID is not used for a
    // weapon the player does not own.
    for (size_t i = 1; i <= partred.size(); ++i)
        if (partred[i - 1]) partred[i - 1]->setEnabled(!IsLock && StorageManager::Instance().PartRed(ID, static_cast<int>(i)));
}

// --- buying, equipping, parts ---

void WeaponSystemPage::OnBuyBtnClick(int clickType) {
    // Both the record and the goods row are needed below, for the chapter limit and for the
    // request.
    if (!CurrentWeaponData || !CurrentWeaponData->weaponInfo || !_purchaseItem) return;
    const int priceType = clickType;
    const Wexlo::WeaponInfo* info = CurrentWeaponData->weaponInfo;
    const int firstChapter = info->chapterCanUse.empty() ? 0 : info->chapterCanUse.front();
    // 1. Gold buys a weapon only from its first usable chapter on.
    if (priceType == 1 && StageManager::Instance().GetNewestChapterUnLocked() < firstChapter) {
        // The guide page is told which chapter opens the gold price, and the purchase ends here
        // without a request.
        PopPageBase* guide = PageManager::Instance().PopPage(
            "GuideWomanPopPage",
            Options{std::any(Assert::Format(Wexlo::Localization::GetText("Equip049"),
                                            {Wexlo::Localization::Instance().ChapterName(firstChapter)})),
                    std::any(Assert::Format(Wexlo::Localization::GetText("Equip050"), {info->chaptershow})),
                    std::any(std::string()), std::any(std::string()), std::any(false), std::any(false)});
        // Both buttons are hidden: the background is the only way out. It sits under the pop-up
        // canvas, so it is looked up on the pop-up itself.
        if (engine::Transform* bg = guide ? guide->transform().Find("bg") : nullptr)
            if (auto* button = bg->gameObject()->GetComponent<engine::Button>()) button->setEnabled(true);
        engine::Trace::Line("page", kPage_WeaponSystemPage + ": gold buys weapon " +
                                        std::to_string(info->id) + " from chapter " +
                                        std::to_string(firstChapter));
        return;
    }
    // 2. and 3. The money.
    const Currency price(static_cast<PriceType>(priceType),
                         WeaponManager::Instance().GetWeaponPrice(info->id, priceType, false));
    // A false result means the player cannot pay, and the purchase stops before the request.
    if (!StoreManager::PopNotEnoughMoneyView(price)) return;
    // 4. to 6. The request.
    if (_buyingCount == 0) _buyingCount = 1;
    // The request takes the share that is still to be paid: a discount of 0.2 is sent as 0.8.
    const float off = WeaponManager::Instance().GetWeaponPriceOff(_purchaseItem->id, priceType);
    engine::Trace::Line("service",
                        kPage_WeaponSystemPage + ": purchase of weapon " + std::to_string(_purchaseItem->id) +
                            " for " + std::to_string(price.Price) + (priceType == 1 ? " gold" : " diamonds"));
    // The reply may come after the page has closed, so it goes through a checked reference. The
    // price is copied, so the report shows what was asked at the time of the click.
    engine::Ref<WeaponSystemPage> self(this);
    StoreManager::Instance().ReqPurchaseGoodswithCount(
        _purchaseItem->id, _buyingCount, false, priceType, 1 - off,
        [self, price](const std::vector<AwardData>&) {
            if (self) self->OnPurchased(price);
        },
        [](int) {});
}

void WeaponSystemPage::OnPurchased(const Currency& price) {
    const Wexlo::PurchaseItem* goods = _purchaseItem;
    if (!goods) return;
    const int priceType = static_cast<int>(price.PriceType);
    // The pop-up would get in the way of the guided steps, so the tutorial goes without it.
    if (!GlobalMiscData::GetIsTutorialBattle())
        PageManager::Instance().PopPage("WeaponBuySuc",
                                        Options{std::any(InfoOf_WeaponSystemPage(goods->id))});
    if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
        if (CurrentWeaponData && CurrentWeaponData->weaponInfo)
            analytics->OnWeaponBuy(*CurrentWeaponData->weaponInfo, price);
    SDK::FalcrestSDKMgr::GetInstance().gaManager.GunGet(goods->id);
    // Run once the weapon is owned, this turns the price panel into the equip panel and clears
    // IsLock, which the red dots on the next line depend on.
    flushequip(ShowWeaponId);
    FlushPartRed();
    for (int i = 0, k = weaponConten ? weaponConten->gameObject()->transform().childCount() : 0;
         i < k && i < static_cast<int>(weaponCells.size()); ++i)
        if (weaponCells[i]) weaponCells[i]->flush();
    type = priceType;
    // Two purchases in quick succession share one effect routine; the pending one is dropped.
    StopCoroutine(mEffect);
    mEffect = StartCoroutine(PurchaseEffect(priceType));
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Pay_success, 1.0f, false);
    EventDispatcher::SendEvent(UIEventKeyDef::UI_BUY_WEAPON_SUCCESS, Options{std::any(goods)});
    RefreshUi();
    engine::Trace::Line("page", kPage_WeaponSystemPage + ": weapon " + std::to_string(goods->id) +
                                    " bought, " + mShownStatus);
    EventDispatcher::SendEvent(UIEventKeyDef::UI_WeaponSystem_OnWeaponHave, std::nullopt);
    // The purchase may have ended the best offer. RefreshTabDiscounts returns early in that case,
    // so the icons have to be cleared here.
    if (!WeaponManager::Instance().WeaponOffMost) HidWeaponOffMostIcon();
}

engine::Routine WeaponSystemPage::PurchaseEffect(int priceType) {
    co_await engine::WaitSeconds(0.01f);
    // Price type 1 plays the gold effect, anything else the jewel effect.
    const engine::Ref<engine::ParticleSystem>& effect = priceType == 1 ? Gold : Jewel;
    if (!effect) co_return;
    effect->gameObject()->SetActive(true);
    effect->Play();
}

void WeaponSystemPage::ReplaceBtnClicked() {
    auto& hud = HudManager::Instance();
    hud.PopWaitView();
    hud.HideWaitViewDelay(0.5f);
    // clicknumber is the owned record's id from flushequip and serves here as a goods id. Without
    // such a goods row nothing is sent.
    const Wexlo::PurchaseItem* row = GoodsOf_WeaponSystemPage(clicknumber);
    if (!row) return;
    if (StageManager::Instance().IsStageLevelWin(row->unlock_num)) {
        engine::Trace::Line("service", kPage_WeaponSystemPage + ": weapon " + std::to_string(clicknumber) +
                                           " to be the primary");
        engine::Ref<WeaponSystemPage> self(this);
        StorageManager::Instance().ReqEquipWeaponChange(
            0, static_cast<int>(WeaponPosType::Primary), clicknumber,
            [self] {
                if (!self) return;
                // The model shakes first as feedback; RefreshUi then reads the new primary weapon
                // and swaps the equip panel for the equipped one, which the trace below reports.
                if (self->playershow) self->playershow->ModelDoudong();
                self->RefreshUi();
                engine::Trace::Line("page", kPage_WeaponSystemPage + ": weapon " +
                                                std::to_string(self->ShowWeaponId) + " shown, " +
                                                self->mShownStatus);
                UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Equip, 1.0f, false);
            },
            [](int) {});
        return;
    }
    const Wexlo::StageLevel* stage = Wexlo::DAO<Wexlo::StageLevel>::GetById(row->unlock_num);
    hud.PopOneBtnNotice({Assert::Format(Wexlo::Localization::GetText("Weapon040"),
                                        {stage ? std::to_string(stage->chapter_id) : std::string("??")}),
                         Wexlo::Localization::GetText("Equip014"), [] {}});
}

void WeaponSystemPage::partbtn(int partid) {
    auto& pages = PageManager::Instance();
    pages.ClearSaveedOption(gameObject()->name());
    HudManager::Instance().PopWaitView();
    HudManager::Instance().HideWaitViewDelayFull(0.2f);
    // The model is removed before the change of page, as in backbtn.
    if (playershow) playershow->Deletemodel();
    // In the part-upgrade tutorial part 3 opens whichever button was tapped, so the guided steps
    // meet the part they expect.
    const int part = GlobalMiscData::TutorialPhase() == kTutorialUpgradeWeaponPart ? 3 : partid;
    engine::Trace::Line("page", kPage_WeaponSystemPage + ": part " + std::to_string(part) +
                                    " of weapon row " + std::to_string(clicknumber));
    // The order of the options is a contract with the part page: part type, weapon row id, shelf
    // position. The page name is spelled differently from the class.
    pages.GoPage("Weaponpartinfopage", Options{std::any(part), std::any(clicknumber), std::any(weaponpos)});
    EventDispatcher::SendEvent(UIEventKeyDef::ItemAutoRotate, std::nullopt);
}

void WeaponSystemPage::backbtn() {
    if (playershow) playershow->Deletemodel();
    PageManager::Instance().Back();
}

// The store opens over the armory, which stays where the player left it.
void WeaponSystemPage::ShopPage() {
    PageManager::Instance().PopPage("StorePageLS", Options{std::any(0)});
}

void WeaponSystemPage::ShopJewelPage() {
    PageManager::Instance().PopPage("StorePageLS", Options{std::any(1)});
}

// --- bus handlers ---

MaybeOptions WeaponSystemPage::OnWeaponPartInfoUpgrade(bool, const MaybeOptions&) {
    RefreshUi();
    return std::nullopt;
}

MaybeOptions WeaponSystemPage::OnWeaponDisIsShow(bool, const MaybeOptions& options) {
    // Takes exactly one option. The id is stored before the discount text is looked up, because
    // the bolt sign and the part badge read it afterwards even when there is no offer.
    if (!options || options->size() != 1) return std::nullopt;
    const int* id = std::any_cast<int>(&options->front());
    if (!id) return std::nullopt;
    weaponID = *id;
    const auto& catalogue = WeaponManager::Instance();
    if (catalogue.WeaponOffMost && catalogue.WeaponOffMost->WeaponId() == *id)
        SetText(BtnDiscountText, Percent(catalogue.WeaponOffMost->PriceOff()));
    // Runs after the best offer, so the offer of the weapon's own type has the last word on the
    // text. Assault rifles are not looked up here.
    for (WeaponType t : {WeaponType::Snipe, WeaponType::Shotgun, WeaponType::Pistol}) {
        auto found = catalogue.WeaponOff.find(t);
        if (found != catalogue.WeaponOff.end() && found->second && found->second->WeaponId() == *id)
            SetText(BtnDiscountText, Percent(found->second->PriceOff()));
    }
    return std::nullopt;
}

MaybeOptions WeaponSystemPage::OnRefreshWeaponPro(bool, const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    const int* id = std::any_cast<int>(&options->front());
    if (!id) return std::nullopt;
    // The record is optional: with the id alone, or with a second value of another type, the rows
    // are drawn with null.
    std::shared_ptr<WeaponData> record;
    if (options->size() > 1)
        if (const auto* given = std::any_cast<std::shared_ptr<WeaponData>>(&(*options)[1])) record = *given;
    for (auto& row : WeaponPro)
        if (row) row->init(*id, record);
    // The name comes from the selected record, not from the id in the event, so an event for
    // another weapon does not rename the page.
    if (CurrentWeaponData) SetText(WeaponName, NameOf_WeaponSystemPage(CurrentWeaponData->weaponInfo));
    return std::nullopt;
}

MaybeOptions WeaponSystemPage::OnBtnsActiveSelf(bool, const MaybeOptions&) {
    StopCoroutine(mBtnsRoutine);
    mBtnsRoutine = StartCoroutine(BtnsActiveLater());
    return std::nullopt;
}

MaybeOptions WeaponSystemPage::OnShowBoltType(bool, const MaybeOptions& options) {
    if (!options || options->empty()) return std::nullopt;
    const auto* w = std::any_cast<const Wexlo::WeaponInfo*>(&options->front());
    if (!w || !*w) return std::nullopt;
    const bool bolt = (*w)->isbolt == 1;
    // The first entry is lit for a bolt weapon and the others for the rest. Without a bolt, entry
    // 0 compares true with false and is dimmed, while entry 1 compares false with false and is
    // lit.
    for (size_t i = 0; i < _Bolt.size(); ++i)
        if (_Bolt[i]) _Bolt[i]->setColor((i == 0) == bolt ? engine::Color{1, 1, 1, 1} : _BoltColor);
    return std::nullopt;
}

MaybeOptions WeaponSystemPage::OnShowBoltText(bool, const MaybeOptions&) {
    SetActive(Shuanju, false);
    SetActive(Lianju, false);
    return std::nullopt;
}

MaybeOptions WeaponSystemPage::OnExitWeaponmodel(bool, const MaybeOptions&) {
    ExitWeaponmodel();
    return std::nullopt;
}

// --- template fields ---

void WeaponSystemPage::Serialize(engine::Fields& f) {
    PageBase::Serialize(f);
    // Templates are stored as paths. Writing saves the path, reading loads the template again, and
    // an empty path leaves the field as it was. The strings below are the keys of the stored data,
    // so renaming one cuts the link to the widget saved under it.
    auto prefab = [&f](const std::string& name, engine::TemplatePtr& tpl) {
        std::string path = tpl ? tpl->path : "";
        f.Asset(name, path);
        if (f.reading() && !path.empty()) tpl = engine::Templates::Load(path);
    };
    prefab("WeaponCellPrefab", WeaponCellPrefab);
    prefab("VipWeaponCellPrefab", VipWeaponCellPrefab);
    f.Ref("FalcrestView", FalcrestView), f.Ref("ShotgunView", ShotgunView);
    f.Ref("HandGunView", HandGunView), f.Ref("ARGunView", ARGunView);
    f.Ref("SnipeEnter", SnipeEnter), f.Ref("SnipeNoEnter", SnipeNoEnter);
    f.Ref("ShotGunEnter", ShotGunEnter), f.Ref("ShotGunNoEnter", ShotGunNoEnter);
    f.Ref("HandGunEnter", HandGunEnter), f.Ref("HandGunNoEnter", HandGunNoEnter);
    f.Ref("ARGunEnter", ARGunEnter), f.Ref("ARGunNoEnter", ARGunNoEnter);
    f.Ref("WeaponSRText", WeaponSRText), f.Ref("WeaponSGText", WeaponSGText);
    f.Ref("WeaponHGText", WeaponHGText), f.Ref("WeaponARText", WeaponARText);
    f.Ref("weaponConten", weaponConten), f.Ref("ShotgunContent", ShotgunContent);
    f.Ref("HandGunContent", HandGunContent), f.Ref("ARContent", ARContent);
    f.Ref("CurSnipeNum", CurSnipeNum), f.Ref("CurShotGunNum", CurShotGunNum);
    f.Ref("CurHandGunNum", CurHandGunNum), f.Ref("CurARGunNum", CurARGunNum);
    f.Ref("WeaponSv", WeaponSv), f.Ref("WeaponSt", WeaponSt), f.Ref("WeaponHd", WeaponHd);
    f.Ref("WeaponAr", WeaponAr);
    f.Ref("SnipeDiscountIcon", SnipeDiscountIcon), f.Ref("SnipeDiscountText", SnipeDiscountText);
    f.Ref("ShotGunDiscountIcon", ShotGunDiscountIcon), f.Ref("ShotGunDiscountText", ShotGunDiscountText);
    f.Ref("HandGunDiscountIcon", HandGunDiscountIcon), f.Ref("HandGunDiscountText", HandGunDiscountText);
    f.Ref("SnipeLeveupPartNumObj", SnipeLeveupPartNumObj), f.Ref("SnipeLevelUpPartNum", SnipeLevelUpPartNum);
    f.Ref("ShotGunLeveupPartNumObj", ShotGunLeveupPartNumObj);
    f.Ref("ShotGunLevelUpPartNum", ShotGunLevelUpPartNum);
    f.Ref("HandGunLeveupPartNumObj", HandGunLeveupPartNumObj);
    f.Ref("HandGunLevelUpPartNum", HandGunLevelUpPartNum);
    f.Ref("sc", sc), f.Ref("glp", glp), f.Ref("WeaponName", WeaponName);
    f.Field("WeaponColor", WeaponColor);
    f.Ref("HintBtn", HintBtn);
    f.RefList("signs", signs);
    f.Ref("BtnDiscountIcon", BtnDiscountIcon), f.Ref("BtnDiscountText", BtnDiscountText);
    f.Ref("LevelUpBtnPart", LevelUpBtnPart), f.Ref("LevelUpBtnPartText", LevelUpBtnPartText);
    f.Ref("Mask", Mask), f.Ref("leftPanleInfo", leftPanleInfo), f.Ref("_WeaponMode", _WeaponMode);
    f.RefList("WeaponPro", WeaponPro);
    f.Ref("Equipped", Equipped), f.Ref("Unfitted", Unfitted), f.Ref("m_obj_buy", m_obj_buy);
    f.Ref("NoUnLock", NoUnLock);
    f.Ref("EquippedText", EquippedText), f.Ref("UnfittedText", UnfittedText), f.Ref("Locktext", Locktext);
    f.Ref("NoUnLockImage", NoUnLockImage);
    f.Ref("m_text_price_gold", m_text_price_gold), f.Ref("m_last_text_price_gold", m_last_text_price_gold);
    f.Ref("m_text_price_diamond", m_text_price_diamond);
    f.Ref("m_last_text_price_diamond", m_last_text_price_diamond);
    f.Ref("m_text_price_diamond_both", m_text_price_diamond_both);
    f.Ref("m_last_text_price_diamond_both", m_last_text_price_diamond_both);
    f.Ref("m_text_price_gold_both", m_text_price_gold_both);
    f.Ref("m_last_text_price_gold_both", m_last_text_price_gold_both);
    f.Ref("m_text_gold_buy_chapter", m_text_gold_buy_chapter);
    f.RefList("partred", partred);
    f.Ref("Gold", Gold), f.Ref("Jewel", Jewel);
    f.Ref("playershow", playershow), f.Ref("_3Dshow", _3Dshow);
    f.Ref("BtnsParent", BtnsParent), f.Ref("weaponDown", weaponDown), f.Ref("EnterDownloadBtn", EnterDownloadBtn);
    f.Ref("EnterModebtn", EnterModebtn);
    f.Ref("MiDanText", MiDanText), f.Ref("DuDanTouText", DuDanTouText);
    f.Ref("Shuanju", Shuanju), f.Ref("Lianju", Lianju);
    f.Ref("Xuetransform", Xuetransform), f.Ref("xueenterpos", xueenterpos), f.Ref("xueexitpos", xueexitpos);
    // Handled like the prefabs, except that reading an empty path clears the texture. A path that
    // does not load is logged, and the viewer is then given a null texture.
    std::string texture = _3DTexture ? _3DTexture->path() : "";
    f.Asset("_3DTexture", texture);
    if (f.reading()) {
        _3DTexture = texture.empty() ? nullptr : engine::Resources::Load<engine::Texture>(texture);
        if (!texture.empty() && !_3DTexture) engine::Log::Error("WeaponSystemPage: no texture " + texture);
    }
    f.Ref("ModelTs", ModelTs), f.Ref("EnterDownloadText", EnterDownloadText);
    f.Ref("weaponDownText", weaponDownText), f.Ref("weaponDownSlider", weaponDownSlider);
    f.Ref("NetworkAnomaly", NetworkAnomaly);
    f.Ref("rightBtn", rightBtn), f.Ref("_WeaponShow", _WeaponShow);
    f.Ref("leftTransformAnchor", leftTransformAnchor), f.Ref("rightTransformAnchor", rightTransformAnchor);
    f.Ref("downTransformAnchor", downTransformAnchor);
    f.Ref("Xue", Xue), f.Ref("yanhuo", yanhuo), f.Ref("Vip_BG", Vip_BG);
    f.RefList("_Bolt", _Bolt);
    f.Field("_BoltColor", _BoltColor);
    f.Ref("LuDan", LuDan), f.Ref("DuDanTou", DuDanTou);
}
