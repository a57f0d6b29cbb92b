#pragma once
// A consumable of the store's consumable shelf.
#include "engine/ui/Image.h"
#include "store/goods/StoreGoodsCell.h"

class StoreConsumableItem : public StoreGoodsCell {
public:
    StoreConsumableItem();

    void RefreshUI() override;

    // --- buttons ---
    void BuyBtnClicked();
    void ItemClicked() {}  // no details for consumables

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> itemIcon;
    engine::Ref<Label> itemName, price;
};
