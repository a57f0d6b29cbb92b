/*
 * Draws a fragment cell from the held entry and passes that same entry on to the sale pop-up when
 * clicked. The entry arrives through Init or is set directly by the owner, and it has to be there
 * before Start draws the cell.
 */
#include "armory/FragmentItem.h"

#include "armory/PropCellDrawing.h"
#include "armory/SpriteFields.h"
#include "armory/WidgetOptions.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_FragmentItem = engine::ComponentRegistry::Register<FragmentItem>("FragmentItem");
}  // namespace

FragmentItem::FragmentItem() {
    RegisterMethod("ItemClicked", [this] { ItemClicked(); });
}

void FragmentItem::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    _id = armory::OptionOr(options, 0, 0);
    // Without a second option the entry already held stays, so an owner may set _propInfo before
    // calling Init.
    if (auto entry = armory::OptionOr<std::shared_ptr<PropInfo>>(options, 1, nullptr)) _propInfo = entry;
}

void FragmentItem::RefreshUI() {
    if (!_propInfo || !_propInfo->propCfg) return;
    // Sign sprites count from sub_type 1 here, so sub_type 3 uses signSprites[2].
    armory::DrawPropCell({icon.get(), sign.get(), label_name.get(), starLvWidget.get(), colorBg.get()},
                         *_propInfo->propCfg, signSprites, 1);
}

void FragmentItem::ItemClicked() {
    PageManager::Instance().PopPage("SellPropPopPage", Options{std::any(_propInfo)});
}

void FragmentItem::Serialize(engine::Fields& f) {
    f.Ref("icon", icon);
    f.Ref("sign", sign);
    f.Ref("numLabel", numLabel);
    f.Ref("label_name", label_name);
    f.Ref("starLvWidget", starLvWidget);
    f.Ref("colorBg", colorBg);
    armory::SpriteListField(f, "signSprites", signSprites);
}
