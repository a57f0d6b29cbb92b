/*
 * Draws one goods row as a shop cell and turns its two buttons into a purchase and a detail
 * pop-up. Init passes on the goods id alone; the base class looks the rows up and then calls
 * RefreshUI here. A granted purchase sends the money refresh event and leaves the purchase count
 * untouched.
 */
#include "store/goods/StoreFragmentItem.h"

#include "armory/PropColorBgWidget.h"
#include "armory/StorageManager.h"
#include "store/StoreManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StoreFragmentItem =
    engine::ComponentRegistry::Register<StoreFragmentItem>("StoreFragmentItem");
}  // namespace

StoreFragmentItem::StoreFragmentItem() {
    RegisterMethod("Buy", [this] { Buy(); });
    RegisterMethod("OnClickDetails", [this] { OnClickDetails(); });
}

void StoreFragmentItem::Init(const MaybeOptions& options) {
    // The goods id alone: a fragment counts no purchases.
    MaybeOptions id;
    // Options [7, 3] become [7], so _boughtCount is not taken from them. Missing or empty options
    // reach the base as none, and _goodsId then keeps its value.
    if (options && !options->empty()) id = Options{(*options)[0]};
    StoreGoodsCell::Init(id);
}

void StoreFragmentItem::RefreshUI() {
    if (!_purchaseItem) return;
    if (_weaponIcon) _weaponIcon->setSprite(StorageManager::Instance().GetPropIconByPropId(_purchaseItem->item1_id));
    if (_name) _name->Key(_purchaseItem->name);
    if (_colorBar && _props) _colorBar->SetColor(static_cast<PropColor>(_props->color));
    if (_price) _price->setText(std::to_string(StoreManager::DiscountedPrice(*_purchaseItem, _purchaseItem->price)));
}

void StoreFragmentItem::Buy() {
    PurchaseGoods(1, [this](const std::vector<AwardData>&) { SendGoodsEvent(UIEventKeyDef::UI_MONEY_REFRESH); });
}

void StoreFragmentItem::OnClickDetails() {
    if (!_purchaseItem) return;
    // The second option is the goods' limit, 0 when it has none, and not a number of purchases
    // made.
    PageManager::Instance().PopPage("BuyDaillyPopPage",
                                    Options{std::any(_goodsId), std::any(_purchaseItem->limit)});
}

void StoreFragmentItem::Serialize(engine::Fields& fields) {
    fields.Ref("_weaponIcon", _weaponIcon);
    fields.Ref("_name", _name);
    fields.Ref("_price", _price);
    fields.Ref("_colorBar", _colorBar);
}
