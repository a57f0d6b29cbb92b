#pragma once
// A loadout slot (primary or secondary): the carried weapon's icon, name, level and power, or the
// empty-slot hint; a click leads to choosing a weapon for the slot or to the carried weapon's page.
#include <memory>

#include "armory/WeaponData.h"
#include "armory/WeaponPosType.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class WeaponWidget : public WidgetBase {
public:
    WeaponWidget();

    // [who (int: 0 the player, else a team member), slot (WeaponPosType)].
    void Init(const MaybeOptions& options) override;
    void OnChangeId(int who, WeaponPosType type);
    using WidgetBase::Refresh;
    void Refresh();
    // With a weapon as UpgradeBtnClicked, without one as ReplaceBtnClicked.
    void ItemClicked();
    // Opens "SelectWeaponPage" with [who, slot] once the slot may be changed.
    void ReplaceBtnClicked();
    // Opens "WeaponInfoPage" with [weapon id, false] once the slot's weapon may be upgraded.
    void UpgradeBtnClicked();

    void Serialize(engine::Fields& f) override;

    engine::Ref<Label> weaponNameLabel, weaponLvLabel, weaponFireLabel;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<engine::SceneObject> noWeaponTip;  // shown while the slot is empty
    engine::Ref<engine::SceneObject> weaponObj;    // the group showing the weapon
    engine::Ref<engine::SceneObject> redImg;       // optional
    std::shared_ptr<WeaponData> _weaponData;
    int _id = 0;   // weapon id of the slot
    int _who = 0;  // 0 the player; a team member's slot is not looked up
    WeaponPosType _weaponPosType = WeaponPosType::Primary;

private:
    void RefreshData();
    void RefreshUI();
    static std::string PowerText(const std::string& value);
};
