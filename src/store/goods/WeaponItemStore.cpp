/*
 * Adds the weapon's grade and type to what the base store item draws. The base's ShowGoods comes
 * first and decides whether Init goes on.
 */
#include "store/goods/WeaponItemStore.h"

#include "data/DAO.h"
#include "data/records/StoreRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_WeaponItemStore =
    engine::ComponentRegistry::Register<WeaponItemStore>("WeaponItemStore");
}  // namespace

void WeaponItemStore::Init(const Wexlo::SqlDataBase* record) {
    if (!ShowGoods(record)) return;
    // The cast is unchecked, so the record passed in must really be a PurchaseItem.
    const auto* goods = static_cast<const Wexlo::PurchaseItem*>(record);
    // The goods' first item is the weapon's id. Without a matching weapon row both labels keep
    // their earlier text.
    if (const auto* weapon = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(goods->item1_id)) {
        if (_weaponRank) _weaponRank->setText(weapon->appraise);
        if (_typeName) _typeName->setText(weapon->type_desc);
    }
}

void WeaponItemStore::Serialize(engine::Fields& fields) {
    StoreItem::Serialize(fields);
    fields.Ref("_firePowerInfo", _firePowerInfo);
    fields.Ref("_weaponRank", _weaponRank);
    fields.Ref("_typeName", _typeName);
    fields.Ref("_typeIcon", _typeIcon);
    fields.Field("_curRankLevel", _curRankLevel);
    fields.Field("_maxRankLevel", _maxRankLevel);
}
