/*
 * Draws one cell from the skill record and mark flag passed to Init, and answers its click with
 * events. The parts common to both swap lists go through armory::DrawSwapCell; the type picture is
 * added here. IsSelected is the state behind the mark: a click sets it, and the list clears it
 * through subCancleSelected when another cell is picked.
 */
#include "armory/SubWeaponInBag.h"

#include "armory/SwapCellDrawing.h"
#include "armory/WidgetOptions.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_SubWeaponInBag = engine::ComponentRegistry::Register<SubWeaponInBag>("SubWeaponInBag");
}

SubWeaponInBag::SubWeaponInBag() {
    RegisterMethod("WeaponChangeOKClick", [this] { WeaponChangeOKClick(); });
}

void SubWeaponInBag::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    weaponskill = armory::OptionOr<std::shared_ptr<WeaponSkillData>>(options, 0, nullptr);
    IsSelected = armory::OptionOr(options, 1, false);
    RefreshUI();
}

void SubWeaponInBag::RefreshUI() {
    // Without a record the cell keeps whatever it showed before, its mark included.
    if (!weaponskill) return;
    const WeaponSkillData& w = *weaponskill;
    // A record with no weaponInfo still gets an icon through props.weapon_id, but its name key is
    // then empty.
    const int weaponId = w.weaponInfo ? w.weaponInfo->id : w.props.weapon_id;
    armory::DrawSwapCell({s_fire_value.get(), s_weapon_lv.get(), s_weapon_name.get(), s_gun_img.get(), s_qualty_fram.get(),
          s_weapon_selected.get()},
         w, w.weaponInfo ? w.weaponInfo->name : "", Wexlo::ResUtil::GetWeaponSmallIconById(weaponId), 0.7f,
         IsSelected);
    if (s_gun_type_img) {
        s_gun_type_img->setSprite(Wexlo::ResUtil::GetWeaponPropIconByWeaponSubType(w, false));
        s_gun_type_img->SetNativeSize();
        s_gun_type_img->transform().setLocalScale(engine::Vector3(0.6f, 0.6f, 0.6f));
    }
}

void SubWeaponInBag::WeaponChangeOKClick() {
    EventDispatcher::SendEvent("UI_CWE_ChangeSecondWeapon", Options{std::any(weaponskill)});
    // A second click on a marked cell ends here, after the change event has gone out again.
    if (IsSelected) return;
    IsSelected = true;
    // The payload must hold exactly a SubWeaponInBag*, the type the list's any_cast asks for.
    EventDispatcher::SendEvent("UI_CWE_SubWeaponSelected", Options{std::any(subweib)});
    RefreshUI();
}

void SubWeaponInBag::subCancleSelected() {
    IsSelected = false;
    if (s_weapon_selected) s_weapon_selected->SetActive(false);
}

void SubWeaponInBag::Serialize(engine::Fields& f) {
    f.Ref("s_qualty_fram", s_qualty_fram);
    f.Ref("s_fire_value", s_fire_value);
    f.Ref("s_weapon_name", s_weapon_name);
    f.Ref("s_gun_img", s_gun_img);
    f.Ref("s_gun_type_img", s_gun_type_img);
    f.Ref("s_weapon_lv", s_weapon_lv);
    f.Ref("s_weapon_selected", s_weapon_selected);
}
