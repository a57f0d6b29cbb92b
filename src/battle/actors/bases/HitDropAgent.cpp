/*
 * Throws a physical copy of a limb into the scene some time after the limb breaks. Drop plays the
 * optional slow-motion effect at once and starts DropRoutine, which waits out the delay and calls
 * Spawn to create the prefab and push it. The routine normally runs on the owning pawn, found
 * through the HitTriggerAgent on the same object.
 */
#include "battle/actors/bases/HitDropAgent.h"

#include <glm/geometric.hpp>

#include "battle/actors/bases/HitTriggerAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/media/Renderer.h"
#include "engine/physics/Rigidbody.h"
#include "resources/PoolUtils.h"

namespace Wexlo {
namespace {
const bool registered_HitDropAgent = engine::ComponentRegistry::Register<HitDropAgent>("Wexlo.HitDropAgent");
}

void HitDropAgent::Serialize(engine::Fields& f) {
    f.Asset("DropPrefab", DropPrefab);
    f.Field("DropDelay", DropDelay);
    f.Field("Force", Force);
    f.Field("slowMotion", slowMotion);
    f.Asset("slowParticle", slowParticle);
    f.Field("SlowDuration", SlowDuration);
}

void HitDropAgent::Drop(const engine::Vector3& hitPosition) {
    if (slowMotion) PlayDropEffect(hitPosition);
    // The broken zone is switched off at once, which would stop its own routines: the unit runs it.
    auto* zone = GetComponent<HitTriggerAgent>();
    Pawn* owner = zone ? zone->GetOwnerPawn() : nullptr;
    if (owner && owner->isActiveAndEnabled()) owner->StartCoroutine(DropRoutine(this, DropDelay));
    else StartCoroutine(DropRoutine(this, DropDelay));
}

void HitDropAgent::PlayDropEffect(const engine::Vector3& hitPosition) {
    if (!slowParticle.empty()) {
        if (engine::SceneObject* fx =
                PoolUtils::Spawn(slowParticle, hitPosition, engine::Quaternion(1, 0, 0, 0), EPoolType::Effect)) {
            fx->transform().SetParent(transform().parent());
            PoolUtils::Despawn(fx, 3, EPoolType::Effect);
        }
    }
    // The slow-down is requested even when there is no particle to show, since only the slowMotion
    // flag decides it.
    EventDispatcher::SendEvent("SlowTime", Options{0.3f, SlowDuration});
}

// Static with a weak reference, because the routine lives on another object and may resume after
// this component is destroyed. The test after the wait must come before any use of self.
engine::Routine HitDropAgent::DropRoutine(engine::Ref<HitDropAgent> self, float delay) {
    co_await engine::WaitSeconds(delay);
    if (!self) co_return;
    self->Spawn();
}

void HitDropAgent::Spawn() {
    if (DropPrefab.empty()) return;
    auto tpl = engine::Templates::Load(DropPrefab);
    if (!tpl) return;
    // Position and rotation are read after the delay, so the copy appears where the limb is by
    // then, not where it was hit.
    engine::Vector3 at = transform().position();
    engine::SceneObject* drop = engine::Instantiate(tpl, at, transform().rotation());
    if (!drop) return;
    lastDrop_ = drop;
    if (auto* mesh = drop->GetComponent<engine::MeshRenderer>()) mesh->setEnabled(true);
    if (auto* body = drop->GetComponent<engine::Rigidbody>()) {
        // A kinematic body ignores forces, so this must be cleared before the impulse below.
        body->isKinematic = false;
        body->useGravity = true;
        // The length test avoids normalizing a zero vector, which would give NaN. For a position
        // of (3, 0, 4) and Force 200, v is (0.6, 0, 0.8) and the impulse is (120, 0, 96), as z is
        // cut to 0.6 of its share.
        engine::Vector3 v = glm::length(at) > 1e-6f ? glm::normalize(at) : engine::Vector3(0);
        body->AddForceAtPosition({v.x * Force, v.y * Force, v.z * 0.6f * Force}, drop->transform().position(),
                                 engine::ForceMode::Impulse);
    }
}

}  // namespace Wexlo
