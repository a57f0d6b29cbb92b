#pragma once
// A weapon of the store's weapon and discount shelves: its top-level power, the discounted price,
// and, for the two promotion goods, a share or rating button in place of the buy button.
#include <cstdint>

#include "engine/ui/Image.h"
#include "store/goods/StoreWeaponCell.h"

class StoreWeaponItem : public StoreWeaponCell {
public:
    static constexpr int ShareGoodsId = 30007, RatingGoodsId = 30008;
    static inline const std::string FreePriceSprite = "Textues/Common/MenuIcon/FaceBook";

    StoreWeaponItem();

    void RefreshUI() override;
    int64_t Price() const { return _purchaseItem ? _purchaseItem->price : 0; }

    // --- buttons ---
    // The rating offer: opens the game's store page, then buys.
    void GoogleComment();
    void shareFaceBook() {}
    void FBShare() {}

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> weaponIcon, weaponframe, priceIcon;
    engine::Ref<Label> weaponMaxFire, maxStarTip, discountNum, lastNum, timeBuyTip, saleBuyTip, price;
    engine::Ref<engine::SceneObject> rentTimeObj, discount, timeLimitBuyObj, saleLimitBuyObj;
    engine::Ref<engine::SceneObject> buyBtn, faceBookBtn, GoogleBtn;

protected:
    std::shared_ptr<WeaponData> MakeMaxLvData() const override;
    void TakeRequestedCount(int count) override { _buyingCount = count; }
};
