/*
 * Shows the weapon in one loadout slot and routes clicks to the page that fits. Init and
 * OnChangeId set whose slot it is, then Refresh looks up the weapon id and record before drawing,
 * since RefreshUI works only from the held _weaponData. The click handlers test the stage gates at
 * the moment of the click, so a newly won level counts without a refresh.
 */
#include "armory/WeaponWidget.h"

#include "armory/StorageManager.h"
#include "armory/WidgetOptions.h"
#include "battle/stage/StageManager.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_WeaponWidget = engine::ComponentRegistry::Register<WeaponWidget>("WeaponWidget");

// The boot object's feature gates, read where they are decided: the stage levels won.
bool SecondWeaponUnlocked() {
    return StageManager::Instance().IsStageLevelWin(11040);
}
// Tests the same stage level as the second slot's gate, so both slots open for replacement
// together; editing one gate leaves the other as it is.
bool MainWeaponReplaceUnlocked() {
    return StageManager::Instance().IsStageLevelWin(11040);
}
bool GunUpgradeUnlocked() {
    return StageManager::Instance().IsStageLevelWin(11020);
}
}  // namespace

WeaponWidget::WeaponWidget() {
    RegisterMethod("ItemClicked", [this] { ItemClicked(); });
    RegisterMethod("ReplaceBtnClicked", [this] { ReplaceBtnClicked(); });
    RegisterMethod("UpgradeBtnClicked", [this] { UpgradeBtnClicked(); });
}

void WeaponWidget::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    // Missing options fall back to the player's own primary slot.
    OnChangeId(armory::OptionOr(options, 0, 0), armory::OptionOr(options, 1, WeaponPosType::Primary));
}

void WeaponWidget::OnChangeId(int who, WeaponPosType type) {
    _who = who;
    _weaponPosType = type;
    Refresh();
}

void WeaponWidget::Refresh() {
    RefreshData();
    RefreshUI();
}

void WeaponWidget::RefreshData() {
    // For a team member, _id and _weaponData keep their present values, and RefreshUI draws
    // whatever record is held. The same happens below while there is no role info.
    if (_who != 0) return;
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    if (!role) return;
    _id = _weaponPosType == WeaponPosType::Primary ? role->srvData.primary : role->srvData.secondary;
    _weaponData = StorageManager::Instance().GetWeaponData(_id);
}

std::string WeaponWidget::PowerText(const std::string& value) {
    // The tag makes just the number white; the caption before it keeps the label's own colour.
    return Wexlo::Localization::GetText("info017") + " <color=#FFFFFFFF>" + value + "</color>";
}

void WeaponWidget::RefreshUI() {
    // Hidden first, so the early return for an empty slot leaves it off; only the player's own
    // filled slot turns it on again at the end.
    if (redImg) redImg->SetActive(false);
    if (!_weaponData) {
        if (noWeaponTip) noWeaponTip->SetActive(true);
        if (weaponObj) weaponObj->SetActive(false);
        const std::string none = PowerText("0");
        if (weaponFireLabel) weaponFireLabel->Text(none);
        return;
    }
    if (noWeaponTip) noWeaponTip->SetActive(false);
    if (weaponObj) weaponObj->SetActive(true);
    if (weaponIcon)
        weaponIcon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(
            _weaponData->propsCfg ? _weaponData->propsCfg->icon : "", true, false));
    if (weaponNameLabel) weaponNameLabel->Key(_weaponData->name);
    const std::string level = Wexlo::Localization::GetText("info004") + " " + std::to_string(_weaponData->Level());
    if (weaponLvLabel) weaponLvLabel->Text(level);
    if (weaponFireLabel) weaponFireLabel->Text(PowerText(std::to_string(_weaponData->power.Value())));
    if (_who == 0 && redImg) redImg->SetActive(true);
}

void WeaponWidget::ItemClicked() {
    if (_weaponData) UpgradeBtnClicked();
    else ReplaceBtnClicked();
}

void WeaponWidget::ReplaceBtnClicked() {
    if (_weaponPosType == WeaponPosType::Secondary && !SecondWeaponUnlocked()) return;
    if (_weaponPosType == WeaponPosType::Primary && !MainWeaponReplaceUnlocked()) return;
    // The values travel as std::any, so the receiver has to cast to exactly int and WeaponPosType,
    // in this order.
    PageManager::Instance().GoPage("SelectWeaponPage", Options{std::any(_who), std::any(_weaponPosType)});
}

void WeaponWidget::UpgradeBtnClicked() {
    if (_weaponPosType != WeaponPosType::Secondary && !GunUpgradeUnlocked()) return;
    if (_weaponPosType == WeaponPosType::Secondary && !SecondWeaponUnlocked()) return;
    // An empty slot goes on to ReplaceBtnClicked, which applies its own gate as well. An empty
    // primary slot therefore needs both levels won on this path, but only the replacement level
    // when it comes through ItemClicked.
    if (!_weaponData) {
        ReplaceBtnClicked();
        return;
    }
    PageManager::Instance().GoPage("WeaponInfoPage", Options{std::any(_id), std::any(false)});
}

void WeaponWidget::Serialize(engine::Fields& f) {
    f.Ref("weaponNameLabel", weaponNameLabel);
    f.Ref("weaponLvLabel", weaponLvLabel);
    f.Ref("weaponFireLabel", weaponFireLabel);
    f.Ref("weaponIcon", weaponIcon);
    f.Ref("noWeaponTip", noWeaponTip);
    f.Ref("weaponObj", weaponObj);
    f.Ref("redImg", redImg);
}
