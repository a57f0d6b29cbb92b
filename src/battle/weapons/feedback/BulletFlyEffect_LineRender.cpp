/*
 * Draws a shot as a line between its two end points, set once in SetFlyTrace with no work per
 * frame. Awake finds the renderer first, and without one the shot simply has no line.
 */
#include "battle/weapons/feedback/BulletFlyEffect_LineRender.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/media/LineRenderer.h"

namespace {
const bool registered_BulletFlyEffect_LineRender =
    engine::ComponentRegistry::Register<BulletFlyEffect_LineRender>("BulletFlyEffect_LineRender");
}  // namespace

void BulletFlyEffect_LineRender::Awake() {
    if (!_lineRenderer) _lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
}

void BulletFlyEffect_LineRender::SetFlyTrace(const engine::Vector3& start, const engine::Vector3& end) {
    BulletFlyEffect::SetFlyTrace(start, end);
    engine::LineRenderer* line = _lineRenderer.get();
    if (!line) return;
    // Index 1 must exist before it is set. A line with more points keeps its count.
    if (line->positionCount() < 2) line->setPositionCount(2);
    line->SetPosition(0, start);
    line->SetPosition(1, end);
}

void BulletFlyEffect_LineRender::Serialize(engine::Fields& f) {
    BulletFlyEffect::Serialize(f);
    f.Ref("_lineRenderer", _lineRenderer);
}
