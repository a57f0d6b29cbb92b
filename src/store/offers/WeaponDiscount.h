#pragma once
// A widget that offers an unowned diamond weapon of the newest chapter at a price just above the
// player's diamonds, to players who have built up a gold weapon of that chapter. The template that
// holds it decides when it redraws.
#include "data/records/WeaponRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WeaponDiscount : public engine::Behaviour {
public:
    WeaponDiscount();

    // Whether there is an offer; picks `ShowWeapon` whenever a candidate is left.
    bool ShowDiscount();
    // The offer, or the notice when there is none.
    void RefreshUi();

    void Serialize(engine::Fields& fields) override;

    const Wexlo::WeaponInfo* ShowWeapon = nullptr;

    engine::Ref<engine::SceneObject> discountObj;
    engine::Ref<engine::SceneObject> noticeObj;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> fullPriceText;
    engine::Ref<engine::Text> offerText;
    engine::Ref<engine::Text> discountText;
};
