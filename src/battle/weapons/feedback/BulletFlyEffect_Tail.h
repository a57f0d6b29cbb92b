#pragma once
// Tracers that fly: a tail placed just ahead of the muzzle moves forward at its speed every frame.
// The enemies' tail flies on game time (it stops in a pause and slows in slow motion), the player's
// on real time (it keeps flying while the world is slowed or stopped).
#include "battle/weapons/feedback/BulletFlyEffect.h"

namespace engine {
class Transform;
}

class BulletFlyEffect_Tail : public BulletFlyEffect {
public:
    using BulletFlyEffect::SetFlyTrace;
    void SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end) override;

    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    float speed = 0;          // m/s
    float forwardOffset = 0;  // m ahead of the muzzle it starts
    engine::Transform* _cacheTransform = nullptr;

protected:
    // The frame time it flies by.
    virtual float FrameTime() const;
};

class BulletFlyEffect_Tail_player : public BulletFlyEffect_Tail {
protected:
    float FrameTime() const override;
};
