#pragma once
// An elevator's mover: it does not move the elevator (content does), it only keeps the pause.
#include "battle/scripting/vehicles/VehicleMoveAgent.h"
#include "engine/animation/Tween.h"

class Elevator;

class ElevatorMoveAgent : public VehicleMoveAgent {
public:
    void Awake() override;
    void StartMove() override {}
    void Pause() override;
    void Resume() override {}
    void Update() override {}
    void Disable() override {}
    void StopMove() {}
    void Serialize(engine::Fields& f) override;

    float moveDuration = 10;  // not used

private:
    engine::Ref<Elevator> _helicopter;  // the elevator it belongs to
    engine::TweenPtr _moveTweener;      // never set by the game
};
