#pragma once
// The animation-driven final-kill bullet camera: the flight is the rig's own animation, which runs
// the end action through its animation event; after three real seconds the rig stands on the end
// point and the victim falls.
#include <functional>

#include "battle/weapons/feedback/BulletFlyEffect.h"
#include "engine/core/Object.h"

class BulletFlyEffect_AnimationEvent;
namespace engine {
class Animator;
class SceneObject;
class Transform;
}  // namespace engine

class BulletFlyEffect_Animation : public BulletFlyEffect {
public:
    using BulletFlyEffect::SetFlyTrace;
    void SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end, std::function<void()> endFuction,
                     Pawn* _pawn) override;

    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    float forwardOffset = 0;  // m ahead of the muzzle the rig starts
    engine::Ref<BulletFlyEffect_AnimationEvent> BAE;
    engine::Transform* _cacheTransform = nullptr;
    float _totalTime = 3;  // real seconds of the flight
    float _lastTime = 0;   // real time the flight started
    std::function<void()> ExcuteFunction;
    engine::Ref<engine::Animator> BulletFlyAnimationStart;     // the flight's animation
    engine::Ref<engine::SceneObject> BulletFlyAnimationEnd;    // shown at the end
    engine::Ref<Pawn> _TargetyPawn;
    bool isMove = false;
};
