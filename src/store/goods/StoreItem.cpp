/*
 * Binds the item's fields and gives subclasses one helper that fills them from a goods row.
 */
#include "store/goods/StoreItem.h"

#include "data/records/StoreRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_StoreItem = engine::ComponentRegistry::Register<StoreItem>("StoreItem");
}  // namespace

StoreItem::StoreItem() {
    RegisterMethod("OnclickBuyButton", [this] { OnclickBuyButton(); });
}

bool StoreItem::ShowGoods(const Wexlo::SqlDataBase* record) {
    // The cast gives null for a null record as well as for another record type, so both return
    // false before a field is touched.
    const auto* goods = dynamic_cast<const Wexlo::PurchaseItem*>(record);
    if (!goods) return false;
    // The name is set as it stands in the row, without a localization lookup.
    if (_name) _name->setText(goods->name);
    // The row's own price, with no discount applied.
    if (_currencyCount) _currencyCount->setText(std::to_string(goods->price));
    if (_limitObject) _limitObject->SetActive(false);
    _itemID = goods->id;
    return true;
}

void StoreItem::Serialize(engine::Fields& fields) {
    fields.Ref("_limit", _limit);
    fields.Ref("_name", _name);
    fields.Ref("_currencyCount", _currencyCount);
    fields.Ref("_rankBar", _rankBar);
    fields.Ref("_currencyType", _currencyType);
    fields.Ref("_limitObject", _limitObject);
    fields.Field("_itemID", _itemID);
}
