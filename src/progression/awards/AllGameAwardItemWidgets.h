#pragma once
// One slot of the award-got pop-up: a prop with its count, or a weapon with its name.
#include "data/records/ItemRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AllGameAwardItemWidgets : public engine::Behaviour {
public:
    // Stores the award, looks up its records and redraws.
    void init(int id, int revId, int num);
    void RefreshUI();
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> ItemIcon, ItemIconColor;
    engine::Ref<engine::Text> Num;
    int _id = 0, _revId = 0, _num = 0;
    const Wexlo::Props* _prop = nullptr;
    const Wexlo::PropsRev* _propRev = nullptr;  // set only for a variant id of 1 or more
    engine::Ref<engine::Image> WeaponIcon;
    engine::Ref<engine::Text> WeaponText;
    engine::Ref<engine::SceneObject> Propobj, Weaponobj;
};
