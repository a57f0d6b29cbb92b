/*
 * Shows one award passed in the options. Init stores it, RefreshData resolves its records and
 * RefreshUI draws from them, so a change to _awardData needs both refreshes in that order.
 */
#include "progression/awards/AwardWidget.h"

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "data/DAO.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_AwardWidget = engine::ComponentRegistry::Register<AwardWidget>("AwardWidget");
}

void AwardWidget::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    // The cast accepts only an AwardData held by value. In other cases a default one with zero id,
    // count and grade replaces the stored award, so a reused widget doesn't look up its former
    // one.
    const AwardData* given =
        options && !options->empty() ? std::any_cast<AwardData>(&options->front()) : nullptr;
    _awardData = given ? *given : AwardData{};
    RefreshData();
    RefreshUI();
}

void AwardWidget::RefreshData() {
    _propInfo = StorageManager::Instance().GetProps(_awardData.id);
    _propRev = Wexlo::DAO<Wexlo::PropsRev>::GetById(_awardData.rev);
}

void AwardWidget::RefreshUI() {
    if (!_propInfo) return;
    // Types 1 and 12 both count as weapons here and take icon_special.
    const bool isWeapon = _propInfo->type == 1 || _propInfo->type == 12;
    // A weapon without its grade record takes the prop's own colour: there is no grade to show.
    const bool graded = isWeapon && _propRev;
    // For a graded weapon, appraise is mapped to a colour code for the name, while the background
    // below takes appraise directly. Otherwise both use the prop's own colour.
    const int code = graded ? WeaponData::GetWeaponColorWithStarLv(_propRev->appraise) : _propInfo->color;
    const engine::Color color = Wexlo::ResUtil::GetColorByPropColor(code);
    if (propBg)
        propBg->setColor(graded ? Wexlo::ResUtil::GetWeaponColorByPropColor(_propRev->appraise) : color);
    if (icon)
        icon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(
            isWeapon ? _propInfo->icon_special : _propInfo->icon, isWeapon, false));
    if (propName) {
        propName->Key(_propInfo->name);
        if (propName->OriginalText()) propName->OriginalText()->setColor(color);
    }
    if (countLabel) countLabel->setText(std::to_string(_awardData.count));
}

void AwardWidget::Serialize(engine::Fields& fields) {
    WidgetBase::Serialize(fields);
    fields.Ref("triangle", triangle);
    fields.Ref("icon", icon);
    fields.Ref("propBg", propBg);
    fields.Ref("countLabel", countLabel);
    fields.Ref("propName", propName);
}
