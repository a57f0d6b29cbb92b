/*
 * Turns a hit on an attached bomb into a hit on the unit that carries it. OnHit ignores the damage
 * and the zone and passes the attacker to Die, which deals Damage to the Pawn at the root and
 * switches the bomb off. If that hit kills the carrier, Die also forces its state machine into the
 * head death. BeHurt is a separate one-time effect that deals no damage.
 */
#include "battle/scripting/objects/BombPawnCtrl.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/scripting/objects/BlastHelpers.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "resources/PoolUtils.h"

namespace {
const bool registered_BombPawnCtrl = engine::ComponentRegistry::Register<BombPawnCtrl>("BombPawnCtrl");
}

void BombPawnCtrl::OnHit(Pawn* attacker, float /*damage*/, const engine::Vector3& /*point*/,
                         const engine::Vector3& /*direction*/, Wexlo::BodyType /*zone*/,
                         engine::SceneObject* /*part*/, bool /*critical*/) {
    Die(attacker);
}

void BombPawnCtrl::Die(Pawn* pawn) {
    hasDead = true;
    // Stored before the carrier is hit, so code running inside that hit can already read it.
    Bomber = pawn;
    const engine::Vector3 bombAt = transform().position();
    if (!ExplodeEffect.empty()) {
        blast::SpawnEffect(ExplodeEffect, bombAt, 0.8f);
        EventDispatcher::SendEvent("OnAttackStart");
    }
    Pawn* carrier = transform().root()->gameObject()->GetComponent<Pawn>();
    if (carrier && carrier != this) {
        const engine::Vector3 at = carrier->transform().position();
        carrier->OnHit(this, Damage, at, at - bombAt, Wexlo::BodyType::Chest, nullptr, false);
        std::string line = "bomb " + gameObject()->name() + " hits its carrier " + carrier->gameObject()->name();
        if (!carrier->IsAlived()) {
            if (Wexlo::AIAgent* agent = carrier->AIAgent()) {
                // The death locks the machine on its own death state; the bomb's death replaces it.
                auto& machine = agent->StateMech();
                // SetNextState is called with the lock open, and the old value goes back
                // afterwards: true becomes false and then true again, while a machine that was not
                // locked stays open.
                const bool locked = machine.LockState;
                machine.LockState = false;
                machine.SetNextState(AI_STATE::HeadDead, true);
                machine.LockState = locked;
            }
            line += " (HeadDead)";
        }
        engine::Trace::Line("battle", line);
    }
    gameObject()->SetActive(false);
}

void BombPawnCtrl::BeHurt() {
    if (hasInHurtState) return;
    hasInHurtState = true;
    if (!HurtEffect.empty()) {
        if (engine::SceneObject* fx = PoolUtils::Spawn(HurtEffect, EPoolType::Effect)) {
            if (HurtEffectPoint) fx->transform().SetParent(&HurtEffectPoint->transform(), false);
            // A pooled effect may come back with the transform of its last use, so the local pose
            // is set on spawning.
            fx->transform().setLocalPosition({0, 0, 0});
            fx->transform().setLocalRotation(engine::Quaternion(1, 0, 0, 0));
        }
    }
    // Sent even without a HurtEffect, whereas Die sends it only with an ExplodeEffect.
    EventDispatcher::SendEvent("OnAttackStart");
}

void BombPawnCtrl::Serialize(engine::Fields& f) {
    Pawn::Serialize(f);
    f.Field("HP", HP);
    f.Field("Radius", Radius);
    f.Field("Damage", Damage);
    f.Asset("ExplodeEffect", ExplodeEffect);
    f.Asset("HurtEffect", HurtEffect);
    f.Asset("BoomAudio", BoomAudio);
    f.Ref("HurtEffectPoint", HurtEffectPoint);
    f.Field("DelayDispearTime", _delayDispearTime);
}
