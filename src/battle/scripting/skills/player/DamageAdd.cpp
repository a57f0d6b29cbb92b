/*
 * Multiplies the damage of both weapons for one cast. AddDamange saves each value before scaling
 * it and raises `_boosted`; OnFinish writes the values back only under that flag.
 */
#include "battle/scripting/skills/player/DamageAdd.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/scripting/skills/player/PlayerSkillSupport.h"
#include "battle/weapons/HWeapon.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_DamageAdd = engine::ComponentRegistry::Register<DamageAdd>("DamageAdd");
}  // namespace

void DamageAdd::AddDamange(Pawn* /*pawn*/, bool /*onlyEffect*/) {
    _boosted = true;
    const float factor = static_cast<float>(_damage);
    if (HWeapon* master = playerskills::Master(*this)) {
        // Saved before the multiplication: a damage of 40 with a factor of 2 becomes 80, and 40 is
        // what returns.
        Mdamage = master->_damage;
        master->_damage *= factor;
    }
    if (HWeapon* second = playerskills::Second(*this)) {
        Sdamage = second->_damage;
        second->_damage *= factor;
    }
}

void DamageAdd::DoCast() {
    HSkillRoutine::DoCast();
    if (ActionController* pawn = playerskills::CastReleasingOwner(*this, "DamageAdd", &CharSndEffect::PlayUseMedic))
        AddDamange(pawn, false);
}

void DamageAdd::OnFinish() {
    HSkillRoutine::OnFinish();
    // Without a boost there is nothing saved: restoring would zero the weapons.
    if (!_boosted) return;
    _boosted = false;
    // Writing the saved value back, instead of dividing by the factor, avoids rounding drift and a
    // division by zero.
    if (HWeapon* master = playerskills::Master(*this)) master->_damage = Mdamage;
    if (HWeapon* second = playerskills::Second(*this)) second->_damage = Sdamage;
    Mdamage = Sdamage = 0;
}
