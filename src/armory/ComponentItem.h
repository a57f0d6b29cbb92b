#pragma once
// A component cell of the part-upgrade screens: the component's icon, sub-kind sign, name, grade,
// quality background and held count; a click opens the component exchange.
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

class ComponentItem : public WidgetBase {
public:
    ComponentItem();

    // [component id].
    void Init(const MaybeOptions& options) override;
    void Start() override { RefreshUI(); }
    // Nothing without propCfg; "X 0" without an owned entry.
    void RefreshUI();
    void OnRefresh() { RefreshUI(); }
    // Opens "ComponentExchangePopPage" with [sub_type, color].
    void ItemClicked();

    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::Image> componentIcon, componentSign;
    engine::Ref<engine::Text> numLabel;
    engine::Ref<Label> componentName;
    engine::Ref<StarLvWidget> starLvWidget;
    engine::Ref<PropColorBgWidget> colorBg;
    std::vector<std::shared_ptr<engine::Sprite>> signSprites;  // by sub_type - 5
    int componentId = 0;
    // Both assigned by the cell's owner.
    const Wexlo::Props* propCfg = nullptr;
    std::shared_ptr<PropInfo> propInfo;
};
