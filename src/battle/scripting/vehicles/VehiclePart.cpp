/*
 * Turns a vehicle's mounted weapons toward its target and lets a machine gun start and stop the
 * vehicle's fire. Init must link the part to its vehicle first, since UpdatePart does nothing
 * without one. RotateWeapon keeps _onAim true while turning and clears it once aligned; the
 * machine gun reads that flag and the time of the last turning step to decide about firing.
 */
#include "battle/scripting/vehicles/VehiclePart.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "battle/scripting/vehicles/Vehicle.h"
#include "battle/scripting/vehicles/VehicleController.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {
const bool registered_VehiclePart =
    engine::ComponentRegistry::Register<VehiclePart>("VehiclePart") &&
    engine::ComponentRegistry::Register<VehicleWeapon>("VehicleWeapon") &&
    engine::ComponentRegistry::Register<VehicleMachineGun>("VehicleMachineGun");

// The 3D platform's equality: the rotations are within a hair of each other.
bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
    // The absolute value matters because q and -q are the same rotation. For unit quaternions the
    // limit is an angle of about 0.16 degrees.
    return std::abs(glm::dot(a, b)) > 1.0f - 1e-6f;
}
}  // namespace

void VehiclePart::Init(Vehicle* vehicle) {
    _vehicle = vehicle;
    _controller = vehicle ? vehicle->Owner() : nullptr;
}

// --- turning mount ---

void VehicleWeapon::Serialize(engine::Fields& f) {
    f.Field("rotateSpeed", rotateSpeed);
}

void VehicleWeapon::NeedAim(bool on) {
    _needAim = on;
    // Marks the weapon as turning until RotateWeapon has confirmed the alignment, so the machine
    // gun cannot fire on an old result.
    if (on) _onAim = true;
}

void VehicleWeapon::UpdatePart() {
    VehicleController* pawn = _controller.get();
    Vehicle* v = _vehicle.get();
    if (!pawn || !pawn->IsAlived() || !pawn->gameObject()->activeInHierarchy() || !v || !v->Target() || !_needAim)
        return;
    RotateWeapon();
}

void VehicleWeapon::RotateWeapon() {
    Vehicle* v = _vehicle.get();
    if (!v || !v->Target()) return;
    engine::Transform& t = transform();
    const engine::Vector3 to = v->Target()->transform().position() - t.position();
    _desireLookRotation = engine::LookRotation(to);
    // Compares the rotation left by the previous step, so the weapon counts as aligned one update
    // after the step that got it there.
    if (SameRotation(t.rotation(), _desireLookRotation)) {
        _onAim = false;
        return;
    }
    // At a rotateSpeed of 0.1 and frames of 0.02 s, the first step covers 0.002 of the remaining
    // angle and the 50th covers 0.1.
    _lerpDelta = std::min(1.0f, _lerpDelta + engine::Time::deltaTime() * rotateSpeed);
    _lerpedRotation = glm::slerp(t.rotation(), _desireLookRotation, _lerpDelta);
    t.setRotation(_lerpedRotation);
    _lastRotateTime = engine::Time::time();
    _onAim = true;
}

// --- machine gun ---

void VehicleMachineGun::Start() {
    _needAim = false;  // waits for the vehicle to pick a target
}

void VehicleMachineGun::UpdatePart() {
    // Runs first because it refreshes _onAim, which the firing decision below reads.
    VehicleWeapon::UpdatePart();
    Vehicle* v = _vehicle.get();
    if (!v) return;
    if (!_onAim) {
        const float onTarget = engine::Time::time() - _lastRotateTime;
        // The aim must hold for half a second: after a last turning step at 10.0 s, fire opens on
        // the first update past 10.5 s. A target that moves out of tolerance sets _onAim again and
        // stops the fire.
        if (!v->IsFiring && onTarget > 0.5f) {
            v->StartFire();
            // StartFire may leave the vehicle not firing, so the flag is read again before
            // logging.
            if (v->IsFiring)
                engine::Trace::Line("battle", "vehicle " + v->gameObject()->name() + " opened fire " +
                                                  engine::Format::Number(onTarget, 2) + " s on target");
        }
    } else if (v->IsFiring) {
        v->StopFire();
    }
}
