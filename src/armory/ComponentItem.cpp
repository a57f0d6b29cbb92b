/*
 * Fills a cell from the prop row its owner assigned and turns a click into a request for the
 * exchange pop-up. Init stores the component id alone; the drawing reads propCfg and propInfo, so
 * both must be set before RefreshUI runs, at the latest before Start.
 */
#include "armory/ComponentItem.h"

#include <string>

#include "armory/PropCellDrawing.h"
#include "armory/SpriteFields.h"
#include "armory/WidgetOptions.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_ComponentItem = engine::ComponentRegistry::Register<ComponentItem>("ComponentItem");
}

ComponentItem::ComponentItem() {
    RegisterMethod("ItemClicked", [this] { ItemClicked(); });
}

void ComponentItem::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    componentId = armory::OptionOr(options, 0, 0);
}

void ComponentItem::RefreshUI() {
    if (!propCfg) return;
    // The 5 is the sub_type that maps to the first sign sprite, so sub_type 7 uses signSprites[2].
    // It must change together with the order of that list.
    armory::DrawPropCell(
        {componentIcon.get(), componentSign.get(), componentName.get(), starLvWidget.get(), colorBg.get()}, *propCfg,
        signSprites, 5);
    if (numLabel) numLabel->setText("X " + std::to_string(propInfo ? propInfo->count : 0));
}

void ComponentItem::ItemClicked() {
    if (!propCfg) return;
    // The order is the contract with the pop-up: sub_type first, color second.
    PageManager::Instance().PopPage("ComponentExchangePopPage",
                                    Options{std::any(propCfg->sub_type), std::any(propCfg->color)});
}

void ComponentItem::Serialize(engine::Fields& f) {
    f.Ref("componentIcon", componentIcon);
    f.Ref("componentSign", componentSign);
    f.Ref("numLabel", numLabel);
    f.Ref("componentName", componentName);
    f.Ref("starLvWidget", starLvWidget);
    f.Ref("colorBg", colorBg);
    armory::SpriteListField(f, "signSprites", signSprites);
}
