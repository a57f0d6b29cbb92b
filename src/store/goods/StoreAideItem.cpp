/*
 * Draws an aide goods with its lease, discount and limits, and buys one unit of it. The button and
 * the UI_SP_BuyGoods event meet in Buy; the purchase callback then counts the buy and opens the
 * result pop-up. The goods record, its props and the limit count live in the base cell, and
 * nothing is drawn until the record is set.
 */
#include "store/goods/StoreAideItem.h"

#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "store/StoreManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StoreAideItem = engine::ComponentRegistry::Register<StoreAideItem>("StoreAideItem");
}  // namespace

StoreAideItem::StoreAideItem() {
    RegisterMethod("BuyBtnClicked", [this] { BuyBtnClicked(); });
    RegisterMethod("Buy", [this] { Buy(); });
    RegisterMethod("ItemClicked", [this] { ItemClicked(); });
}

void StoreAideItem::Awake() {
    Listen(UIEventKeyDef::UI_SP_BuyGoods, &StoreAideItem::OnBuyAide);
}

void StoreAideItem::RefreshUI() {
    if (!_purchaseItem) return;
    using Wexlo::Localization;
    const Wexlo::PurchaseItem& goods = *_purchaseItem;
    if (aideName) aideName->Key(goods.name);
    Show(aideMaxFire, false);
    Show(maxStarLvWidget, false);
    Show(rentTimeObj, true);
    // Without a props record the lease counts as 0, the value that also selects the "shop016" text
    // below. The integer division by 1440 drops the remainder: a lease of 4320 shows 3, one of
    // 2000 shows 1.
    const int lease = _propsRev ? _propsRev->lease : 0;
    if (rentTimeDesc)
        rentTimeDesc->Text(Localization::GetText("shop038") +
                           Assert::Format(Localization::GetText("shop031"), {std::to_string(lease / 1440)}));
    if (aideUseType) aideUseType->Key(lease != 0 ? "shop037" : "shop016");

    // The discount is the fraction of the price still paid, and 0 means there is none. A value of
    // 0.75 therefore shows (1 - 0.75) * 100 = 25 as the reduction.
    const bool off = goods.discount != 0;
    Show(discount, off);
    if (off) {
        if (countNum)
            countNum->Text(Assert::Format(Localization::GetText("shop011"),
                                          {engine::Format::General((1 - goods.discount) * 100)}));
        // The reduced price goes here, while the price label below keeps the full one, so both can
        // be read side by side.
        if (lastNum) lastNum->Text(std::to_string(StoreManager::DiscountedPrice(goods, goods.price)));
    }
    DrawFullPrice(price);  // beside its discount group
    DrawLimitLine(saleBuyTip, saleLimitBuyObj.get());
    DrawEndLine(timeBuyTip, timeLimitBuyObj.get());
}

void StoreAideItem::Buy() {
    PurchaseGoods(1, [this](const std::vector<AwardData>& awards) { Bought(awards); });
}

// Runs as the purchase callback, so the limit line moves on only after a buy. The pop-up gets the
// goods id alone; the awards are not passed on.
void StoreAideItem::Bought(const std::vector<AwardData>&) {
    CountAgainstLimit();
    PageManager::Instance().PopPage("StoreGetAidePopPage", Options{std::any(_goodsId)});
}

void StoreAideItem::ItemClicked() {
    PageManager::Instance().PopPage("StoreAideDetailPopPage", Options{std::any(_goodsId)});
}

MaybeOptions StoreAideItem::OnBuyAide(bool, const MaybeOptions& options) {
    // Each listening cell hears the request, so the goods check is what keeps the other cells from
    // buying as well.
    if (IsOwnGoods(options)) Buy();
    return std::nullopt;
}

void StoreAideItem::Serialize(engine::Fields& fields) {
    fields.Ref("aideName", aideName);
    fields.Ref("aideMaxFire", aideMaxFire);
    fields.Ref("aideUseType", aideUseType);
    fields.Ref("rentTimeDesc", rentTimeDesc);
    fields.Ref("countNum", countNum);
    fields.Ref("lastNum", lastNum);
    fields.Ref("timeBuyTip", timeBuyTip);
    fields.Ref("saleBuyTip", saleBuyTip);
    fields.Ref("price", price);
    fields.Ref("maxStarLvWidget", maxStarLvWidget);
    fields.Ref("discount", discount);
    fields.Ref("rentTimeObj", rentTimeObj);
    fields.Ref("timeLimitBuyObj", timeLimitBuyObj);
    fields.Ref("saleLimitBuyObj", saleLimitBuyObj);
}
