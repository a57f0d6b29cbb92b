/*
 * Draws a loot box and buys one at a time. The button buys directly, while a UI_SP_BuyGoods
 * request reaches the same Buy after a short delay. The purchase callback counts the buy and hands
 * the awards to the result pop-up. The goods and props records come from the base cell, and
 * without a goods record nothing is drawn.
 */
#include "store/goods/StoreBoxItem.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"
#include "store/BoxType.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StoreBoxItem = engine::ComponentRegistry::Register<StoreBoxItem>("StoreBoxItem");

// The box cell waits this long before a pop-up's buy, so the pop-up has closed first.
constexpr float kPopUpBuyDelay = 0.1f;
}  // namespace

StoreBoxItem::StoreBoxItem() {
    // These names are how the methods are reached from outside the class; "Buy" is also the one
    // the delayed request uses.
    RegisterMethod("BuyBtnClicked", [this] { BuyBtnClicked(); });
    RegisterMethod("Buy", [this] { Buy(); });
    RegisterMethod("ItemClicked", [this] { ItemClicked(); });
}

void StoreBoxItem::Awake() {
    Listen(UIEventKeyDef::UI_SP_BuyGoods, &StoreBoxItem::OnBuyGift);
}

void StoreBoxItem::RefreshUI() {
    if (!_purchaseItem) return;
    if (itemIcon) itemIcon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(_purchaseItem->icon, false, false));
    if (itemName) itemName->Key(_purchaseItem->name);
    // The colour comes from the props record, not the goods record, so it has its own null test;
    // without props the background keeps its colour.
    if (colorBg && _props) colorBg->setColor(Wexlo::ResUtil::GetColorByPropColor(_props->color));
    if (itemDesc) itemDesc->Key(_purchaseItem->desc);
    DrawLimitLine(saleBuyTip, saleLimitBuyObj.get());
    DrawEndLine(timeBuyTip, timeLimitBuyObj.get());
    DrawPrice(price);
    if (priceIcon) priceIcon->SetNativeSize();
}

void StoreBoxItem::Buy() {
    PurchaseGoods(1, [this](const std::vector<AwardData>& awards) { Bought(awards); });
}

void StoreBoxItem::Bought(const std::vector<AwardData>& awards) {
    // Counted before the pop-up opens, because the answer is one of its options and must already
    // include this purchase.
    const bool canBuyMore = CountAgainstLimit();
    // Options are read by position, so their order is fixed: goods id, awards, whether another may
    // be bought, and the kind of box.
    PageManager::Instance().PopPage("StoreGetBoxPopPage", Options{std::any(_goodsId), std::any(awards),
                                                                  std::any(canBuyMore),
                                                                  std::any(BoxType::PurchaseItem)});
}

void StoreBoxItem::ItemClicked() {
    PageManager::Instance().PopPage("StoreGiftDetailPopPage", Options{std::any(_goodsId)});
}

MaybeOptions StoreBoxItem::OnBuyGift(bool, const MaybeOptions& options) {
    // Invoke takes the method by name, so this string has to stay equal to the one registered in
    // the constructor. Requests for other goods are ignored.
    if (IsOwnGoods(options)) Invoke("Buy", kPopUpBuyDelay);
    return std::nullopt;
}

void StoreBoxItem::Serialize(engine::Fields& fields) {
    fields.Ref("itemIcon", itemIcon);
    fields.Ref("colorBg", colorBg);
    fields.Ref("priceIcon", priceIcon);
    fields.Ref("itemName", itemName);
    fields.Ref("itemDesc", itemDesc);
    fields.Ref("timeBuyTip", timeBuyTip);
    fields.Ref("saleBuyTip", saleBuyTip);
    fields.Ref("price", price);
    fields.Ref("timeLimitBuyObj", timeLimitBuyObj);
    fields.Ref("saleLimitBuyObj", saleLimitBuyObj);
}
