#pragma once
// A skill weapon of the store's skill-weapon shelf, with its grade, skill sign and top-level power.
#include "engine/ui/Image.h"
#include "store/goods/StoreWeaponCell.h"

class StoreSubWeapon : public StoreWeaponCell {
public:
    StoreSubWeapon();

    void RefreshUI() override;

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> weaponIcon, weaponSign, weaponframe;
    engine::Ref<Label> weaponSignName, weaponRate, weaponMaxFire, weaponName, maxStarTip, weaponUseType, timeBuyTip,
        saleBuyTip, rentTimeDesc, price;
    engine::Ref<engine::SceneObject> rentTimeObj, timeLimitBuyObj, saleLimitBuyObj;

protected:
    std::shared_ptr<WeaponData> MakeMaxLvData() const override;
    // Only weapons of three stars or more show the result pop-up.
    bool ShowsResult() const override;
};
