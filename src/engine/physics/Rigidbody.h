#pragma once
// A body moved on the fixed step, no solver: velocity first (gravity, forces), then position.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;
    // Live bodies, creation order.
    static const std::vector<Rigidbody*>& All();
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

    // One fixed step; the physics facility calls it.
    void Integrate(float dt);

private:
    Vector3 force_{0, 0, 0};
    Vector3 torque_{0, 0, 0};
};

}  // namespace engine
