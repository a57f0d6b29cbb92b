/*
 * Draws a skill weapon's cell from the rows and the top-level preview that the weapon base class
 * prepares. RefreshUI has two faces: with a preview it shows the top power and frame colour,
 * without one the lease time. The purchase flow is inherited; this class supplies the preview and
 * decides which grades get a result pop-up.
 */
#include "store/goods/StoreSubWeapon.h"

#include "armory/WeaponSkillData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_StoreSubWeapon = engine::ComponentRegistry::Register<StoreSubWeapon>("StoreSubWeapon");
}  // namespace

StoreSubWeapon::StoreSubWeapon() = default;

std::shared_ptr<WeaponData> StoreSubWeapon::MakeMaxLvData() const {
    // Reads both rows without testing them: the base calls this only after finding _props and
    // _propsRev non-null. Any other caller must do the same.
    return WeaponSkillData::GetMaxLvWeaponDataWithId(_props->id, _propsRev->id, _propsRev->appraise);
}

bool StoreSubWeapon::ShowsResult() const {
    // A missing grade row counts as no result pop-up.
    return _propsRev && _propsRev->star >= 3;
}

void StoreSubWeapon::RefreshUI() {
    if (!_purchaseItem) return;
    using Wexlo::ResUtil;
    if (weaponIcon && _props) weaponIcon->setSprite(ResUtil::GetPropIconByIconName(_props->icon, true, false));
    // The cast gives null both when there is no preview and when it is not skill data; the sign
    // then keeps its present sprite.
    if (auto skill = std::dynamic_pointer_cast<WeaponSkillData>(_maxLvWeaponData); skill && weaponSign) {
        weaponSign->setSprite(ResUtil::GetWeaponPropIconByWeaponSubType(*skill, false));
        weaponSign->SetNativeSize();
        // Sets the scale rather than multiplying it, so repeated redraws leave the sign at 0.6 of
        // its native size.
        weaponSign->gameObject()->transform().setLocalScale({0.6f, 0.6f, 1});
    }
    // Stays empty without a weapon row, and the rate label is then drawn blank instead of keeping
    // an earlier grade.
    const std::string appraise = _weaponInfo ? _weaponInfo->appraise : "";
    if (_weaponInfo) {
        if (weaponSignName) weaponSignName->Key(_weaponInfo->type_desc);
        if (weaponName) weaponName->Key(_weaponInfo->name);
    }
    if (weaponRate) {
        weaponRate->Text(appraise);
        if (engine::Text* text = weaponRate->OriginalText()) text->setColor(ResUtil::GetWeaponColorByPropColor(appraise));
    }
    // Chooses between the two faces. The star tip and power line are shown exactly when the rent
    // object is hidden, so a reused cell never shows both.
    const bool top = _maxLvWeaponData != nullptr;
    if (top && weaponframe) weaponframe->setColor(ResUtil::GetWeaponColorByPropColor(appraise));
    Show(maxStarTip, top);
    Show(weaponMaxFire, top);
    if (rentTimeObj) rentTimeObj->SetActive(!top);
    if (top && weaponMaxFire) weaponMaxFire->Text(MaxFireText());
    if (!top && rentTimeDesc) rentTimeDesc->Text(LeaseText());
    // Follows the lease itself, not `top`: a leased weapon that has a preview still gets
    // "shop037".
    if (weaponUseType) weaponUseType->Key(HasLease() ? "shop037" : "shop016");
    DrawLimitLine(saleBuyTip, saleLimitBuyObj.get());
    DrawEndLine(timeBuyTip, timeLimitBuyObj.get());
    DrawPrice(price);
}

void StoreSubWeapon::Serialize(engine::Fields& fields) {
    fields.Ref("weaponIcon", weaponIcon);
    fields.Ref("weaponSign", weaponSign);
    fields.Ref("weaponframe", weaponframe);
    fields.Ref("weaponSignName", weaponSignName);
    fields.Ref("weaponRate", weaponRate);
    fields.Ref("weaponMaxFire", weaponMaxFire);
    fields.Ref("weaponName", weaponName);
    fields.Ref("maxStarTip", maxStarTip);
    fields.Ref("weaponUseType", weaponUseType);
    fields.Ref("timeBuyTip", timeBuyTip);
    fields.Ref("saleBuyTip", saleBuyTip);
    fields.Ref("rentTimeDesc", rentTimeDesc);
    fields.Ref("price", price);
    fields.Ref("rentTimeObj", rentTimeObj);
    fields.Ref("timeLimitBuyObj", timeLimitBuyObj);
    fields.Ref("saleLimitBuyObj", saleLimitBuyObj);
}
