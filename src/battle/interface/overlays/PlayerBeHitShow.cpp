/*
 * Plays the player's hit overlays as fades down to clear, each lasting damageDuration. HideAll
 * prepares them by making them transparent but active, and clawHit and JetHit then only start
 * tweens. Update's clearing depends on beHit, which the hit methods leave alone.
 */
#include "battle/interface/overlays/PlayerBeHitShow.h"

#include "battle/interface/widgets/AlphaTween.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace {
const bool registered_PlayerBeHitShow =
    engine::ComponentRegistry::Register<PlayerBeHitShow>("PlayerBeHitShow");

void Clear_PlayerBeHitShow(AlphaTween* t) {
    if (!t) return;
    // Cleared before activation, so the object does not come on with an old opacity.
    t->SetAlpha(0);
    t->gameObject()->SetActive(true);
}

// Gives null for an index outside the list, so Update can use its stored indices with lists of any
// length.
AlphaTween* At_PlayerBeHitShow(const std::vector<engine::Ref<AlphaTween>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].get() : nullptr;
}
}  // namespace

void PlayerBeHitShow::HideAll() {
    for (auto& t : tween) Clear_PlayerBeHitShow(t.get());
    for (auto& t : Bulletholes) Clear_PlayerBeHitShow(t.get());
    Clear_PlayerBeHitShow(at.get());
}

void PlayerBeHitShow::clawHit() {
    if (auto* t = at.get()) t->FadeTo(1, 0, damageDuration);
}

// The two fades are independent: a list too short for its element skips that overlay and leaves
// the other working.
void PlayerBeHitShow::JetHit() {
    if (tween.size() > 2)
        if (auto* t = tween[2].get()) t->FadeTo(0.8f, 0, damageDuration);
    if (Bulletholes.size() > 6)
        if (auto* t = Bulletholes[6].get()) t->FadeTo(0.8f, 0, damageDuration);
}

void PlayerBeHitShow::Update() {
    if (!beHit || engine::Time::time() - starTime <= damageDuration) return;
    beHit = false;
    if (auto* t = At_PlayerBeHitShow(tween, tweenindex)) t->SetAlpha(0);
    if (auto* t = At_PlayerBeHitShow(Bulletholes, BulletholesIndex)) t->SetAlpha(0);
    if (auto* t = at.get()) t->SetAlpha(0);
}

void PlayerBeHitShow::Serialize(engine::Fields& fields) {
    fields.Field("damageDuration", damageDuration);
    fields.RefList("tween", tween);
    fields.RefList("Bulletholes", Bulletholes);
    fields.Ref("at", at);
}
