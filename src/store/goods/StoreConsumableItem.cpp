/*
 * Draws a consumable's icon, name and price and buys one unit per click, leaving the rest of the
 * purchase to the base cell.
 */
#include "store/goods/StoreConsumableItem.h"

#include "armory/StorageManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_StoreConsumableItem =
    engine::ComponentRegistry::Register<StoreConsumableItem>("StoreConsumableItem");
}  // namespace

StoreConsumableItem::StoreConsumableItem() {
    RegisterMethod("BuyBtnClicked", [this] { BuyBtnClicked(); });
    RegisterMethod("ItemClicked", [this] { ItemClicked(); });
}

void StoreConsumableItem::RefreshUI() {
    if (!_purchaseItem) return;
    // The icon is that of the prop the goods contains, looked up by item1_id, not one named by the
    // goods itself.
    if (itemIcon) itemIcon->setSprite(StorageManager::Instance().GetPropIconByPropId(_purchaseItem->item1_id));
    if (itemName) itemName->Key(_purchaseItem->name);
    DrawPrice(price);
}

void StoreConsumableItem::BuyBtnClicked() {
    // No callback: this cell opens no result pop-up and counts no limit.
    PurchaseGoods(1, nullptr);
}

void StoreConsumableItem::Serialize(engine::Fields& fields) {
    fields.Ref("itemIcon", itemIcon);
    fields.Ref("itemName", itemName);
    fields.Ref("price", price);
}
