#pragma once
// A simpler final-kill bullet camera: the rig eases from a crawl to its top speed around two
// seconds into the flight and ends on the end point or on the first actor it touches.
#include <functional>

#include "battle/weapons/feedback/BulletFlyEffect.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

class BulletFlyEffect_CameraMove : public BulletFlyEffect {
public:
    using BulletFlyEffect::SetFlyTrace;
    void SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end, std::function<void()> endFuction,
                     Pawn* _pawn) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Serialize(engine::Fields& f) override;

    float AdddSpeedFactorA = 2;   // s, the middle of the ease
    float AdddSpeedFactorB = 20;  // steepness of the ease
    float AdddRotationFactor = 1;  // degrees of the model's roll per second at full speed
    float speed = 0;              // m/s
    float forwardOffset = 0;      // m ahead of the muzzle the rig starts
    float MostSpeed = 0;          // m/s
    float AddSpeed = 0;           // share of the speed, about 0 to about 1
    float _deltaTime = 0;         // s flown
    engine::Transform* _cacheTransform = nullptr;
    std::function<void()> ExcuteFunction;
    bool isMove = false;
    engine::Ref<Pawn> _TargetyPawn;
    engine::Ref<engine::SceneObject> Effect;         // shown at the end
    engine::Ref<engine::SceneObject> BulletGameObj;  // the flying bullet

private:
    void Finish();
};
