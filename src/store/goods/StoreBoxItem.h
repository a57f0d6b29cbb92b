#pragma once
// A loot box of the store's box shelf. Bought from its button or, 0.1 s after the request, from a
// result or detail pop-up; the opened box shows in the box result pop-up.
#include "engine/ui/Image.h"
#include "store/goods/StoreGoodsCell.h"

class StoreBoxItem : public StoreGoodsCell {
public:
    StoreBoxItem();

    void RefreshUI() override;

    // --- buttons ---
    void BuyBtnClicked() { Buy(); }
    void Buy();
    void ItemClicked();  // the box's contents

    // "UI_SP_BuyGoods" [goods id, count]: this cell's goods buy 0.1 s later.
    MaybeOptions OnBuyGift(bool hasCallBack, const MaybeOptions& options);

    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> itemIcon, colorBg, priceIcon;
    engine::Ref<Label> itemName, itemDesc, timeBuyTip, saleBuyTip, price;
    engine::Ref<engine::SceneObject> timeLimitBuyObj, saleLimitBuyObj;

private:
    void Bought(const std::vector<AwardData>& awards);
};
