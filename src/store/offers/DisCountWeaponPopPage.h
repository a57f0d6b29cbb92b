#pragma once
// The lobby's discounted weapon: the store goods 70002, bought for in-game money in the goods' own
// currency. Opened as a page from the main lobby page, without options.
#include "core/Options.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PageBase.h"

class DisCountWeaponPopPage : public PageBase {
public:
    static constexpr int GoodsId = 70002;

    DisCountWeaponPopPage();

    void Init(const MaybeOptions& options) override;
    // The goods' name, icon and price.
    void RefreshData();
    // Buys with the goods' own currency, or shows the lack-money notice.
    void ClickBuy();
    // Back to the page below.
    void Close() override;

    void Serialize(engine::Fields& fields) override;

    const Wexlo::PurchaseItem* purchaseItem = nullptr;
    int boughtCount = 0;  // purchases made while open
    int buyingCount = 0;  // the count to buy; 1 when 0

    engine::Ref<engine::Text> goodsName;
    engine::Ref<engine::Image> goodsIcon;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> priceIcon;
};
