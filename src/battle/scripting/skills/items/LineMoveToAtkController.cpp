/*
 * Flies a pooled blob to a fixed point and applies its damage there. Init has to come first, since
 * it reads caster, target, radius and damage from the option list and stores the target's
 * position; Fire then only sets _isFired, and Update does the moving. On arrival Update clears
 * that flag, deals the damage, hides the body and hands the object back to the pool after a delay.
 */
#include "battle/scripting/skills/items/LineMoveToAtkController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/actors/companions/ClipFields.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "resources/PoolUtils.h"

namespace {
const bool registered_LineMoveToAtkController =
    engine::ComponentRegistry::Register<LineMoveToAtkController>("LineMoveToAtkController");

// Compared with a squared distance, so the blob counts as arrived within about 0.32 units.
constexpr float kArrivedSquared = 0.1f;
constexpr float kLinger_LineMoveToAtkController =
    2;  // seconds before the blob and its burst go back to the pool

float Squared(const engine::Vector3& d) { return d.x * d.x + d.y * d.y + d.z * d.z; }

// The pawn a collider stands for: a hit zone's owner, else a pawn on its object.
Pawn* PawnOf_LineMoveToAtkController(engine::Collider* collider) {
    engine::SceneObject* obj = collider ? collider->gameObject() : nullptr;
    if (!obj) return nullptr;
    // A hit zone settles the answer even if its owner is null; the object's own pawn is looked up
    // only when there is no zone.
    if (auto* zone = obj->GetComponent<Wexlo::HitTriggerAgent>()) return zone->GetOwnerPawn();
    return obj->GetComponent<Pawn>();
}
}  // namespace

void LineMoveToAtkController::Awake() { _audioSource = gameObject()->GetComponent<engine::AudioSource>(); }

void LineMoveToAtkController::Init(const Options& options) {
    SkillItemBase::Init(options);
    // Options are matched by exact type and fall back otherwise: an int 2 in slot 3 is not a
    // float, so the radius would be 1.
    _skillCaster = OptionAt<Pawn*>(options, 0, nullptr);
    _skillTarget = OptionAt<Pawn*>(options, 1, nullptr);
    _posBorn = OptionAt(options, 2, engine::Vector3(0, 0, 0));
    _damageRadius = OptionAt(options, 3, 1.0f);
    _damage = OptionAt(options, 4, 0.0f);
    if (Pawn* target = _skillTarget.get()) _posTarget = target->gameObject()->transform().position();
    _isFired = false;
    // The burst hides the body, so a reused blob has to show it again.
    if (engine::SceneObject* body = bodyEffect.get()) body->SetActive(true);
}

void LineMoveToAtkController::Fire() { _isFired = true; }

void LineMoveToAtkController::Update() {
    if (!_isFired) return;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 toTarget = _posTarget - at;
    const float step = moveSpeed * engine::Time::deltaTime();
    // The step stops at the target, so a fast blob cannot circle it for ever.
    const float left = std::sqrt(Squared(toTarget));
    // With 10 units left and a step of 0.5, the blob moves 0.05 of the way. The first branch also
    // covers a blob already on the target, where left is 0 and the division would fail.
    transform().setPosition(left <= step ? _posTarget : at + toTarget * (step / left));
    if (Squared(_posTarget - transform().position()) >= kArrivedSquared) return;
    // Cleared before the burst, so the frames until the despawn cannot burst again.
    _isFired = false;
    if (engine::AudioSource* source = _audioSource.get()) {
        // Ends whatever the source was playing before the burst clip starts.
        source->Stop();
        if (boomClip) source->PlayOneShot(boomClip);
    }
    TakeDamage();
    if (engine::SceneObject* body = bodyEffect.get()) body->SetActive(false);
    PoolUtils::Despawn(gameObject(), kLinger_LineMoveToAtkController, EPoolType::Effect);
    if (IsPlaySkillItemEffect()) PlaySkillItemEffect();
}

void LineMoveToAtkController::TakeDamage() {
    Pawn* caster = _skillCaster.get();
    auto* casterAc = dynamic_cast<ActionController*>(caster);
    std::vector<Pawn*> hit;
    // The sphere is centred on the stored target point, not on the blob, which may stop slightly
    // short of it.
    for (engine::Collider* collider : engine::Physics::OverlapSphere(_posTarget, _damageRadius, engine::Physics::AllLayers)) {
        Pawn* pawn = PawnOf_LineMoveToAtkController(collider);
        // One pawn can own several colliders in the sphere; the list makes sure it is hit once,
        // through the first one found.
        if (!pawn || std::find(hit.begin(), hit.end(), pawn) != hit.end()) continue;
        auto* ac = dynamic_cast<ActionController*>(pawn);
        // Team-mates can be told apart only when both sides are ActionControllers; otherwise the
        // pawn is hit.
        if (casterAc && ac && Wexlo::ActorManager::Instance().IsTeamMate(casterAc, ac)) continue;
        hit.push_back(pawn);
        const engine::Vector3 p = pawn->gameObject()->transform().position();
        pawn->OnHit(caster, _damage, p, p - transform().position(), Wexlo::BodyType::Chest, collider->gameObject(),
                    false);
    }
    engine::Trace::Line("battle", "poison blob bursts, " + std::to_string(hit.size()) + " hit");
}

void LineMoveToAtkController::PlaySkillItemEffect() {
    if (exploseEffect.empty()) return;
    if (engine::SceneObject* effect =
            PoolUtils::Spawn(exploseEffect, _posTarget, engine::Quaternion(1, 0, 0, 0), EPoolType::Effect))
        PoolUtils::Despawn(effect, kLinger_LineMoveToAtkController, EPoolType::Effect);
}

void LineMoveToAtkController::Serialize(engine::Fields& f) {
    SkillItemBase::Serialize(f);
    f.Field("moveSpeed", moveSpeed);
    f.Asset("exploseEffect", exploseEffect);
    f.Ref("bodyEffect", bodyEffect);
    actorsound::ClipField(f, "boomClip", boomClip);
}
