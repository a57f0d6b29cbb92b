#pragma once
// A gift pack of the store's gift shelf, with its share off the price.
#include "engine/ui/Image.h"
#include "store/goods/StoreGoodsCell.h"

class StoreGiftItem : public StoreGoodsCell {
public:
    StoreGiftItem();

    void RefreshUI() override;
    // "20% OFF" for a factor of 0.8.
    static std::string DiscountDesc(float factor);

    // --- buttons ---
    void BuyBtnClicked() { Buy(); }
    void Buy();
    void ItemClicked();  // the pack's contents

    // "UI_SP_BuyGoods" [goods id, count]: this cell's goods buy at once.
    MaybeOptions OnBuyGift(bool hasCallBack, const MaybeOptions& options);

    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> itemIcon, colorBg;
    engine::Ref<Label> itemName, DiscountText, timeBuyTip, saleBuyTip, price;
    engine::Ref<engine::SceneObject> timeLimitBuyObj;

private:
    void Bought(const std::vector<AwardData>& awards);
};
