#pragma once
// A body in the physics world: dynamic (moved by the solver on the fixed step, its pose written back
// to the transform) or kinematic (follows its transform). The game reads and writes the velocities
// freely; forces wait for the next fixed step, impulses change the velocities at once.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };
namespace physics_detail {
struct BodySlot;
struct Access;
}  // namespace physics_detail

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Live bodies, creation order.
    static const std::vector<Rigidbody*>& All();
    // Bodies made so far in the run: who remembers which objects carry one looks again when it grows.
    static uint64_t Made();
    float mass = 1;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeAll = false;  // every position and rotation constraint
    Vector3 velocity{0, 0, 0};
    Vector3 angularVelocity{0, 0, 0};  // radians per second, world axes
    void Serialize(Fields& f) override;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    // Pushes away from `position`, weaker with distance, nothing beyond `radius`.
    void AddExplosionForce(float force, const Vector3& position, float radius, ForceMode mode = ForceMode::Force);

private:
    friend struct physics_detail::Access;
    Vector3 force_{0, 0, 0};
    Vector3 torque_{0, 0, 0};
    physics_detail::BodySlot* slot_ = nullptr;
    size_t live_ = 0;  // in All()
};

}  // namespace engine
