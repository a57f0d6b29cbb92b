/*
 * Shows the level of one equipment slot and opens the upgrade page for it. The level is read
 * afresh from the player's role data on Start and on every refresh event, so the widget keeps no
 * copy of it. upgradeEquipType counts from 1, while the equips list and the page's option count
 * from 0, so both uses subtract 1.
 */
#include "armory/UpgradeEquipWidget.h"

#include <string>

#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "progression/UserRoleManager.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_UpgradeEquipWidget =
    engine::ComponentRegistry::Register<UpgradeEquipWidget>("UpgradeEquipWidget");
const std::string kRefresh = "UI_MRP_Refresh";
}  // namespace

UpgradeEquipWidget::UpgradeEquipWidget() {
    RegisterMethod("BtnClicked", [this] { BtnClicked(); });
}

void UpgradeEquipWidget::Awake() {
    // Registered from Awake to OnDestroy, not by enabling, so the registration also lasts while
    // the widget is disabled.
    EventDispatcher::RegEvent(kRefresh, engine::Handler::Of(this, &UpgradeEquipWidget::OnRefresh));
}

void UpgradeEquipWidget::OnDestroy() {
    EventDispatcher::UnRegEvent(kRefresh, engine::Handler::Of(this, &UpgradeEquipWidget::OnRefresh));
}

MaybeOptions UpgradeEquipWidget::OnRefresh(bool, const MaybeOptions&) {
    RefreshUI();
    return std::nullopt;
}

void UpgradeEquipWidget::RefreshUI() {
    int level = 0;
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    if (ownedRoleType == Wexlo::RoleType::Player && role) {
        const auto& equips = role->srvData.equips;
        // With four equips, slots 1 to 4 read indexes 0 to 3; a slot of 0 or 5 fails the test and
        // shows level 0.
        if (upgradeEquipType >= 1 && upgradeEquipType <= static_cast<int>(equips.size()))
            level = equips[upgradeEquipType - 1];
    }
    const std::string text = Wexlo::Localization::GetText("info004") + " " + std::to_string(level);
    if (lvLabel) lvLabel->Text(text);
}

void UpgradeEquipWidget::BtnClicked() {
    PageManager::Instance().PopPage("EquipmentUpgradePage",
                                    Options{std::any(upgradeEquipType - 1), std::any(ownedRoleType), std::any(roleId)});
}

void UpgradeEquipWidget::Serialize(engine::Fields& f) {
    f.Ref("lvLabel", lvLabel);
    f.Field("ownedRoleType", ownedRoleType);
    f.Field("upgradeEquipType", upgradeEquipType);
    f.Ref("canUpgradeSign", canUpgradeSign);
    f.Field("roleId", roleId);
}
