#pragma once
// The older view of one aide slot: the slot's aide id from the player's role, handed to its panel.
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "store/goods/AideInfoWidget.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class CommandoAideView : public WidgetBase {
public:
    // [slot index].
    void Init(const MaybeOptions& options) override;
    void RefreshData();
    void OnChangeSlotIndex(int index);

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> weaponWidget;
    engine::Ref<AideInfoWidget> aideInfoWidget;
    engine::Ref<engine::Image> aideIcon, skillIcon, skillColorImg;
    engine::Ref<Label> skillName, skillDesc;
    int _slotIndex = 0;
    int _id = 0;  // the slot's aide; 0 for a slot the role does not have
};
