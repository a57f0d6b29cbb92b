#pragma once
// One award in a result list: [AwardData].
#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "progression/AwardData.h"

// placeholder: the item's icon and colour come with the player's award widget; until then it
// shows the item's name and count.
class AwardWidget : public engine::Behaviour {
public:
    // options[0] is the award; anything else leaves the widget empty.
    void Init(const MaybeOptions& options);
    void Serialize(engine::Fields& fields) override;

    AwardData award;
    engine::Ref<engine::Text> nameText, countText;
};
