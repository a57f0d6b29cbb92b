/*
 * Refills the owner's energy at a cast and hangs a short-lived effect under the pawn. The effects
 * are collected in `_effects`, which the delayed DespawnEffect empties.
 */
#include "battle/scripting/skills/player/EnergyKit.h"

#include <algorithm>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/companions/CharSndEffect.h"
#include "battle/scripting/skills/player/PlayerSkillSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace {
const bool registered_EnergyKit = engine::ComponentRegistry::Register<EnergyKit>("EnergyKit");
}  // namespace

// The name must match the string DoCast passes to Invoke.
EnergyKit::EnergyKit() { RegisterMethod("DespawnEffect", [this] { DespawnEffect(); }); }

void EnergyKit::OnEnergyKit(Pawn* pawn) {
    if (!pawn) return;
    if (ActorData* data = pawn->ConfigData().get()) {
        // Capped at the total: 80 energy plus 50, with a total of 100, gives 100.
        data->sp(std::min(data->sp() + _damage, data->totalSp()));
        engine::Trace::Line("battle", "skill " + std::to_string(_id) + " restores energy to " + std::to_string(data->sp()));
    }
    // Hung even without config data; a pawn that is no ActionController casts to null, and
    // HangEffect then does nothing.
    playerskills::HangEffect(CureEffect, dynamic_cast<ActionController*>(pawn), _effects);
}

void EnergyKit::DespawnEffect() { playerskills::DestroyEffects(_effects); }

void EnergyKit::DoCast() {
    HSkillRoutine::DoCast();
    playerskills::TraceCast(*this, "EnergyKit");
    playerskills::PlayKitSound(*this, &CharSndEffect::PlayUseMedic);
    OnEnergyKit(playerskills::OwnerPawn(*this));
    Invoke("DespawnEffect", 2);
}

void EnergyKit::Serialize(engine::Fields& f) {
    HSkillRoutine::Serialize(f);
    f.Asset("CureEffect", CureEffect);
}
