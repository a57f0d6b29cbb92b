/*
 * Draws one owned weapon as a list cell and reports clicks on it through events. Init stores the
 * record, its row map and the mark, and RefreshUI hands them to the shared DrawSwapCell.
 */
#include "armory/WeponInBag.h"

#include "armory/SwapCellDrawing.h"
#include "armory/WidgetOptions.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_WeponInBag = engine::ComponentRegistry::Register<WeponInBag>("WeponInBag");
}

WeponInBag::WeponInBag() {
    RegisterMethod("WeaponChangeOKClick", [this] { WeaponChangeOKClick(); });
}

void WeponInBag::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    _weapondata = armory::OptionOr<std::shared_ptr<WeaponData>>(options, 0, nullptr);
    weapon = armory::OptionOr(options, 1, Wexlo::RowMap{});
    IsSelected = armory::OptionOr(options, 2, false);
    RefreshUI();
}

void WeponInBag::RefreshUI() {
    // Without a record the cell keeps what it showed before.
    if (!_weapondata) return;
    const WeaponData& w = *_weapondata;
    armory::DrawSwapCell({_fire_value.get(), _weapon_lv.get(), _weapon_name.get(), _gun_img.get(), _qualty_fram.get(),
          _weapon_selected.get()},
         w, w.name, Wexlo::ResUtil::GetPropIconByIconName(w.propsCfg ? w.propsCfg->icon : "", true, false), 0.8f,
         IsSelected);
}

void WeponInBag::WeaponChangeOKClick() {
    // Goes out on every click, even when the cell is already marked; the selection event below is
    // sent only when the mark is newly taken.
    EventDispatcher::SendEvent("UI_ChangeWeapon_info", Options{std::any(_weapondata), std::any(weapon)});
    if (IsSelected) return;
    // Set before the event is sent; RefreshUI runs after it and draws whatever value the flag has
    // by then.
    IsSelected = true;
    EventDispatcher::SendEvent("UI_CWE_WeaponSelected", Options{std::any(weapon)});
    RefreshUI();
}

void WeponInBag::CancleSelected() {
    IsSelected = false;
    if (_weapon_selected) _weapon_selected->SetActive(false);
}

void WeponInBag::Serialize(engine::Fields& f) {
    f.Ref("_qualty_fram", _qualty_fram);
    f.Ref("_fire_value", _fire_value);
    f.Ref("_weapon_name", _weapon_name);
    f.Ref("_weapon_lv", _weapon_lv);
    f.Ref("_gun_img", _gun_img);
    f.Ref("_weapon_selected", _weapon_selected);
}
