/*
 * Turns one goods row into a drawn weapon entry and keeps it current from bus events. Init stores
 * the goods and calls RefreshUI, which picks the badge, counts finished part upgrades and runs
 * flush; flush leads through IsPlayerUnlock to flushnew, which needs the inventory key found just
 * before. A click stores the looked-at flag and sends the weapon id over the bus, and
 * RefreshCellUI compares that id with the cell's own to set the selection. The bus handlers are
 * registered only between OnEnable and OnDisable.
 */
#include "armory/WeaponCell.h"

#include <cstdio>

#include "armory/PartUpgradeItem.h"
#include "armory/SpriteFields.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponManager.h"
#include "armory/WeaponPartUpgradeManager.h"
#include "core/Assert.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/device/Settings.h"
#include "progression/UserRoleManager.h"
#include "store/StoreManager.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/popups/HudManager.h"

namespace {
const bool registered_WeaponCell = engine::ComponentRegistry::Register<WeaponCell>("WeaponCell");

const std::string kUpgradeDone = "UI_Upgrade_TimeComplete_Show";
const std::string kCellClick = "UI_WeaponSystem_OnWeaponCellClick";
const std::string kWeaponHave = "UI_WeaponSystem_OnWeaponHave";
}  // namespace

WeaponCell::WeaponCell() {
    RegisterMethod("OnthisBtnClick", [this] { OnthisBtnClick(); });
}

// --- filling ---

void WeaponCell::Init(const Options& options) {
    // These casts need the exact stored type: a pointer to non-const goods, or an index that is
    // not an int, throws std::bad_any_cast.
    pi = std::any_cast<const Wexlo::PurchaseItem*>(options.at(0));
    id = std::any_cast<int>(options.at(1));
    Assert::Be(pi != nullptr, "WeaponCell without goods");
    PurchaseId = pi->id;
    WeaponId = pi->item1_id;
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    // Before any click the weapon carried as primary is the selected one; without role data
    // nothing is selected.
    isSelect = role && WeaponId == role->srvData.primary;
    mInited = true;
    RefreshUI();
    RefreshSelect();
    ShowWeaponDis();
}

bool WeaponCell::Owned() const {
    return StorageManager::Instance().weaponDict.Contains(WeaponId);
}

// Owning the weapon hides its discount. When it is not owned the discount icon is left as it was,
// because ShowWeaponDis decides that case.
void WeaponCell::ShowOwnedMarks() {
    const bool owned = Owned();
    SetActive(Have, owned);
    if (owned) SetActive(DiscountIcon, false);
}

void WeaponCell::ShowRedBadge(bool on) {
    if (!RedNumber) return;
    if (engine::Transform* badge = RedNumber->transform().parent()) badge->gameObject()->SetActive(on);
}

void WeaponCell::RefreshUI() {
    const Wexlo::WeaponInfo* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(PurchaseId);
    _props = StorageManager::Instance().GetProps(WeaponId);
    if (WeaponcellIcon) {
        engine::SceneObject* decoration = WeaponcellIcon->transform().childCount() > 0
                                              ? WeaponcellIcon->transform().GetChild(0)->gameObject()
                                              : nullptr;
        auto badge = [&](const std::shared_ptr<engine::Sprite>& sprite, bool withDecoration) {
            WeaponcellIcon->setSprite(sprite);
            if (decoration) decoration->SetActive(withDecoration);
        };
        // Later badges replace earlier ones: an event weapon priced in type 2 ends with
        // ShengDanSprite, not JewelSprite, and the ChunjieWeaponId test after this block overrides
        // even VIP. Only the VIP badge keeps the decoration child visible.
        if (info && info->s_type == static_cast<int>(Wexlo::WeaponInfo::E_SubType::Vip)) {
            badge(VIP, true);
            if (VIPWeaponText) VIPWeaponText->setColor(VIPWeaponColor);
        } else {
            if (pi && pi->price_type == 2) badge(JewelSprite, false);
            if (info && info->s_type == static_cast<int>(Wexlo::WeaponInfo::E_SubType::Event)) badge(ShengDanSprite, false);
        }
        if (WeaponId == ChunjieWeaponId) badge(ChunjieSprite, false);
    }
    int finished = 0;
    // Dividing by 100 drops the last two digits of the part row id and leaves the weapon: 10302432
    // / 100 is 103024. An upgrade counts as finished once its remaining time is 0 or less.
    for (const auto& item : WeaponPartUpgradeManager::Instance().PartUpgradeItemList)
        if (item && item->weaponPartInfo && item->weaponPartInfo->id / 100 == PurchaseId && item->CureentTime() <= 0)
            ++finished;
    if (finished >= 1 && RedNumber) RedNumber->setText(std::to_string(finished));
    ShowRedBadge(finished >= 1);
    RrefreshUpgrade();
    ShowOwnedMarks();
    flush();
    if (_ChapterShow)
        _ChapterShow->setText(
            Assert::Format(Wexlo::Localization::GetText("Equip033"), {info ? info->chaptershow : std::string()}));
}

void WeaponCell::RrefreshUpgrade() {
    const int n = WeaponPartUpgradeManager::Instance().IsHaveLevelUpForOneWeapon(WeaponId);
    if (Leveluptim) Leveluptim->gameObject()->SetActive(n >= 1);
    SetActive(GantanhaoObj, n >= 1);
    if (n >= 1 && Gantanhao) Gantanhao->setText(std::to_string(n));
}

void WeaponCell::flush() {
    IsPlayerUnlock();
    // Goods with unlock_type 3 keep their name secret behind question marks.
    if (WeaponName && pi)
        WeaponName->setText(pi->unlock_type == 3 ? std::string("???") : Wexlo::Localization::GetText(pi->name));
    ShowOwnedMarks();
}

void WeaponCell::IsPlayerUnlock() {
    // Hidden first because flushnew touches this mark only for an owned weapon; otherwise a reused
    // cell could keep it from earlier goods.
    SetActive(New, false);
    auto& storage = StorageManager::Instance();
    ID = 0;
    bool primary = false;
    // ID takes the first matching inventory key, but the loop runs on, since a later record of the
    // same weapon may be the one carried as primary.
    for (const auto& [key, weapon] : storage.weaponDict) {
        if (!weapon || weapon->props.weapon_id != WeaponId) continue;
        if (ID == 0) ID = key;
        if (weapon->equipState == WeaponEquipState::PlayerPrimary) primary = true;
    }
    SetActive(Equip, primary);
    IsBuy = Owned();
    const PurchaseLock lock = StoreManager::IsLockPurchase(PurchaseId);
    if (!lock.islock && lock.UnlockType != UnLockType::NoType) {
        if (!IsBuy) SetActive(Lock, true);
    } else {
        SetActive(Lock, false);
    }
    flushnew();
}

void WeaponCell::flushnew() {
    IsBuy = Owned();
    if (IsBuy) SetActive(New, !WeaponIslooked());
}

bool WeaponCell::WeaponIslooked() {
    // Uses the ID that IsPlayerUnlock has just set; inventory key 57 gives the device key "571". A
    // flag that was never stored reads as 0, so the weapon counts as new.
    ppstring = LookedKey(ID);
    return engine::Settings::GetInt(ppstring, 0) == 1;
}

void WeaponCell::ShowDiscount(float priceOff) {
    SetActive(DiscountIcon, true);
    char text[32];
    // Seven significant digits hide float noise and %g drops trailing zeros: 0.3f * 100 lies
    // slightly above 30 but still prints as "30".
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(priceOff * 100));
    if (DiscountText) DiscountText->setText(std::string(text) + "%");
}

void WeaponCell::ShowWeaponDis() {
    auto& catalogue = WeaponManager::Instance();
    // The top discount either shows or hides the icon. The loop over the three types below can
    // only show it, so a weapon found there gets its icon back, and its type's percentage replaces
    // the top one.
    if (catalogue.WeaponOffMost) {
        if (catalogue.WeaponOffMost->WeaponId() == WeaponId)
            ShowDiscount(catalogue.WeaponOffMost->PriceOff());
        else
            SetActive(DiscountIcon, false);
    }
    for (WeaponType type : {WeaponType::Snipe, WeaponType::Shotgun, WeaponType::Pistol}) {
        auto found = catalogue.WeaponOff.find(type);
        if (found != catalogue.WeaponOff.end() && found->second && found->second->WeaponId() == WeaponId)
            ShowDiscount(found->second->PriceOff());
    }
}

void WeaponCell::RefreshSelect() {
    SetActive(Select, isSelect);
}

// --- input and the bus ---

void WeaponCell::OnthisBtnClick() {
    auto& hud = HudManager::Instance();
    hud.PopWaitView();
    hud.HideWaitViewDelay(0.3f);
    EventDispatcher::SendEvent("UI_WeaponSystem_ShowBoltText", std::nullopt);
    // Stored before kCellClick goes out, because RefreshCellUI reads the flag again through
    // flushnew; in the other order the clicked cell would still be drawn as new.
    engine::Settings::SetInt(LookedKey(ID), 1);
    const Options weapon{std::any(WeaponId)};
    EventDispatcher::SendEvent("UI_WeaponSystem_OnWeaponbtnClick", weapon);
    EventDispatcher::SendEvent(kCellClick, weapon);
    EventDispatcher::SendEvent("UI_WeaponSystem_OnWeaponDisIsShow", weapon);
    EventDispatcher::SendEvent("UI_WeaponSystem_BtnsActiveSelf", std::nullopt);
    EventDispatcher::SendEvent("UI_WeaponSystem_RefreshWeaponPro",
                               Options{std::any(WeaponId), std::any(StorageManager::Instance().GetWeaponData(WeaponId))});
    EventDispatcher::SendEvent("UI_WeaponSystem_ShowBoltType",
                               Options{std::any(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(WeaponId))});
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Click, 1.0f, false);
}

MaybeOptions WeaponCell::RefreshCellUI(bool, const MaybeOptions& options) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing, so an event
    // with no usable id just deselects the cell.
    const int* clicked = options && !options->empty() ? std::any_cast<int>(&(*options)[0]) : nullptr;
    isSelect = clicked && *clicked == WeaponId;
    RefreshUI();
    RefreshSelect();
    return std::nullopt;
}

MaybeOptions WeaponCell::WeaponIsHave(bool, const MaybeOptions&) {
    ShowOwnedMarks();
    return std::nullopt;
}

MaybeOptions WeaponCell::RefashHavelevelUp(bool, const MaybeOptions&) {
    // Hides the finished count without recounting it; the next RefreshUI counts again. Only the
    // level-up marks are recomputed here.
    ShowRedBadge(false);
    RrefreshUpgrade();
    return std::nullopt;
}

// The reference is taken by value so that it lives in the coroutine across the wait, and it is
// tested afterwards because the object may be gone by then.
engine::Routine WeaponCell::OpenAni(engine::Ref<engine::Animator> animator) {
    co_await engine::WaitSeconds(0.1f);
    if (animator) animator->gameObject()->SetActive(true);
}

void WeaponCell::Listen(bool on) {
    // Both directions build their handlers from the same object and methods, so the ones passed
    // for removal match the ones registered. A new event needs a line in each branch.
    const auto upgrade = engine::Handler::Of(this, &WeaponCell::RefashHavelevelUp);
    const auto click = engine::Handler::Of(this, &WeaponCell::RefreshCellUI);
    const auto have = engine::Handler::Of(this, &WeaponCell::WeaponIsHave);
    if (on) {
        EventDispatcher::RegEvent(kUpgradeDone, upgrade);
        EventDispatcher::RegEvent(kCellClick, click);
        EventDispatcher::RegEvent(kWeaponHave, have);
    } else {
        EventDispatcher::UnRegEvent(kUpgradeDone, upgrade);
        EventDispatcher::UnRegEvent(kCellClick, click);
        EventDispatcher::UnRegEvent(kWeaponHave, have);
    }
}

void WeaponCell::OnEnable() {
    Listen(true);
    // The component can be enabled before Init has given it a weapon, so listening starts at once
    // but the marks wait. Later enables refresh the upgrade marks that may have changed while
    // events were not heard.
    if (!mInited) return;
    ShowRedBadge(false);
    RrefreshUpgrade();
}

void WeaponCell::OnDisable() {
    Listen(false);
}

// Lists only what is set on the template; the goods, ID, IsBuy and the selection are left out
// because Init and the refreshes derive them.
void WeaponCell::Serialize(engine::Fields& f) {
    f.Ref("Select", Select);
    f.Ref("Lock", Lock);
    f.Ref("Equip", Equip);
    f.Ref("New", New);
    f.Ref("Have", Have);
    f.Ref("WeaponName", WeaponName);
    armory::SpriteField(f, "VIP", VIP);
    armory::SpriteField(f, "JewelSprite", JewelSprite);
    armory::SpriteField(f, "ShengDanSprite", ShengDanSprite);
    armory::SpriteField(f, "ChunjieSprite", ChunjieSprite);
    f.Ref("WeaponcellIcon", WeaponcellIcon);
    f.Ref("VIPWeaponText", VIPWeaponText);
    f.Field("VIPWeaponColor", VIPWeaponColor);
    f.Ref("_ChapterShow", _ChapterShow);
    f.Ref("GantanhaoObj", GantanhaoObj);
    f.Ref("Gantanhao", Gantanhao);
    f.Ref("DiscountIcon", DiscountIcon);
    f.Ref("DiscountText", DiscountText);
    f.Ref("RedNumber", RedNumber);
    f.Ref("Leveluptim", Leveluptim);
}
