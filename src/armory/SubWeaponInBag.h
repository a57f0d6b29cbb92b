#pragma once
// A cell of the sub-weapon swap list: one owned skill item with its power, level, name, icon, type
// picture and grade frame; a click announces the pick and takes the list's selection mark.
#include <memory>

#include "armory/WeaponSkillData.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class SubWeaponInBag : public WidgetBase {
public:
    SubWeaponInBag();

    // [skill record (std::shared_ptr<WeaponSkillData>), selected (bool)].
    void Init(const MaybeOptions& options) override;
    void RefreshUI();
    // Sends "UI_CWE_ChangeSecondWeapon" with [skill record]; an unmarked cell also takes the mark.
    void WeaponChangeOKClick();
    void subCancleSelected();

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Image> s_qualty_fram;
    engine::Ref<Label> s_fire_value, s_weapon_name, s_weapon_lv;
    engine::Ref<engine::Image> s_gun_img, s_gun_type_img;
    engine::Ref<engine::SceneObject> s_weapon_selected;
    std::shared_ptr<WeaponSkillData> weaponskill;
    bool IsSelected = false;
    SubWeaponInBag* subweib = this;  // the cell itself, as the selection event carries it
};
