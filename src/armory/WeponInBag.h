#pragma once
// A cell of the weapon swap list: one owned weapon with its power, level, name, icon and grade
// frame; a click announces the pick and takes the list's selection mark.
#include <memory>

#include "armory/WeaponData.h"
#include "data/RowMap.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class WeponInBag : public WidgetBase {
public:
    WeponInBag();

    // [record (std::shared_ptr<WeaponData>), row map (Wexlo::RowMap), selected (bool)].
    void Init(const MaybeOptions& options) override;
    void RefreshUI();
    // Sends "UI_ChangeWeapon_info" with [record, row map]; an unmarked cell also takes the mark.
    void WeaponChangeOKClick();
    void CancleSelected();

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Image> _qualty_fram;
    engine::Ref<Label> _fire_value, _weapon_name, _weapon_lv;
    engine::Ref<engine::Image> _gun_img;
    engine::Ref<engine::SceneObject> _weapon_selected;
    std::shared_ptr<WeaponData> _weapondata;
    bool IsSelected = false;
    Wexlo::RowMap weapon;  // the player_weapon row
};
