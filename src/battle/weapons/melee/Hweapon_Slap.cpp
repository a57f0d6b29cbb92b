/*
 * An attack runs from StartAttack through Attack, OnRayCastHit and OnHit to OnHitPawn, which deals
 * the damage. The cast result travels along but decides nothing: the victim is the target held by
 * the owner's AI agent, and only the aim direction reaches the damage call. For the local player
 * the chain is skipped and just the sound plays.
 */
#include "battle/weapons/melee/Hweapon_Slap.h"

#include <cmath>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "battle/weapons/Aimer.h"
#include "battle/weapons/melee/Hweapon_grab.h"
#include "common/GlobalMiscData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_Hweapon_Slap = engine::ComponentRegistry::Register<Hweapon_Slap>("Hweapon_Slap");

constexpr float kRadius = 0.5f;  // of the sphere cast, metres
constexpr float kReach_Hweapon_Slap = 0.5f;  // metres
}  // namespace

void Hweapon_Slap::Attack() {
    Pawn* owner = _owner.get();
    if (!owner || !owner->IsAlived()) {
        StopFire(false);
        return;
    }
    if (!IsLocalPlayer()) {
        // Without an aimer the attack ends here, before the sound.
        if (!_aimer) return;
        engine::Vector3 o(0), d(0, 0, 1);
        _aimer->GetShootOriginAndDirection(o, d);
        OnRayCastHit(o, d, false);
    }
    PlayShootSound();
}

void Hweapon_Slap::OnRayCastHit(const engine::Vector3& o, const engine::Vector3& d, bool isCrit) {
    engine::RaycastHit hit;
    engine::Physics::SphereCast(o, kRadius, d, hit, kReach_Hweapon_Slap, _layermask);
    OnHit(hit, o, d, isCrit);  // the slap lands on the target whatever the cast met
}

void Hweapon_Slap::OnHit(const engine::RaycastHit& rst, const engine::Vector3& /*origin*/, const engine::Vector3& d,
                         bool isCrit) {
    OnHitPawn(rst, d, isCrit);
}

void Hweapon_Slap::OnHitPawn(const engine::RaycastHit& /*hit*/, const engine::Vector3& d, bool /*isCrit*/) {
    Wexlo::AIAgent* agent = OwnerAgent();
    Pawn* target = agent ? agent->Target() : nullptr;
    // Casting a null pointer gives null, so this also ends the slap when there is no agent or no
    // target; the lines below can use both.
    if (!dynamic_cast<ActionController*>(target) && !dynamic_cast<VehicleController*>(target)) return;
    // In PvP a target on the owner's side is spared; elsewhere sides are not compared.
    if (GlobalMiscData::Instance().isPVPGame())
        if (Wexlo::AIAgent* other = target->AIAgent(); other && other->Side == agent->Side) return;
    // The fraction is dropped, not rounded: 12.9 deals 12.
    const float damage = std::trunc(WeaponManagerDamage());
    engine::Trace::Line("battle", "slap " + _owner->gameObject()->name() + " on " +
                                      target->gameObject()->name() + " damage " +
                                      std::to_string(static_cast<long long>(damage)));
    target->OnHit(_owner.get(), damage, target->transform().position(), d, static_cast<Wexlo::BodyType>(0), nullptr,
                  false);
}

void Hweapon_Slap::InitThridWeaponEffect(const engine::TemplatePtr& effect) { SpawnAtLeftHand(_owner.get(), effect); }
