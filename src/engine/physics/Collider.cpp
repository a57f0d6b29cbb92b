/*
 * Keeps the list of live colliders and reports each collider's life cycle to the physics world. A
 * collider is announced as unwanted when constructed, becomes wanted while enabled, and is taken
 * out of both the list and the world when destroyed. The shape classes add only their dimensions
 * to the serialized fields.
 */
#include "engine/physics/Collider.h"


#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"

namespace engine {
namespace {
// The chain stops at the first registration that returns false, so the later types would then stay
// unregistered.
const bool registered_Collider = ComponentRegistry::Register<BoxCollider>("BoxCollider") &&
                                 ComponentRegistry::Register<SphereCollider>("SphereCollider") &&
                                 ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");

// Kept for the whole run: colliders destroyed at exit still leave it.
physics_detail::LiveList<Collider>& Live_Collider() {
    static auto* all = new physics_detail::LiveList<Collider>;
    return *all;
}
}  // namespace

Collider::Collider() {
    Physics::Hook();
    Live_Collider().Add(*this);
    physics_detail::World::Get().Want(*this, false);  // takes its place in the creation order
}

Collider::~Collider() {
    // Both the list and the world are told, so that neither goes on using a pointer to a destroyed
    // collider.
    Live_Collider().Remove(*this);
    physics_detail::World::Get().Gone(*this);
}

void Collider::Awake() { physics_detail::World::Get().Woke(*this); }
void Collider::OnEnable() { physics_detail::World::Get().Want(*this, true); }
void Collider::OnDisable() { physics_detail::World::Get().Want(*this, false); }
void Collider::OnDestroy() { physics_detail::World::Get().Unlist(*this); }

const std::vector<Collider*>& Collider::All() {
    return Live_Collider().Read();
}

Rigidbody* Collider::attachedRigidbody() const {
    // Null when the collider has no object yet or the search finds no body.
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

void Collider::Serialize(Fields& f) {
    f.Field("isTrigger", isTrigger);
}

void BoxCollider::Serialize(Fields& f) {
    // The base goes first, so isTrigger is serialized ahead of the shape's own fields; the other
    // shapes do the same.
    Collider::Serialize(f);
    f.Field("center", center);
    f.Field("size", size);
}

void SphereCollider::Serialize(Fields& f) {
    Collider::Serialize(f);
    f.Field("center", center);
    f.Field("radius", radius);
}

void CapsuleCollider::Serialize(Fields& f) {
    Collider::Serialize(f);
    f.Field("center", center);
    f.Field("radius", radius);
    f.Field("height", height);
}

}  // namespace engine
