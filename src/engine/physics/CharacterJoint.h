#pragma once
// Ties the body on its object to a connected body at an anchor (a ragdoll's bone to its parent bone):
// free to twist about `axis` between the twist limits and to swing about `swingAxis` and the axis
// normal to both within the swing limits (degrees). The pose when the joint takes hold is its rest.
// Holds while both bodies are in the world and one of them is dynamic.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct JointSlot;
struct Access;
}  // namespace physics_detail

class CharacterJoint : public Behaviour {
public:
    CharacterJoint();
    ~CharacterJoint() override;
    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0, 0, 0};     // in the object's space
    Vector3 axis{1, 0, 0};       // twist axis, object space
    Vector3 swingAxis{0, 1, 0};  // object space
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    float swing1Limit = 40;  // about swingAxis
    float swing2Limit = 40;  // about axis x swingAxis
    void Serialize(Fields& f) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct physics_detail::Access;
    physics_detail::JointSlot* slot_ = nullptr;
};

}  // namespace engine
