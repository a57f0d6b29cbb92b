/*
 * Turns hits on one body zone into damage for the owner and wears the zone down until it breaks.
 * SetHealth derives the zone's own budget from the unit's health and must run before that budget
 * means anything; TakeLimbDamage then scales each hit, spends the budget, flashes the limb and
 * calls OnBroken once it is used up. OnBroken shows the effects, drops the loose limb, reports the
 * points, switches the zone off and pushes the owner's AI into a broken state.
 */
#include "battle/actors/bases/HitTriggerAgent.h"

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HitDropAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/units/bosses/AIBoss_Worm.h"
#include "battle/stage/ActorData.h"
#include "battle/stage/BattlePointType.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/TaskLevel.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/physics/Collider.h"
#include "resources/PoolUtils.h"

namespace Wexlo {
namespace {
const bool registered_HitTriggerAgent =
    engine::ComponentRegistry::Register<HitTriggerAgent>("Wexlo.HitTriggerAgent");

// The effects pack's transparent rim light, recognised by its shader name.
constexpr const char* RimLightShader = "Effects/RimLightTransparent";

// Answers null unless the second material slot holds the rim shader, so limbs without it just skip
// the flash.
std::shared_ptr<engine::Material> RimMaterial(engine::SceneObject* limb) {
    if (!limb) return nullptr;
    auto* mesh = limb->GetComponent<engine::SkinnedMeshRenderer>();
    if (!mesh || mesh->sharedMaterials().size() < 2) return nullptr;
    auto mats = mesh->materials();
    if (mats.size() < 2 || !mats[1] || mats[1]->shader != RimLightShader) return nullptr;
    return mats[1];
}
}  // namespace

engine::Collider* HitTriggerAgent::collider() const {
    return GetComponent<engine::Collider>();
}

void HitTriggerAgent::Awake() {
    // Invoke in HitEffect finds the method by this name, so the two strings must stay equal.
    RegisterMethod("SpcularDisappear", [this] { SpcularDisappear(); });
}

void HitTriggerAgent::SetHealth(int health) {
    // With health 400, a healthPercent of 25 gives a budget of 100 and an extraDamagePercent of 50
    // gives 200 extra damage on the breaking hit. Fractions are cut off.
    brokenNeedDamage = static_cast<int>(healthPercent / 100.0f * health);
    extraDamage = static_cast<int>(extraDamagePercent / 100.0f * health);
}

float HitTriggerAgent::GetLimbEnergy(float energy) const {
    Pawn* owner = ownerPawn.get();
    // The energy factor applies only to zones that take more than normal damage, and only on
    // bosses with a config record; otherwise the energy passes unchanged.
    if (owner && damageFactor > 1 && owner->ConfigData() && dynamic_cast<BossAgent*>(owner->AIAgent()))
        return owner->ConfigData()->energyFactor * energy;
    return energy;
}

int HitTriggerAgent::TakeLimbDamage(int damage, const engine::Vector3& hitPosition) {
    Pawn* owner = ownerPawn.get();
    // While the owner is staggered, the hit passes through unscaled and the zone does not wear.
    if (owner && owner->IsStricked()) return damage;
    // With damageFactor 1.5, a hit of 41 counts as 61. A budget of 100 falls to 39, and a second
    // such hit takes it to -22, so the zone breaks and the answer is 61 plus extraDamage.
    int d = static_cast<int>(damageFactor * damage);
    // Heads and zones already broken still scale the damage but spend no budget.
    if (!canBroken || brokened || bodyType == BodyType::Head) return d;
    brokenNeedDamage -= d;
    HitEffect();
    if (brokenNeedDamage < 1) {
        OnBroken(hitPosition);
        return d + extraDamage;
    }
    return d;
}

void HitTriggerAgent::HitEffect() {
    if (brokened) return;
    if (auto mat = RimMaterial(brokenLimb.get())) {
        mat->SetFloat("_AllPower", 0.5f);
        Invoke("SpcularDisappear", 0.1f);
    }
}

void HitTriggerAgent::SpcularDisappear() {
    if (auto mat = RimMaterial(brokenLimb.get())) mat->SetFloat("_AllPower", 0);
}

void HitTriggerAgent::OnBroken(const engine::Vector3& hitPosition) {
    Pawn* self = ownerPawn.get();
    if (auto* worm = self ? dynamic_cast<AIBoss_Worm*>(self->AIAgent()) : nullptr; worm && !worm->HasBroken())
        worm->BrokenLimb();
    // Set before the rest, so a further hit on this zone cannot break it a second time.
    brokened = true;
    const std::string crack = brokenEffect.empty() ? "Effect/bunker_crack" : brokenEffect;
    const engine::Quaternion none(1, 0, 0, 0);
    if (engine::SceneObject* fx = PoolUtils::Spawn(crack, hitPosition, none, EPoolType::Effect)) {
        if (auto* particles = fx->GetComponent<engine::ParticleSystem>()) particles->Play();
        // The effect hangs beside the zone, under the same parent and with the same local pose, so
        // it follows the body and stays visible when the zone is switched off below.
        fx->transform().SetParent(transform().parent(), false);
        fx->transform().setLocalPosition(transform().localPosition());
        fx->transform().setLocalRotation(transform().localRotation());
        PoolUtils::Despawn(fx, 6, EPoolType::Effect);
    }
    // Has to come before the zone is switched off, because Drop may need to start its routine on
    // this object.
    if (auto* drop = GetComponent<HitDropAgent>()) drop->Drop(hitPosition);
    Pawn* owner = ownerPawn.get();
    if (owner && !_BreakDropBloodEffect.empty()) {
        const engine::Vector3 at = owner->transform().position();
        if (engine::SceneObject* blood = PoolUtils::Spawn(_BreakDropBloodEffect, at, none, EPoolType::Effect))
            PoolUtils::Despawn(blood, 10, EPoolType::Effect);
    }
    if (ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer(); local && owner)
        PVEGameManager::Instance().OnGetPoint(local->AIAgent(), owner, BattlePointType::Break, hitPosition);
    if (auto* limb = brokenLimb.get()) limb->SetActive(false);
    gameObject()->SetActive(false);
    // In a chase level the event replaces the break sound and the state change, so the owner's AI
    // is not interrupted from here.
    if (TaskLevel* level = TaskLevel::Instance(); level && level->bossMode == BossMode::Chase) {
        EventDispatcher::SendEvent("Hit_Break_Node", Options{});
        return;
    }
    if (!owner) return;
    auto* agent = dynamic_cast<AIBehaviorAgent*>(owner->AIAgent());
    auto* sound = owner->GetComponent<BotSndEffect>();
    // The side decides the state: Left gives BrokenLeft, Right gives BrokenRight, and a zone with
    // no side keeps BrokenLimb.
    AI_STATE next = AI_STATE::BrokenLimb;
    if (_RightOrLeft == RorL::Right) next = AI_STATE::BrokenRight;
    if (_RightOrLeft == RorL::Left) next = AI_STATE::BrokenLeft;
    if (agent && sound) {
        if (_RightOrLeft != RorL::None) sound->playBreakSound(0);
        else if (bodyType == BodyType::Head) sound->playBreakHeadSound(0);
    }
    // The sound above needs an AIBehaviorAgent, but this state change reaches whatever AI agent
    // the owner has.
    if (auto* ai = owner->AIAgent()) ai->StateMech().SetNextState(next, false);
}

void HitTriggerAgent::Serialize(engine::Fields& f) {
    f.Field("bodyType", bodyType);
    f.Field("damageFactor", damageFactor);
    f.Field("extraDamagePercent", extraDamagePercent);
    f.Field("canBroken", canBroken);
    f.Field("_RightOrLeft", _RightOrLeft);
    f.Field("healthPercent", healthPercent);
    f.Ref("brokenLimb", brokenLimb);
    f.Asset("brokenEffect", brokenEffect);
    // Being loaded with the scene data, this lets a zone start out broken: it then scales damage
    // but never wears.
    f.Field("brokened", brokened);
    f.Asset("_BreakDropBloodEffect", _BreakDropBloodEffect);
}

}  // namespace Wexlo
