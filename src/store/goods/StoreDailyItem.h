#pragma once
// One goods of the daily sale. Bought until its limit; the last purchase empties the cell's place.
#include "engine/ui/Image.h"
#include "store/goods/StoreGoodsCell.h"

class StoreDailyItem : public StoreGoodsCell {
public:
    StoreDailyItem();

    void RefreshUI() override;
    // One more purchase counted from outside, then the limit line again.
    void SetBuyCount();

    // --- buttons ---
    void BuyBtnClicked();  // nothing once the limit is reached
    void OnClickDetails();

    // "UI_SP_DailyGoodsRefresh" [goods id].
    MaybeOptions DailyGoodsRefresh(bool hasCallBack, const MaybeOptions& options);

    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> _itemIcon, _weaponIcon, _itemSign, colorBg;
    engine::Ref<Label> _itemName, saleBuyTip, price;
    engine::Ref<engine::SceneObject> saleLimitBuyObj;  // absent from some templates

private:
    void Bought(const std::vector<AwardData>& awards);
    void DrawDailyLimit();
};
