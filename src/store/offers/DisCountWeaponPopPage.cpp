/*
 * Shows one fixed store goods and sells it in the currency its record names. Init loads the
 * record, RefreshData draws it, and ClickBuy checks the currency and the balance before it sends a
 * request. Price types 3 and 4 take a plain request that only refreshes the money display; 1 and 2
 * take a counted request that also announces a sold-out limit, opens the weapon popup and closes
 * the page.
 */
#include "store/offers/DisCountWeaponPopPage.h"

#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "resources/ResUtil.h"
#include "store/PriceType.h"
#include "store/StoreManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_DisCountWeaponPopPage =
    engine::ComponentRegistry::Register<DisCountWeaponPopPage>("DisCountWeaponPopPage");

void Note_DisCountWeaponPopPage(const std::string& text) {
    engine::Trace::Line("page", "DisCountWeaponPopPage " + text);
}
}  // namespace

DisCountWeaponPopPage::DisCountWeaponPopPage() {
    RegisterMethod("ClickBuy", [this] { ClickBuy(); });
    RegisterMethod("Close", [this] { Close(); });
}

void DisCountWeaponPopPage::Init(const MaybeOptions& options) {
    // The record is loaded and the counter reset before the base Init and RefreshData run. If the
    // goods is missing, an error is logged, nothing is drawn, and ClickBuy returns at once because
    // it tests the same pointer.
    purchaseItem = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(GoodsId);
    boughtCount = 0;
    PageBase::Init(options);
    if (!purchaseItem) engine::Log::Error("DisCountWeaponPopPage: no goods " + std::to_string(GoodsId));
    RefreshData();
}

void DisCountWeaponPopPage::RefreshData() {
    if (!purchaseItem) return;
    if (goodsName) goodsName->setText(Wexlo::Localization::GetText(purchaseItem->name));
    // The page uses its own picture, named by the record's icon plus a suffix: an icon "abc" is
    // looked up as "abcUINew".
    if (goodsIcon) goodsIcon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(purchaseItem->icon + "UINew", true, false));
    if (priceText) priceText->setText(std::to_string(purchaseItem->price));
    // Only Gold gets the gold picture; every other price type shows the diamond.
    if (priceIcon)
        priceIcon->setSprite(purchaseItem->price_type == static_cast<int>(PriceType::Gold)
                                 ? Wexlo::ResUtil::GetGoldImg()
                                 : Wexlo::ResUtil::GetDiamondImg());
    Note_DisCountWeaponPopPage("offers goods " + std::to_string(GoodsId) + " for " +
                               std::to_string(purchaseItem->price) + " of price type " +
                               std::to_string(purchaseItem->price_type));
}

void DisCountWeaponPopPage::ClickBuy() {
    if (!purchaseItem) return;
    const int type = purchaseItem->price_type;
    // Accepts 1 to 4, so the cast to PriceType below and the branch on 3 and 4 see no other value.
    if (type <= 0 || type > 4) return;  // no currency the lobby sells in
    if (!StoreManager::IsMoneyEnoughToPurchase(GoodsId, PriceType::None)) {
        Note_DisCountWeaponPopPage("money short");
        StoreManager::PopNotEnoughMoneyView(static_cast<PriceType>(type));
        return;
    }
    // Captures nothing from the page, so the callbacks can copy it and still refresh the money
    // display after the page is gone.
    auto refresh = [] { EventDispatcher::SendEvent(UIEventKeyDef::UI_MONEY_REFRESH, Options{std::any(GoodsId)}); };
    auto& store = StoreManager::Instance();
    // This path neither counts the purchase nor closes the page; its callback just sends the money
    // refresh.
    if (type == 3 || type == 4) {
        store.ReqPurchaseGoods(GoodsId, false, type, [refresh](const auto&) { refresh(); });
        return;
    }
    // The goods' own currency is charged: a weapon priced in diamonds must not cost gold.
    engine::Ref<DisCountWeaponPopPage> self(this);
    // A buyingCount of 0 is sent as 1, so an unset count still buys one unit.
    store.ReqPurchaseGoodswithCount(GoodsId, buyingCount == 0 ? 1 : buyingCount, false, type,
                                    [self, refresh](const auto&) {
                                        // The money refresh comes before the page test, because
                                        // the display must be updated even if the page has closed
                                        // while the request was running.
                                        refresh();
                                        if (!self) return;
                                        const Wexlo::PurchaseItem& goods = *self->purchaseItem;
                                        // The limit is tested first, so boughtCount grows only for
                                        // limited goods. With a limit of 1, the first purchase
                                        // raises it from 0 to 1, 1 >= 1 holds, and the sold-out
                                        // event is sent.
                                        if (goods.limit > 0 && ++self->boughtCount >= goods.limit)
                                            EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_StoreItemSoldOut,
                                                                       Options{std::any(GoodsId)});
                                        PageManager::Instance().PopPage(
                                            "StoreGetWeaponPopPage",
                                            Options{std::any(goods.item1_id), std::any(goods.item1_rev_id)});
                                        self->Close();
                                    });
}

void DisCountWeaponPopPage::Close() {
    PageManager::Instance().Back();
}

void DisCountWeaponPopPage::Serialize(engine::Fields& fields) {
    // The base binds its own fields first; the strings below are the keys for this page's parts.
    PageBase::Serialize(fields);
    fields.Ref("goodsName", goodsName);
    fields.Ref("goodsIcon", goodsIcon);
    fields.Ref("priceText", priceText);
    fields.Ref("priceIcon", priceIcon);
}
