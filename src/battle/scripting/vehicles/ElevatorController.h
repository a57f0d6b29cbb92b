#pragma once
// The pawn of an elevator: shot down, it spins and falls toward its drop point, faster and faster,
// and lands as a wreck that is removed 4 s later.
#include "battle/scripting/vehicles/VehicleController.h"

class WayPoint;

class ElevatorController : public VehicleController {
public:
    void Awake() override;
    void OnDead() override;
    void OnLateUpdate() override;
    void Serialize(engine::Fields& f) override;
    void RotateSelf(bool on) { SwitchSpin(on); }
    bool IsFalling() const { return _falling; }

    engine::Ref<WayPoint> dropPoint;  // where the fall aims
    float maxDropTime = 0;            // longest fall, seconds
    float dropSpeed = 0.02f;          // distance a frame at the start of the fall; grows by itself a second

private:
    void FallStep();
    void Land();

    engine::Vector3 _dropVector{0, 0, 0};  // the drop point's position
    engine::Vector3 _dropDirect{0, 0, 0};  // unit direction of the fall
    float _dropStartTime = 0;              // game time the fall began
    bool _falling = false;
};
