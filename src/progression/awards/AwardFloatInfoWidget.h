#pragma once
// The floating description of an award: its icon, colour, name, type and description.
#include "data/records/ItemRecords.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class AwardFloatInfoWidget : public WidgetBase {
public:
    // Stores the record and redraws; none does nothing.
    void Refresh(const Wexlo::Props* props);
    void RefreshUI();
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> propIcon, colorTriangle, propColorBg;
    engine::Ref<Label> awardName, awardType, awardDesc;
    const Wexlo::Props* _awardInfo = nullptr;
};
