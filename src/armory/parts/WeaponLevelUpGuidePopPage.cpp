/*
 * Compares the power the current stage asks for with the highest the equipped weapon can reach,
 * and leaves for one of two places. A stage beyond that limit loads the UI scene with the armory
 * page and a suggested gold weapon; otherwise the battle screen is told to open the parts of the
 * primary weapon.
 */
#include "armory/parts/WeaponLevelUpGuidePopPage.h"

#include <string>

#include "armory/WeaponData.h"
#include "armory/WeaponManager.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/SectionManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"
#include "store/StoreManager.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_WeaponLevelUpGuidePopPage =
    engine::ComponentRegistry::Register<WeaponLevelUpGuidePopPage>("WeaponLevelUpGuidePopPage");
}

WeaponLevelUpGuidePopPage::WeaponLevelUpGuidePopPage() {
    RegisterMethod("PartLevelUpBtnClick", [this] { PartLevelUpBtnClick(); });
}

void WeaponLevelUpGuidePopPage::PartLevelUpBtnClick() {
    // A missing stage or weapon counts as 0, so without a stage the parts are chosen.
    const Wexlo::StageLevel* stage = SectionManager::Instance().stageLevel;
    const float fire = stage ? stage->fire : 0.0f;
    const auto& equipped = WeaponManager::Instance().WeaponEquiped;
    const int firemax = equipped && equipped->weaponInfo ? equipped->weaponInfo->firemax : 0;
    // Only a greater value leads to the armory: with firemax 280, a stage of 300 goes there, while
    // 280 still goes to the parts.
    if (fire > firemax) {
        auto gold = StoreManager::GetCurrentChapterGoldWeapon();
        const Wexlo::WeaponInfo* info = gold ? gold->weaponInfo : nullptr;
        engine::Trace::Line("popup", "WeaponLevelUpGuidePopPage leads to the armory on weapon " +
                                         std::to_string(info ? info->id : 0));
        // The second option always holds a const WeaponInfo pointer, which is null when there is
        // no gold weapon.
        PageManager::Instance().GoScene("UIScene", Options{std::any(std::string("WeaponSystemPage")), std::any(info)});
        return;
    }
    auto role = UserRoleManager::Instance().userRoleInfo;
    auto primary = role ? role->GetPrimaryWeapon() : nullptr;
    const int weaponId = primary ? primary->props.id : 0;
    engine::Trace::Line("popup", "WeaponLevelUpGuidePopPage leads to the parts of weapon " + std::to_string(weaponId));
    if (PVEUIManager* battle = PVEUIManager::Instance())
        battle->GoWeaponPartinfo(weaponId, stage);
    else
        engine::Log::Error("WeaponLevelUpGuidePopPage: no battle screen to leave");
}
