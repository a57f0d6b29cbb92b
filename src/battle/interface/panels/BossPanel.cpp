/*
 * Fills in the boss panel's icon and health text on request and hides its break gauge along with
 * the base panel. The references come from the layout through Serialize, and the methods skip
 * those that are missing.
 */
#include "battle/interface/panels/BossPanel.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/media/ParticleSystem.h"

namespace {
const bool registered_BossPanel = engine::ComponentRegistry::Register<BossPanel>("BossPanel");
}  // namespace

void BossPanel::SetBossProperty(int id) {
    engine::Image* img = BossProperty.get();
    if (!img) return;
    auto sprite = engine::Resources::Load<engine::Sprite>("Textures/NewUITextures/WeaponProperty/" + std::to_string(id));
    // An id without a sprite hides the icon, so the previous type's picture does not remain.
    if (!sprite) {
        img->gameObject()->SetActive(false);
        return;
    }
    img->setSprite(sprite);
    // Must follow setSprite, since the size is taken from the sprite now set.
    img->SetNativeSize();
    img->gameObject()->SetActive(true);
}

void BossPanel::HpText(float hp) {
    // Takes a fraction and drops the decimals: 0.456 reads 45%, and anything above zero but below
    // 0.01 reads 0%.
    if (auto* t = BossHPText.get()) t->setText(std::to_string(static_cast<int>(hp * 100)) + "%");
}

void BossPanel::HidePanel(bool /*hideAll*/) {
    BotPanel::HidePanel(false);
    if (auto* g = BreakGround.get()) g->SetActive(false);
}

void BossPanel::Serialize(engine::Fields& fields) {
    BotPanel::Serialize(fields);
    fields.Ref("BossProperty", BossProperty);
    fields.Ref("BossHPText", BossHPText);
    fields.Ref("BreakTimeText", BreakTimeText);
    fields.Ref("Loricae", Loricae);
    fields.Ref("BreakShieldLight", BreakShieldLight);
    fields.Ref("Particle", Particle);
    fields.Ref("BreakGround", BreakGround);
}
