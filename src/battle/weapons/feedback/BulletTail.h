#pragma once
// A self-timed tail: it lives exactly as long as it needs to reach its destination at its speed on
// game time, then removes its own object. One that is never given a destination goes at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {
class Transform;
}

class BulletTail : public engine::Behaviour {
public:
    void Init(const engine::Vector3& destPoint);

    void Awake() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    float speed = 50;          // m/s
    float forwardOffset = 3;   // m it jumps ahead when given its destination
    engine::Transform* _cacheTransform = nullptr;
    float _totalTime = 0;      // s of life left
};
