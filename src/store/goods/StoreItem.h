#pragma once
// The store's older goods item, kept for templates that still carry it: nothing creates it, and
// its operations do nothing here; its kinds fill the fields.
#include <nlohmann/json_fwd.hpp>

#include "data/SqlDataBase.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class StoreItem : public engine::Behaviour {
public:
    StoreItem();

    // A configuration record (a goods row for the kinds below).
    virtual void Init(const Wexlo::SqlDataBase* record) { (void)record; }
    virtual void OnBuyDone(const nlohmann::json& reply) { (void)reply; }
    virtual void OnBuyError(const nlohmann::json& reply) { (void)reply; }
    void OnclickBuyButton() {}

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> _limit, _name, _currencyCount;
    engine::Ref<engine::Image> _rankBar, _currencyType;
    engine::Ref<engine::SceneObject> _limitObject;
    int _itemID = 0;

protected:
    // Name, price and id of a goods row; the limit line hidden. False for anything but a goods row.
    bool ShowGoods(const Wexlo::SqlDataBase* record);
};
