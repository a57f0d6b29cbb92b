/*
 * Deals a single flat-damage blast around the pawn. Bomb shows the effect and plays the sound when
 * a template is set, then runs TakeDamage either way, which resolves colliders to living pawns and
 * hits each once.
 */
#include "battle/scripting/objects/BombPawn.h"

#include <vector>

#include "battle/actors/bases/AIAgent.h"
#include "battle/scripting/objects/BlastHelpers.h"
#include "battle/stage/ambient/SceneSoundEffectManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace {
const bool registered_BombPawn = engine::ComponentRegistry::Register<BombPawn>("BombPawn");
}

void BombPawn::Bomb() {
    if (!_ExplodeEffect.empty()) {
        blast::SpawnEffect(_ExplodeEffect, transform().position(), 2.5f);
        if (SceneSoundEffectManager* se = SceneSoundEffectManager::Instance.get())
            se->PlaySceneSEBySoundType(SceneSoundEffect::CarBoomSE);
    }
    TakeDamage();
}

void BombPawn::TakeDamage() {
    const engine::Vector3 centre = transform().position();
    std::vector<engine::Ref<Pawn>> hit;
    for (engine::Collider* c : engine::Physics::OverlapSphere(centre, radius, engine::Physics::AllLayers)) {
        // A collider under the carrier resolves to the Pawn at the carrier's root, not to this
        // one, so the carrier is hit too.
        Pawn* victim = c->gameObject()->transform().root()->gameObject()->GetComponent<Pawn>();
        // AddOnce must stay last: it records the pawn, so a dead or missing one never enters the
        // list. With the default damage a unit with three colliders in range is hit for 5000 once,
        // not for 15000.
        if (!victim || victim == this || !victim->IsAlived() || !blast::AddOnce(hit, victim)) continue;
        if (Wexlo::AIAgent* agent = victim->AIAgent()) agent->_hasDeadAni = false;
        const engine::Vector3 at = victim->transform().position();
        // The victim is its own attacker: nobody is credited with a suicide blast.
        victim->OnHit(victim, damage, at, at - centre, Wexlo::BodyType::Chest, c->gameObject(), false);
    }
    blast::Trace(gameObject()->name(), hit);
}

void BombPawn::Serialize(engine::Fields& f) {
    Pawn::Serialize(f);
    f.Field("radius", radius);
    f.Field("damage", damage);
    f.Asset("ExplodeEffect", _ExplodeEffect);
}
