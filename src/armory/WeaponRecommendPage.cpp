/*
 * Shows the trial weapon's icon and name when the panel starts and freezes game time meanwhile.
 * Start records that it stopped the clock, and hiding or destroying the panel both lead to
 * ResumeTime, which acts on that record once.
 */
#include "armory/WeaponRecommendPage.h"

#include "armory/WeaponData.h"
#include "battle/interface/PVEUIManager.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_WeaponRecommendPage =
    engine::ComponentRegistry::Register<WeaponRecommendPage>("WeaponRecommendPage");
}  // namespace

WeaponRecommendPage::WeaponRecommendPage() {
    RegisterMethod("Close", [this] { Close(); });
}

void WeaponRecommendPage::Start() {
    const auto& role = UserRoleManager::Instance().userRoleInfo;
    // Each missing link returns before the clock is touched, so stoppedTime_ stays false and the
    // later callbacks do nothing.
    if (!role || !role->TargetRangeTempWapon()) return;
    const std::shared_ptr<WeaponData>& weapon = role->TargetRangeTempWapon()->TempWeapondata;
    if (!weapon) return;
    engine::Time::setTimeScale(0);
    stoppedTime_ = true;
    const std::string icon = weapon->_purchaseItem ? weapon->_purchaseItem->icon : std::string();
    // The panel uses its own sprite variant: an icon named "m4" is looked up as "m4UINew".
    if (WeaponIcon) WeaponIcon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(icon + "UINew", true, true));
    if (WeaponName) WeaponName->setText(Wexlo::Localization::GetText(weapon->name));
    engine::Trace::Line("popup", "WeaponRecommendPage trial weapon " + std::to_string(weapon->props.weapon_id) +
                                     ", time stopped");
}

void WeaponRecommendPage::Close() {
    gameObject()->SetActive(false);
}

void WeaponRecommendPage::OnDisable() {
    ResumeTime();
}

void WeaponRecommendPage::OnDestroy() {
    ResumeTime();
}

void WeaponRecommendPage::ResumeTime() {
    if (!stoppedTime_) return;
    // Cleared before the page check, so a destroy that follows the hide cannot restart the time
    // that was left to the objectives page.
    stoppedTime_ = false;
    // Under the objectives page the battle stays frozen until that page closes.
    if (PVEUIManager* ui = PVEUIManager::Instance(); ui && ui->CurrentPage == "TaskShowPage") {
        engine::Trace::Line("popup", "WeaponRecommendPage closed, time stays with the objectives page");
        return;
    }
    engine::Time::setTimeScale(1);
    engine::Trace::Line("popup", "WeaponRecommendPage time runs again");
}

void WeaponRecommendPage::Serialize(engine::Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Ref("WeaponIcon", WeaponIcon);
    fields.Ref("WeaponName", WeaponName);
}
