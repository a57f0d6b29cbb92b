#pragma once
// A tracer drawn as a straight line from the muzzle to where the shot went.
#include "battle/weapons/feedback/BulletFlyEffect.h"
#include "engine/core/Object.h"

namespace engine {
class LineRenderer;
}

class BulletFlyEffect_LineRender : public BulletFlyEffect {
public:
    using BulletFlyEffect::SetFlyTrace;
    void SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end) override;

    void Awake() override;
    void Serialize(engine::Fields& f) override;

    engine::Ref<engine::LineRenderer> _lineRenderer;  // a two-point line; the object's own when unset
};
