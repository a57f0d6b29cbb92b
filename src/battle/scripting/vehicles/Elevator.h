#pragma once
// A lift or cage hanging in the scene: a vehicle without a weapon that carries units in the riding
// state and lets them out one by one. Shot down, it kills everyone inside and falls (ElevatorController).
#include "battle/scripting/vehicles/Vehicle.h"

class Elevator : public Vehicle {
public:
    void Awake() override;
    // No weapon, no place in the alive list, no panel.
    void OnBorn() override {}
    void LoadPassenger(ActionController* passenger) override;
    // One every 0.3 s, no rope and no first wait.
    void PopupPassengers() override;
    void PlayPause() override {}
    void PlayMove() override {}
};
