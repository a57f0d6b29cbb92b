#pragma once
// An aide (a mercenary) of the store's aide shelf, hired for a lease or for good.
#include "armory/StarLvWidget.h"
#include "store/goods/StoreGoodsCell.h"

class StoreAideItem : public StoreGoodsCell {
public:
    StoreAideItem();

    void RefreshUI() override;

    // --- buttons ---
    void BuyBtnClicked() { Buy(); }
    void Buy();
    void ItemClicked();

    // "UI_SP_BuyGoods" [goods id, count]: this cell's goods buy at once.
    MaybeOptions OnBuyAide(bool hasCallBack, const MaybeOptions& options);

    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<Label> aideName, aideMaxFire, aideUseType, rentTimeDesc, countNum, lastNum, timeBuyTip, saleBuyTip,
        price;
    engine::Ref<StarLvWidget> maxStarLvWidget;
    engine::Ref<engine::SceneObject> discount, rentTimeObj, timeLimitBuyObj, saleLimitBuyObj;

private:
    void Bought(const std::vector<AwardData>& awards);
};
