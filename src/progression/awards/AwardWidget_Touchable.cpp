/*
 * Shows an award given as separate integers in the options. Init reads them by position,
 * RefreshData finds the Props record and RefreshUI draws the background, icon and count from it.
 */
#include "progression/awards/AwardWidget_Touchable.h"

#include "armory/StorageManager.h"
#include "data/DAO.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "progression/awards/AwardFloatInfoWidget.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_AwardWidget_Touchable =
    engine::ComponentRegistry::Register<AwardWidget_Touchable>("AwardWidget_Touchable");

// A missing entry and an entry of another type both read as 0. The cast is exact, so even an
// int64_t gives 0.
int IntAt_AwardWidget_Touchable(const MaybeOptions& options, size_t i) {
    if (!options || options->size() <= i) return 0;
    const int* value = std::any_cast<int>(&(*options)[i]);
    return value ? *value : 0;
}
}  // namespace

void AwardWidget_Touchable::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    _propId = IntAt_AwardWidget_Touchable(options, 0);
    _count = IntAt_AwardWidget_Touchable(options, 1);
    // Options with only two entries leave the variant id as it was, which is 0 on a new widget.
    if (options && options->size() > 2) _proprevId = IntAt_AwardWidget_Touchable(options, 2);
    RefreshData();
    RefreshUI();
}

void AwardWidget_Touchable::RefreshData() {
    _propInfo = StorageManager::Instance().GetProps(_propId);
}

void AwardWidget_Touchable::RefreshUI() {
    if (!_propInfo) return;
    if (propBg) {
        // Only type 1 looks up a grade record. Type 12, which AwardWidget also treats as a weapon,
        // keeps the prop's own colour here, as does a type 1 prop without a record.
        const Wexlo::PropsRev* rev =
            _propInfo->type == 1 ? Wexlo::DAO<Wexlo::PropsRev>::GetById(_proprevId) : nullptr;
        propBg->setColor(rev ? Wexlo::ResUtil::GetWeaponColorByPropColor(rev->appraise)
                             : Wexlo::ResUtil::GetColorByPropColor(_propInfo->color));
    }
    if (icon) icon->setSprite(Wexlo::ResUtil::GetBigPropIconByProp(_propInfo, false));
    if (countLabel) countLabel->setText(std::to_string(_count));
}

void AwardWidget_Touchable::SetFloatRoot(engine::SceneObject* parent) {
    _parent = engine::Ref<engine::SceneObject>(parent);
}

void AwardWidget_Touchable::Serialize(engine::Fields& fields) {
    WidgetBase::Serialize(fields);
    fields.Ref("icon", icon);
    fields.Ref("propBg", propBg);
    fields.Ref("countLabel", countLabel);
    fields.Ref("floatInfo", floatInfo);
    fields.Ref("frag", frag);
}
