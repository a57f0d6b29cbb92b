/*
 * Draws the description of a single prop from its Props record alone, with no count and no grade.
 * Refresh keeps the pointer rather than a copy, and RefreshUI reads it again on each redraw, so
 * the record has to stay alive as long as the widget may redraw.
 */
#include "progression/awards/AwardFloatInfoWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_AwardFloatInfoWidget =
    engine::ComponentRegistry::Register<AwardFloatInfoWidget>("AwardFloatInfoWidget");
}

void AwardFloatInfoWidget::Refresh(const Wexlo::Props* props) {
    if (!props) return;
    _awardInfo = props;
    RefreshUI();
}

void AwardFloatInfoWidget::RefreshUI() {
    if (!_awardInfo) return;
    const bool isWeapon = _awardInfo->type == 1;
    if (propIcon) {
        propIcon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(
            isWeapon ? _awardInfo->icon_special : _awardInfo->icon, isWeapon, false));
        // The native size comes from the current sprite, so this has to follow setSprite.
        propIcon->SetNativeSize();
    }
    const engine::Color color = Wexlo::ResUtil::GetColorByPropColor(_awardInfo->color);
    if (propColorBg) propColorBg->setColor(color);
    if (awardName) {
        awardName->Key(_awardInfo->name);
        if (awardName->OriginalText()) awardName->OriginalText()->setColor(color);
    }
    if (awardType) {
        // A record without a type name sets plain text instead of looking up a key.
        if (_awardInfo->tname.empty())
            awardType->Text(std::string());
        else
            awardType->Key(_awardInfo->tname);
    }
    if (awardDesc) awardDesc->Key(_awardInfo->desc);
}

void AwardFloatInfoWidget::Serialize(engine::Fields& fields) {
    WidgetBase::Serialize(fields);
    fields.Ref("propIcon", propIcon);
    fields.Ref("colorTriangle", colorTriangle);
    fields.Ref("propColorBg", propColorBg);
    fields.Ref("awardName", awardName);
    fields.Ref("awardType", awardType);
    fields.Ref("awardDesc", awardDesc);
}
