/*
 * Passes the joint's life cycle on to the physics world: construction hooks physics in, enabling
 * and disabling say whether the joint is wanted, and destruction reports it gone. No constraint is
 * built here; this code only holds and serializes the settings.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"

namespace engine {
namespace {
const bool registered_CharacterJoint = ComponentRegistry::Register<CharacterJoint>("CharacterJoint");
}  // namespace

CharacterJoint::CharacterJoint() { Physics::Hook(); }
CharacterJoint::~CharacterJoint() { physics_detail::World::Get().Gone(*this); }

void CharacterJoint::OnEnable() { physics_detail::World::Get().Want(*this, true); }
void CharacterJoint::OnDisable() { physics_detail::World::Get().Want(*this, false); }

void CharacterJoint::Serialize(Fields& f) {
    // Goes through Ref because it points to another object, unlike the plain values below.
    f.Ref("connectedBody", connectedBody);
    f.Field("anchor", anchor);
    f.Field("axis", axis);
    f.Field("swingAxis", swingAxis);
    f.Field("lowTwistLimit", lowTwistLimit);
    f.Field("highTwistLimit", highTwistLimit);
    f.Field("swing1Limit", swing1Limit);
    f.Field("swing2Limit", swing2Limit);
}

}  // namespace engine
