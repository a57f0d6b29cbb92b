#pragma once
// A fragment cell: the fragment's icon, sub-kind sign, name, grade and quality background; a click
// offers it for sale.
#include <memory>
#include <vector>

#include "armory/PropColorBgWidget.h"
#include "armory/PropInfo.h"
#include "armory/StarLvWidget.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class FragmentItem : public WidgetBase {
public:
    FragmentItem();

    // [fragment id, the held entry (std::shared_ptr<PropInfo>, optional)]: the inventory keeps no
    // fragments, so the owner hands the entry over here or sets _propInfo itself.
    void Init(const MaybeOptions& options) override;
    void Start() override { RefreshUI(); }
    // Without an entry nothing changes.
    void RefreshUI();
    // Opens the sale pop-up with the entry.
    void ItemClicked();

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Image> icon, sign;
    engine::Ref<engine::Text> numLabel;
    engine::Ref<Label> label_name;
    engine::Ref<StarLvWidget> starLvWidget;
    engine::Ref<PropColorBgWidget> colorBg;
    std::vector<std::shared_ptr<engine::Sprite>> signSprites;  // by sub_type - 1
    int _id = 0;
    std::shared_ptr<PropInfo> _propInfo;
};
