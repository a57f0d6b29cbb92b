#pragma once
// The pawn of a helicopter: shot down, it falls under gravity until it touches a building, blows up
// and leaves a frozen wreck.
#include "battle/scripting/vehicles/VehicleController.h"
#include "engine/core/Routine.h"

class Helicopter;
namespace engine {
class Animator;
class Collider;
class Rigidbody;
}

class HelicopterController : public VehicleController {
public:
    void Awake() override;
    void OnDead() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Serialize(engine::Fields& f) override;
    void RotateSelf(bool on);
    bool IsDroping() const { return isDroping; }

    engine::Ref<engine::SceneObject> dropPoint;  // not read
    engine::Ref<engine::SceneObject> bombPoint;  // where the blast shows
    float maxDropTime = 0;                       // not read
    float dropSpeed = 0.02f;                     // not read

private:
    engine::Routine CrashRoutine();
    engine::Routine WreckRoutine();

    engine::Ref<Helicopter> _helicopter;
    bool isDroping = false;
    engine::Ref<engine::Rigidbody> helicopter_rigidbody;
    engine::Ref<engine::Animator> mAnimator;
    engine::Ref<engine::Collider> mCollier;
};

