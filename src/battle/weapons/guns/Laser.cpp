/*
 * Drives the moving look of beams and places their ends. A beam's Start calls StartBeam, which
 * takes the renderer and material and launches an endless routine that drifts the scroll factor
 * and the width floor. LateUpdate then reads those two values to shift the textures and pulse the
 * width. Laser waits for its owner to set the ends, while LaserDrawer copies them from its two
 * objects before it runs the shared step.
 */
#include "battle/weapons/guns/Laser.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/LineRenderer.h"

namespace {
const bool registered_Laser = engine::ComponentRegistry::Register<Laser>("Laser") &&
                              engine::ComponentRegistry::Register<LaserDrawer>("LaserDrawer");
}

// --- the shared animation ---

void BeamAnimation::Serialize(engine::Fields& f) {
    f.Field("scrollSpeed", scrollSpeed);
    f.Field("pulseSpeed", pulseSpeed);
    f.Field("maxWidth", maxWidth);
    f.Field("minWidth", minWidth);
    f.Field("aniDir", aniDir);
}

// Null when the renderer found is not a line; the textures then still scroll, but the width is
// left alone.
engine::LineRenderer* BeamAnimation::Line() const { return dynamic_cast<engine::LineRenderer*>(_render.get()); }

void BeamAnimation::StartBeam() {
    _render = gameObject()->GetComponent<engine::Renderer>();
    _material = _render ? _render->material() : nullptr;
    StartCoroutine(Drift());
}

engine::Routine BeamAnimation::Drift() {
    for (;;) {
        // Each draw moves the value a tenth of the way: from 1, a draw of 1.5 gives 0.9 + 0.15 =
        // 1.05. Once inside 0.5 to 1.5 it stays there.
        aniDir = 0.9f * aniDir + 0.1f * engine::Random::Range(0.5f, 1.5f);
        co_await engine::NextFrame();
        minWidth = 0.8f * minWidth + 0.2f * engine::Random::Range(0.1f, 1.0f);
        co_await engine::WaitSeconds(2 * engine::Random::Range(0.0f, 1.0f));
    }
}

void BeamAnimation::LateUpdate() {
    const float t = engine::Time::time();
    if (_material) {
        engine::Vector2 offset = _material->GetTextureOffset("_MainTex");
        offset.x += engine::Time::deltaTime() * aniDir * scrollSpeed;
        _material->SetTextureOffset("_MainTex", offset);
        _material->SetTextureOffset("_NoiseTex", {-t * aniDir * scrollSpeed, 0});
    }
    if (engine::LineRenderer* line = Line()) {
        // PingPong runs between 0 and 1 and minWidth cuts off its low end: with maxWidth 0.5 and
        // minWidth 0.2 the width swings between 0.1 and 0.5.
        const float width = maxWidth * std::max(minWidth, engine::Mathf::PingPong(t * pulseSpeed, 1));
        line->startWidth = line->endWidth = width;
    }
}

// --- the laser sight ---

void Laser::Serialize(engine::Fields& f) {
    BeamAnimation::Serialize(f);
    f.Field("distance", distance);
    f.Field("noiseSize", noiseSize);
    f.Ref("_source", _source);
}

void Laser::Awake() {
    // Taken early: the rifle may set points before the first Start.
    lRenderer = gameObject()->GetComponent<engine::LineRenderer>();
}

void Laser::Start() {
    lRenderer = gameObject()->GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lRenderer.get()) line->useWorldSpace = true;
    StartBeam();
}

void Laser::SetPosition(const engine::Vector3& pos, int point) {
    engine::LineRenderer* line = lRenderer.get();
    if (!line) return;
    // A line with fewer than two points has no slot for point 1, so it is grown before the write.
    if (line->positionCount() < 2) line->setPositionCount(2);
    line->SetPosition(point, pos);
}

bool Laser::IsLineRenderEnable() const { return lRenderer && lRenderer->enabled(); }

void Laser::SetLineRenderEnable(bool isEnable) {
    if (lRenderer) lRenderer->setEnabled(isEnable);
}

// --- the drawer between two transforms ---

void LaserDrawer::Serialize(engine::Fields& f) {
    BeamAnimation::Serialize(f);
    f.Ref("_source", _source);
    f.Ref("_target", _target);
    f.Ref("pointer", pointer);
}

void LaserDrawer::Start() { StartBeam(); }

void LaserDrawer::LateUpdate() {
    if (engine::LineRenderer* line = Line()) {
        if (line->positionCount() < 2) line->setPositionCount(2);
        if (_source) line->SetPosition(0, _source->transform().position());
        if (_target) line->SetPosition(1, _target->transform().position());
    }
    BeamAnimation::LateUpdate();
}
