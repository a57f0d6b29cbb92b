/*
 * Fills one place on the turntable ring with what DialManager holds for it, and switches its lamp.
 * The place number is the key into the dial data, so SetId must come before Load, as must Init,
 * which supplies the background image.
 */
#include "modes/dial/LuckeyTurntableItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"
#include "modes/dial/DialManager.h"

namespace {
const bool registered_LuckeyTurntableItem =
    engine::ComponentRegistry::Register<LuckeyTurntableItem>("LuckeyTurntableItem");
}

void LuckeyTurntableItem::Init() {
    bg = GetComponent<engine::Image>();
}

void LuckeyTurntableItem::Load() {
    const DialManager& dials = DialManager::Instance();
    if (bg) bg->setSprite(dials.GetBgSprite(id));
    if (reward) {
        reward->setSprite(dials.GetSprite(id));
        reward->SetNativeSize();
        const Dial* slot = dials.GetDialByItemId(id);
        const bool weapon = slot && slot->isWeapon();
        // The size is set after SetNativeSize, which would otherwise overwrite it. A weapon gets
        // the wide box, so a picSizeRate of 0.5 gives 153.5 by 48; goods, and a place without a
        // slot, get the square.
        if (auto* rect = reward->GetComponent<engine::RectTransform>())
            rect->setSizeDelta(weapon ? engine::Vector2(WeaponWidth * picSizeRate, WeaponHeight * picSizeRate)
                                      : engine::Vector2(GoodsSide * picSizeRate, GoodsSide * picSizeRate));
    }
    if (text) text->setText(dials.GetGoodsName(id));
    const std::string rarity = dials.GetPropertyText(id);
    if (property) {
        property->setText(rarity);
        property->gameObject()->SetActive(!rarity.empty());
    }
}

void LuckeyTurntableItem::Open() {
    if (effect) effect->SetActive(true);
}

void LuckeyTurntableItem::Close() {
    if (effect) effect->SetActive(false);
}

void LuckeyTurntableItem::Serialize(engine::Fields& f) {
    f.Field("id", id);
    f.Ref("reward", reward);
    f.Ref("text", text);
    f.Ref("property", property);
    f.Ref("gray", gray);
    f.Ref("effect", effect);
    f.Ref("bg", bg);
    f.Field("picSizeRate", picSizeRate);
}
