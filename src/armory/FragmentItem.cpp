#include "armory/FragmentItem.h"

#include "armory/SpriteFields.h"
#include "armory/WidgetOptions.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<FragmentItem>("FragmentItem");
}  // namespace

FragmentItem::FragmentItem() {
    RegisterMethod("ItemClicked", [this] { ItemClicked(); });
}

void FragmentItem::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    _id = armory::OptionOr(options, 0, 0);
    if (auto entry = armory::OptionOr<std::shared_ptr<PropInfo>>(options, 1, nullptr)) _propInfo = entry;
}

void FragmentItem::RefreshUI() {
    if (!_propInfo || !_propInfo->propCfg) return;
    const Wexlo::Props& r = *_propInfo->propCfg;
    if (icon) icon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(r.icon, false, false));
    const int signIndex = r.sub_type - 1;
    if (sign && signIndex >= 0 && signIndex < static_cast<int>(signSprites.size()))
        sign->setSprite(signSprites[signIndex]);
    if (label_name) label_name->Key(r.name);
    if (starLvWidget) starLvWidget->SetShowLv(r.color);
    if (colorBg) colorBg->SetColor(static_cast<PropColor>(r.color));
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
