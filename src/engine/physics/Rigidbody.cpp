/*
 * Holds the game's side of a body and reports its lifecycle changes to the physics world. Forces
 * gather in force_ and torque_ until a step hands them to the dynamic body in the world and zeroes
 * them; impulses change the public velocities, which the step compares with those it last wrote.
 */
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/physics/World.h"

namespace engine {
namespace {
const bool registered_Rigidbody = ComponentRegistry::Register<Rigidbody>("Rigidbody");

// Kept for the whole run: bodies destroyed at exit still leave it.
physics_detail::LiveList<Rigidbody>& Live_Rigidbody() {
    static auto* all = new physics_detail::LiveList<Rigidbody>;
    return *all;
}
uint64_t made_Rigidbody = 0;
}  // namespace

Rigidbody::Rigidbody() {
    Physics::Hook();
    Live_Rigidbody().Add(*this);
    ++made_Rigidbody;
}

uint64_t Rigidbody::Made() { return made_Rigidbody; }

Rigidbody::~Rigidbody() {
    Live_Rigidbody().Remove(*this);
    physics_detail::World::Get().Gone(*this);
}

void Rigidbody::Awake() { physics_detail::World::Get().Woke(*this); }
void Rigidbody::OnEnable() { physics_detail::World::Get().Want(*this, true); }
void Rigidbody::OnDisable() { physics_detail::World::Get().Want(*this, false); }
// Only takes the body off its transform's list; its slot stays until the destructor calls Gone.
void Rigidbody::OnDestroy() { physics_detail::World::Get().Unlist(*this); }

const std::vector<Rigidbody*>& Rigidbody::All() {
    return Live_Rigidbody().Read();
}

void Rigidbody::Serialize(Fields& f) {
    f.Field("mass", mass);
    f.Field("useGravity", useGravity);
    f.Field("isKinematic", isKinematic);
    f.Field("freezeAll", freezeAll);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // A mass of zero or less counts as 1, so the impulse division is always defined.
    float m = mass > 0 ? mass : 1;
    // With mass 2 and a force of 10, Impulse adds 5 to the velocity and VelocityChange adds 10,
    // while Acceleration stores 20, which the solver divides by the mass again.
    switch (mode) {
        case ForceMode::Force: force_ += force; break;
        case ForceMode::Acceleration: force_ += force * m; break;
        case ForceMode::Impulse: velocity += force / m; break;
        case ForceMode::VelocityChange: velocity += force; break;
    }
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    AddForce(force, mode);
    Vector3 arm = position - transform().position();
    Vector3 torque = glm::cross(arm, force);
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        torque_ += torque;
    else
        angularVelocity += physics_detail::World::Get().AngularImpulse(
            *this, mode == ForceMode::VelocityChange ? torque * (mass > 0 ? mass : 1) : torque);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, ForceMode mode) {
    Vector3 away = transform().position() - position;
    float d = glm::length(away);
    if (radius > 0 && d > radius) return;
    // Linear falloff: at distance 4 of radius 10 the push is 0.6 of the force. A radius of zero or
    // less means no limit and no falloff.
    float falloff = radius > 0 ? 1 - d / radius : 1;
    // At the very centre there is no direction to normalize, so the push goes straight up.
    Vector3 dir = d > 1e-6f ? away / d : Vector3(0, 1, 0);
    AddForce(dir * (force * falloff), mode);
}

}  // namespace engine
