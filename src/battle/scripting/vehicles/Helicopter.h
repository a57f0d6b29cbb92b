#pragma once
// Helicopters and drones: they fly their route as a timed path (HelicopterMoveAgent), drop their
// passengers on ropes, face and fire at a target chosen by priority, and crash when shot down
// (HelicopterController).
#include "battle/actors/bases/PawnTypes.h"
#include "battle/scripting/vehicles/Vehicle.h"
#include "engine/core/Routine.h"

class HelicopterMoveAgent;
namespace engine {
class LensFlare;
}

class Helicopter : public Vehicle {
public:
    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    // Released one by one on ropes: 0.5 s, then 0.3 s a seat.
    void PopupPassengers() override;
    // Seated, hidden, panel off.
    void LoadPassenger(ActionController* passenger) override;
    void PlayPause() override {}
    void PlayMove() override;
    void StartFire() override;

    // 1 the local player, 2 the nearest friendly force, 3 the nearest person; else none.
    void SetTarget(int type);
    Pawn* GetTargetByType(int type) const;
    // The nearest alive pawn of that kind closer than 100; the earlier one on a tie.
    Pawn* GetNearnestPawnByType(SPawnType specifiedType) const;
    void HideRope();
    void PlayDie();

    engine::Ref<HelicopterMoveAgent> moveAgent;
    engine::Ref<engine::LensFlare> mLensFlare;  // the searchlight
    float mLensBrightessFire = 0.1f;            // flare brightness while firing

private:
    engine::Routine RopeRoutine();
};

