/*
 * Draws a daily goods and tracks how many were bought against its limit. A purchase from the cell
 * runs through Bought, which raises the count and sends the follow-up events; a
 * UI_SP_DailyGoodsRefresh for the same goods only raises the count. Both paths share _boughtCount
 * and redraw the limit line after changing it.
 */
#include "store/goods/StoreDailyItem.h"

#include "armory/StorageManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StoreDailyItem = engine::ComponentRegistry::Register<StoreDailyItem>("StoreDailyItem");

constexpr int kFragment = 4;  // PropType
}  // namespace

StoreDailyItem::StoreDailyItem() {
    RegisterMethod("BuyBtnClicked", [this] { BuyBtnClicked(); });
    RegisterMethod("OnClickDetails", [this] { OnClickDetails(); });
}

void StoreDailyItem::Awake() {
    Listen(UIEventKeyDef::UI_SP_DailyGoodsRefresh, &StoreDailyItem::DailyGoodsRefresh);
}

void StoreDailyItem::RefreshUI() {
    if (!_purchaseItem) return;
    if (_itemName) _itemName->Key(_purchaseItem->name);
    if (_props) {
        // Fragments use the weapon icon with a sign, other props the plain item icon. Both sides
        // are switched each time, so a cell reused for another kind shows no leftover.
        const bool fragment = _props->type == kFragment;
        Show(_weaponIcon, fragment);
        Show(_itemSign, fragment);
        Show(_itemIcon, !fragment);
        if (fragment && _weaponIcon)
            _weaponIcon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(_props->icon, true, false));
        if (!fragment && _itemIcon) _itemIcon->setSprite(StorageManager::Instance().GetPropIconByPropId(_props->id));
        if (colorBg) colorBg->setColor(Wexlo::ResUtil::GetColorByPropColor(_props->color));
    }
    DrawPrice(price);
    DrawDailyLimit();
}

void StoreDailyItem::DrawDailyLimit() {
    if (saleLimitBuyObj) DrawLimitLine(saleBuyTip, saleLimitBuyObj.get());
}

void StoreDailyItem::BuyBtnClicked() {
    // Stops a sold-out goods before any purchase starts: with a limit of 3, the fourth click ends
    // here. Goods without a limit skip the comparison.
    if (IsLimitBuyCount() && _boughtCount >= _purchaseItem->limit) return;
    PurchaseGoods(1, [this](const std::vector<AwardData>& awards) { Bought(awards); });
}

void StoreDailyItem::Bought(const std::vector<AwardData>&) {
    SendGoodsEvent(UIEventKeyDef::UI_MONEY_REFRESH);
    ++_boughtCount;
    // Tested for equality after the increment, so the sold-out event goes out on the purchase that
    // reaches the limit: with a limit of 3 and 2 already bought, this one.
    if (_purchaseItem && _boughtCount == _purchaseItem->limit) {
        Note("sold out for today");
        SendGoodsEvent(UIEventKeyDef::UI_SP_DailyGoodsEmpty);
    }
    DrawDailyLimit();
}

// Counts a purchase announced by event; unlike Bought, it sends no events of its own.
void StoreDailyItem::SetBuyCount() {
    ++_boughtCount;
    DrawDailyLimit();
}

void StoreDailyItem::OnClickDetails() {
    // The current count goes along with the id, so the pop-up starts from the purchases already
    // counted here.
    PageManager::Instance().PopPage("BuyDaillyPopPage", Options{std::any(_goodsId), std::any(_boughtCount)});
}

MaybeOptions StoreDailyItem::DailyGoodsRefresh(bool, const MaybeOptions& options) {
    if (IsOwnGoods(options)) SetBuyCount();
    return std::nullopt;
}

void StoreDailyItem::Serialize(engine::Fields& fields) {
    fields.Ref("_itemIcon", _itemIcon);
    fields.Ref("_weaponIcon", _weaponIcon);
    fields.Ref("_itemSign", _itemSign);
    fields.Ref("colorBg", colorBg);
    fields.Ref("_itemName", _itemName);
    fields.Ref("saleBuyTip", saleBuyTip);
    fields.Ref("price", price);
    fields.Ref("saleLimitBuyObj", saleLimitBuyObj);
}
