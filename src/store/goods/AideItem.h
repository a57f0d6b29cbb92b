#pragma once
// The older store item of an aide goods: its name, price and id.
#include "store/goods/StoreItem.h"

class AideItem : public StoreItem {
public:
    void Init(const Wexlo::SqlDataBase* record) override { ShowGoods(record); }
    void OnBuyDone(const nlohmann::json&) override {}
};
