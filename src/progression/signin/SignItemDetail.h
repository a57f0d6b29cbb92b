#pragma once
// The detail of a calendar day's item, shown beside the tapped day.
#include "data/records/ItemRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Label.h"

class SignItemDetail : public engine::Behaviour {
public:
    SignItemDetail();

    // Nothing without a prop; else shown at the anchor's position with the prop's look and texts.
    void Refresh(const Wexlo::Props* prop, const engine::Transform* anchor);
    void Close();

    void Serialize(engine::Fields& fields) override;

    const Wexlo::Props* _awardInfo = nullptr;
    engine::Ref<engine::Image> propIcon, colorTriangle, propColorBg;
    engine::Ref<Label> awardName, awardDesc;
    engine::Ref<engine::Text> awardType;
    engine::Ref<engine::SceneObject> fragSign;
};
