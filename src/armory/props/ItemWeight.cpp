/*
 * Draws one goods cell and keeps it in step with the list's selection. Init binds the cell to a
 * goods id and subscribes it to the refresh event; each such event brings the selected id, and the
 * cell compares it with its own. Clicks go out through the stored routine and an event, and the
 * cell doesn't select itself.
 */
#include "armory/props/ItemWeight.h"

#include "armory/props/PropSlots.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_ItemWeight = engine::ComponentRegistry::Register<ItemWeight>("ItemWeight");

// Missing options, a short list or a value of another type all read as 0, which RefreshUI takes as
// no selection.
int IntAt_ItemWeight(const MaybeOptions& options, size_t index) {
    if (!options || options->size() <= index) return 0;
    const int* value = std::any_cast<int>(&options->at(index));
    return value ? *value : 0;
}
}  // namespace

ItemWeight::ItemWeight() {
    RegisterMethod("ThisClick", [this] { ThisClick(); });
}

void ItemWeight::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    itemName = gameObject()->GetComponent<Label>();
    _goodsId = IntAt_ItemWeight(options, 0);
    id = IntAt_ItemWeight(options, 1);
    RefreshData();
    RefreshSelect();
    // A newly bound cell starts without its frame, even if selectID still matches from earlier;
    // the next refresh event decides.
    if (Select) Select->SetActive(false);
    // Init can run again on the same cell without subscribing it twice.
    if (!registered_) {
        EventDispatcher::RegEvent(UIEventKeyDef::UI_RefreshProp, engine::Handler::Of(this, &ItemWeight::RefreshUI));
        registered_ = true;
    }
}

MaybeOptions ItemWeight::RefreshUI(bool, const MaybeOptions& options) {
    selectID = IntAt_ItemWeight(options, 0);
    RefreshData();
    RefreshSelect();
    return std::nullopt;
}

void ItemWeight::RefreshData() {
    if (const Wexlo::PurchaseItem* goods = PropSlots::Goods(_goodsId)) {
        _purchaseItem = *goods;
        if (PropIcon) PropIcon->setSprite(Wexlo::ResUtil::GetItemBigIconById(goods->icon));
    }
    // Held props are looked up by the goods' item1_id, not by the goods id.
    const auto held = PropSlots::Held(_purchaseItem.item1_id);
    const PropInfo entry = held ? *held : PropInfo();
    if (IsEquipText) IsEquipText->SetActive(entry.equipedCount > 0);
    // A count below 1 leaves the number blank.
    if (EquipTextNum) EquipTextNum->setText(entry.count < 1 ? "" : std::to_string(entry.count));
}

void ItemWeight::RefreshSelect() {
    if (Select) Select->SetActive(selectID == _goodsId);
}

void ItemWeight::InitId(int idx, ItemWeightClick routine, bool) {
    _idx = idx;
    _delegate = std::move(routine);
}

void ItemWeight::ThisClick() {
    // The routine runs before the event is sent; without a routine the event and sound still
    // follow.
    if (_delegate) _delegate(_idx);
    EventDispatcher::SendEvent(UIEventKeyDef::UI_Item_Click, Options{std::any(_goodsId), std::any(id)});
    UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Click, 1.0f, false);
}

void ItemWeight::OnDestroy() {
    // The handler is built again from the same object and method to name the one to remove. Left
    // registered, it would point at a destroyed cell.
    if (registered_)
        EventDispatcher::UnRegEvent(UIEventKeyDef::UI_RefreshProp, engine::Handler::Of(this, &ItemWeight::RefreshUI));
    registered_ = false;
}

void ItemWeight::Serialize(engine::Fields& f) {
    f.Ref("PropIcon", PropIcon);
    f.Ref("Select", Select);
    f.Ref("IsEquipText", IsEquipText);
    f.Ref("EquipTextNum", EquipTextNum);
}
