#pragma once
// The older store item of a weapon goods: besides the goods' name and price, the weapon's grade
// and type.
#include "store/goods/StoreItem.h"

class WeaponItemStore : public StoreItem {
public:
    void Init(const Wexlo::SqlDataBase* record) override;

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> _firePowerInfo, _weaponRank, _typeName;
    engine::Ref<engine::Image> _typeIcon;
    int _curRankLevel = 0, _maxRankLevel = 0;
};
