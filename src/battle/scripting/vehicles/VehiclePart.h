#pragma once
// Parts on a vehicle's child objects, initialised and updated by the vehicle: a mount that turns
// toward the vehicle's target, and a machine-gun mount that also opens and stops the vehicle's fire
// as it comes on and off target.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class Vehicle;
class VehicleController;

class VehiclePart : public engine::Behaviour {
public:
    // --- virtual operations, in slot order ---
    void Awake() override {}
    void Start() override {}
    virtual void Init(Vehicle* vehicle);
    virtual void UpdatePart() {}

protected:
    engine::Ref<VehicleController> _controller;
    engine::Ref<Vehicle> _vehicle;
};

class VehicleWeapon : public VehiclePart {
public:
    void UpdatePart() override;
    // One turning step toward the vehicle's target.
    virtual void RotateWeapon();

    bool NeedAim() const { return _needAim; }
    // Setting it also marks the weapon as turning.
    void NeedAim(bool on);
    // True while still turning.
    bool OnAim() const { return _onAim; }
    void Serialize(engine::Fields& f) override;

    float rotateSpeed = 0.1f;  // interpolation progress per second

protected:
    bool _needAim = true;
    bool _onAim = true;
    engine::Quaternion _desireLookRotation{1, 0, 0, 0};
    engine::Quaternion _lerpedRotation{1, 0, 0, 0};
    // Never reset: a weapon turns ever more briskly, and snaps on after 1 / rotateSpeed seconds.
    float _lerpDelta = 0;
    float _lastRotateTime = 0;  // game time of the last turning step
};

class VehicleMachineGun : public VehicleWeapon {
public:
    void Start() override;
    void UpdatePart() override;
};
