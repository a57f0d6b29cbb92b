/*
 * Fills a list cell from the weapon passed as its first option, writing each widget that the
 * template has bound and leaving the cell as it was when there is no weapon.
 */
#include "armory/WeaponPreviewCell.h"

#include "armory/WidgetOptions.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_WeaponPreviewCell =
    engine::ComponentRegistry::Register<WeaponPreviewCell>("WeaponPreviewCell");
}

void WeaponPreviewCell::Refresh(const MaybeOptions& options) {
    // An absent option becomes null, which RefreshUI takes as nothing to draw; a recycled cell
    // then keeps its previous contents.
    _weaponData = armory::OptionOr<std::shared_ptr<WeaponData>>(options, 0, nullptr);
    RefreshData();
    RefreshUI();
}

void WeaponPreviewCell::RefreshUI() {
    if (!_weaponData) return;
    const WeaponData& weapon = *_weaponData;
    if (rate) rate->setText(weapon.appraise);
    const std::string power =
        "<color=#0bda66>" + Wexlo::Localization::GetText("info017") + "</color> " + std::to_string(weapon.power.Value());
    if (fire) fire->Text(power);
    const std::string level = Wexlo::Localization::GetText("info004") + " " + std::to_string(weapon.props.lv);
    if (lv) lv->Text(level);
    if (label_name) label_name->Key(weapon.name);
    // A weapon without an item row asks for the icon of an empty name, so the sprite is still
    // assigned.
    if (icon)
        icon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(weapon.propsCfg ? weapon.propsCfg->icon : "", true, false));
    if (sign) sign->setSprite(Wexlo::ResUtil::GetWeaponTypeSign(weapon.type));
}

void WeaponPreviewCell::Serialize(engine::Fields& f) {
    f.Ref("rate", rate);
    f.Ref("fire", fire);
    f.Ref("lv", lv);
    f.Ref("label_name", label_name);
    f.Ref("sign", sign);
    f.Ref("icon", icon);
    f.Ref("colorBg", colorBg);
}
