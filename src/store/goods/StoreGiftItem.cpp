/*
 * Draws a goods row with its full price and share off, and sells it one unit at a time. The button
 * and the buy event both end in Buy, which has the base check the money and send the request. Once
 * the purchase is granted, Bought counts it against the limit and opens the result pop-up, telling
 * it whether more can be bought.
 */
#include "store/goods/StoreGiftItem.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "resources/ResUtil.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StoreGiftItem = engine::ComponentRegistry::Register<StoreGiftItem>("StoreGiftItem");
}  // namespace

StoreGiftItem::StoreGiftItem() {
    RegisterMethod("BuyBtnClicked", [this] { BuyBtnClicked(); });
    RegisterMethod("Buy", [this] { Buy(); });
    RegisterMethod("ItemClicked", [this] { ItemClicked(); });
}

void StoreGiftItem::Awake() {
    Listen(UIEventKeyDef::UI_SP_BuyGoods, &StoreGiftItem::OnBuyGift);
}

std::string StoreGiftItem::DiscountDesc(float factor) {
    // The factor is the part still paid: 0.75 gives (1 - 0.75) * 100 = 25, hence "25% OFF".
    return engine::Format::General((1 - factor) * 100) + "% OFF";
}

void StoreGiftItem::RefreshUI() {
    if (!_purchaseItem) return;
    if (itemIcon) itemIcon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(_purchaseItem->icon, false, false));
    if (itemName) itemName->Key(_purchaseItem->name);
    if (colorBg && _props) colorBg->setColor(Wexlo::ResUtil::GetColorByPropColor(_props->color));
    DrawFullPrice(price);  // beside its "% OFF"
    if (DiscountText) {
        // A discount of 0 means none. Without this test the formula would turn it into "100% OFF".
        const bool off = _purchaseItem->discount != 0;
        DiscountText->gameObject()->SetActive(off);
        if (off) DiscountText->Text(DiscountDesc(_purchaseItem->discount));
    }
    // The gift's limit text only: its group stays as the template has it.
    DrawLimitLine(saleBuyTip, nullptr);
    DrawEndLine(timeBuyTip, timeLimitBuyObj.get());
}

void StoreGiftItem::Buy() {
    PurchaseGoods(1, [this](const std::vector<AwardData>& awards) { Bought(awards); });
}

void StoreGiftItem::Bought(const std::vector<AwardData>&) {
    // Must run before the pop-up, which needs the answer. With a limit of 3 and 2 bought, the
    // count becomes 3, the sold-out event goes out and canBuyMore is false.
    const bool canBuyMore = CountAgainstLimit();
    PageManager::Instance().PopPage("StoreGetGiftPackPopPage", Options{std::any(_goodsId), std::any(canBuyMore)});
}

void StoreGiftItem::ItemClicked() {
    PageManager::Instance().PopPage("StoreGiftDetailPopPage", Options{std::any(_goodsId)});
}

MaybeOptions StoreGiftItem::OnBuyGift(bool, const MaybeOptions& options) {
    // Every listening cell gets the event, so the id is compared first. The count in the options
    // is not read: a gift request buys one.
    if (IsOwnGoods(options)) Buy();
    return std::nullopt;
}

void StoreGiftItem::Serialize(engine::Fields& fields) {
    fields.Ref("itemIcon", itemIcon);
    fields.Ref("colorBg", colorBg);
    fields.Ref("itemName", itemName);
    fields.Ref("DiscountText", DiscountText);
    fields.Ref("timeBuyTip", timeBuyTip);
    fields.Ref("saleBuyTip", saleBuyTip);
    fields.Ref("price", price);
    fields.Ref("timeLimitBuyObj", timeLimitBuyObj);
}
