/*
 * Switches a character's rigid bodies between following the animation and falling under physics.
 * Init collects the bodies and picks one as the chest, which takes the push on death. The death
 * methods free all the bodies before any push, and ResetRagdoll hands them back to the animation.
 */
#include "battle/actors/companions/RagdollAgent.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {
const bool registered_RagdollAgent =
    engine::ComponentRegistry::Register<RagdollAgent>("RagdollAgent") &&
    engine::ComponentRegistry::Register<RagdollAgent_Fly>("RagdollAgent_Fly");

// Tried in order, and the first path that exists wins. The first entry is a parent of the third,
// so a skeleton that has both yields the upper bone.
const char* const ChestPaths[] = {
    "Dummy001/Bip01/Bip01 Pelvis/Bip01 Spine",
    "Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1",
    "Dummy001/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1",
    "Dummy001/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1",
    "Spider_armor/Dummy001/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1",
    "Crazy_boy/Dummy001/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1",
    "Dummy001/Bone001",
    "Dummy001/Bone025",
};
}  // namespace

void RagdollAgent::Init() {
    engine::Transform* chest = nullptr;
    for (const char* path : ChestPaths)
        if ((chest = transform().Find(path))) break;
    if (chest) {
        _chestRigidbody = chest->gameObject()->GetComponent<engine::Rigidbody>();
        // The bone found may carry no body, as when the first path matched but the body sits on
        // the spine bone below it.
        if (!_chestRigidbody)
            if (auto* spine = transform().Find("Dummy001/Bip01/Bip01 Pelvis/Bip01 Spine/Bip01 Spine1"))
                _chestRigidbody = spine->gameObject()->GetComponent<engine::Rigidbody>();
    }
    // Emptied first so that a repeated Init does not list a body twice.
    _allBones.clear();
    for (auto* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>(true)) _allBones.push_back(body);
    Animated(false);
}

void RagdollAgent::Animated(bool stop) {
    for (auto& ref : _allBones) {
        engine::Rigidbody* body = ref.get();
        // Skips bodies that no longer exist.
        if (!body) continue;
        // A kinematic body ignores forces and gravity and goes where the animated bone takes it.
        body->isKinematic = true;
        body->useGravity = false;
        if (auto* c = body->GetComponent<engine::Collider>()) c->isTrigger = true;
        if (stop) {
            body->velocity = engine::Vector3(0);
            body->angularVelocity = engine::Vector3(0);
        }
    }
}

void RagdollAgent::Physical() {
    for (auto& ref : _allBones) {
        engine::Rigidbody* body = ref.get();
        if (!body) continue;
        body->useGravity = true;
        body->isKinematic = false;
        if (auto* c = body->GetComponent<engine::Collider>()) c->isTrigger = false;
    }
}

void RagdollAgent::Push(const engine::Vector3& direction, float force, const engine::Vector3& hitPoint) {
    engine::Rigidbody* chest = _chestRigidbody.get();
    // A direction of almost no length cannot be normalised, so it gives no push.
    if (!chest || glm::length(direction) < 1e-6f) return;
    // Only the force sets the strength: direction (0, 0, 4) with force 50 gives an impulse of 50
    // along z. Applied away from the centre of mass, it also makes the body spin.
    chest->AddForceAtPosition(glm::normalize(direction) * force, hitPoint, engine::ForceMode::Impulse);
}

void RagdollAgent::ShowDead(engine::SceneObject* hitPart, const engine::Vector3& direction, float force,
                            const engine::Vector3& hitPoint) {
    // The bodies must be loose before the push, because a kinematic body would ignore the impulse.
    Physical();
    if (hitPart)
        if (auto* body = hitPart->GetComponentInChildren<engine::Rigidbody>(true)) _chestRigidbody = body;
    Push(direction, force, hitPoint);
}

// Flying units inherit this method, but their Init collects no bodies, so it has nothing to loosen
// or push.
void RagdollAgent::ShowFightDead(const engine::Vector3& direction, float force, const engine::Vector3& hitPoint) {
    Physical();
    Push(direction, force, hitPoint);
}

void RagdollAgent::ShowDeadWithoutHit() {
    Physical();
}

void RagdollAgent::ResetRagdoll() {
    // Velocities are cleared as well, so that no motion from the fall is left in the bones.
    Animated(true);
}
