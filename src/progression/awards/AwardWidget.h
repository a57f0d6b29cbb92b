#pragma once
// One award of a gift pack: its icon, colour, name and count. The store's result and detail
// pop-ups make one per award.
#include "core/Options.h"
#include "data/records/ItemRecords.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/awards/AwardData.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class AwardWidget : public WidgetBase {
public:
    // options[0] is the award; anything else leaves the widget empty.
    void Init(const MaybeOptions& options) override;
    // The award's "Props" record and its "PropsRev" grade record (none when absent).
    void RefreshData();
    // Nothing without a "Props" record.
    void RefreshUI();
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> triangle;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> propBg;
    engine::Ref<engine::Text> countLabel;
    engine::Ref<Label> propName;
    AwardData _awardData;
    const Wexlo::Props* _propInfo = nullptr;
    const Wexlo::PropsRev* _propRev = nullptr;
};
