/*
 * Fills a cell for one purchasable prop and reports clicks on it as a "PropItem" event. init
 * stores the goods id, RefreshUi looks up the store row and the held entry, and flush applies the
 * IsLight and IsEquip flags. Code that changes a flag later must call flush itself.
 */
#include "armory/Propshow.h"

#include "armory/SpriteFields.h"
#include "armory/StorageManager.h"
#include "armory/WidgetOptions.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/StoreRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "resources/ResUtil.h"

namespace {
const bool registered_Propshow = engine::ComponentRegistry::Register<Propshow>("Propshow");
constexpr engine::Color kWhite_Propshow{1, 1, 1, 1};
constexpr engine::Color kRed_Propshow{1, 0, 0, 1};
}  // namespace

Propshow::Propshow() {
    RegisterMethod("click", [this] { click(); });
}

void Propshow::init(const MaybeOptions& options) {
    // RefreshImage raises the counter, so repeated calls of init don't set the two fixed sprites
    // again.
    if (a == 0) RefreshImage();
    _goodsId = armory::OptionOr(options, 0, 0);
    RefreshUi();
}

void Propshow::RefreshImage() {
    ++a;
    if (BG) BG->setSprite(bg);
    if (HightLightImage) HightLightImage->setSprite(hightlightimage);
}

void Propshow::RefreshUi() {
    _purchaseItem = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(_goodsId);
    if (_purchaseItem && propimage) propimage->setSprite(Wexlo::ResUtil::GetItemBigIconById(_purchaseItem->icon));
    // The inventory is keyed by the row's item1_id, not by the goods id. Both a missing entry and
    // a null one count as not held.
    const auto* held = _purchaseItem ? StorageManager::Instance().consumableDict.Find(_purchaseItem->item1_id) : nullptr;
    if (held && *held) {
        propnum = *held;
        if (numbertext) {
            numbertext->setText(std::to_string(propnum->count));
            numbertext->setColor(kWhite_Propshow);
        }
    } else {
        // An empty entry instead of null, so the click event carries a usable object with count 0.
        propnum = std::make_shared<PropInfo>();
        if (numbertext) {
            numbertext->setText("0");
            numbertext->setColor(kRed_Propshow);
        }
    }
    flush();
}

void Propshow::flush() {
    if (Hightimage) Hightimage->setEnabled(IsLight);
    if (equiptext) equiptext->gameObject()->SetActive(IsEquip);
    if (Gray) Gray->setEnabled(IsEquip);
    // The button sits on the icon's own object; an equipped prop can't be pressed.
    if (propimage)
        if (auto* button = propimage->gameObject()->GetComponent<engine::Button>()) button->setInteractable(!IsEquip);
}

void Propshow::click() {
    // Listeners read these by position and exact type: store row, sibling index, held entry. The
    // row is null when the goods id is unknown.
    EventDispatcher::SendEvent(
        "PropItem", Options{std::any(_purchaseItem), std::any(transform().GetSiblingIndex()), std::any(propnum)});
}

void Propshow::Serialize(engine::Fields& f) {
    f.Ref("propimage", propimage);
    f.Ref("Hightimage", Hightimage);
    f.Ref("numbertext", numbertext);
    f.Field("IsLight", IsLight);
    f.Field("IsEquip", IsEquip);
    f.Ref("equiptext", equiptext);
    f.Ref("Gray", Gray);
    f.Ref("BG", BG);
    f.Ref("HightLightImage", HightLightImage);
    armory::SpriteField(f, "bg", bg);
    armory::SpriteField(f, "hightlightimage", hightlightimage);
}
