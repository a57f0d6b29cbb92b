#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"

namespace engine {
namespace {
const bool registered = ComponentRegistry::Register<Rigidbody>("Rigidbody");

// Kept for the whole run: bodies destroyed at exit still leave it.
std::vector<Rigidbody*>& Live() {
    static auto* all = new std::vector<Rigidbody*>;
    return *all;
}
}  // namespace

Rigidbody::Rigidbody() {
    Physics::Hook();
    Live().push_back(this);
}

Rigidbody::~Rigidbody() {
    auto& all = Live();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<Rigidbody*>& Rigidbody::All() {
    return Live();
}

void Rigidbody::Serialize(Fields& f) {
    f.Field("mass", mass);
    f.Field("useGravity", useGravity);
    f.Field("isKinematic", isKinematic);
    f.Field("freezeAll", freezeAll);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    float m = mass > 0 ? mass : 1;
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
        angularVelocity += torque / (mass > 0 ? mass : 1);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, ForceMode mode) {
    Vector3 away = transform().position() - position;
    float d = glm::length(away);
    if (radius > 0 && d > radius) return;
    float falloff = radius > 0 ? 1 - d / radius : 1;
    Vector3 dir = d > 1e-6f ? away / d : Vector3(0, 1, 0);
    AddForce(dir * (force * falloff), mode);
}

void Rigidbody::Integrate(float dt) {
    Vector3 force = force_, torque = torque_;
    force_ = torque_ = Vector3(0, 0, 0);
    if (isKinematic || freezeAll) return;
    float m = mass > 0 ? mass : 1;
    Vector3 a = force / m + (useGravity ? Physics::gravity : Vector3(0, 0, 0));
    Vector3 v0 = velocity;
    velocity += a * dt;
    // The mean of both velocities keeps a constant pull exact: a throw lands on its step.
    transform().setPosition(transform().position() + (v0 + velocity) * (0.5f * dt));
    angularVelocity += torque / m * dt;
    float w = glm::length(angularVelocity);
    if (w > 1e-9f)
        transform().setRotation(glm::angleAxis(w * dt, angularVelocity / w) * transform().rotation());
}

}  // namespace engine
