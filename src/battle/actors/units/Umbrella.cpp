/*
 * Flips the animator's "Open" flag, and on throwing detaches the umbrella from its parent and
 * hands it to physics.
 */
#include "battle/actors/units/Umbrella.h"

#include "engine/animation/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace {
const bool registered_Umbrella = engine::ComponentRegistry::Register<Umbrella>("Umbrella");
}

void Umbrella::Open() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Open", true);
}

void Umbrella::BeThrowAeay() {
    transform().SetParent(nullptr, true);
    auto* body = GetComponent<engine::Rigidbody>();
    // A body already on the object is reused, so a second throw adds no other.
    if (!body) body = gameObject()->AddComponent<engine::Rigidbody>();
    body->useGravity = true;
}
