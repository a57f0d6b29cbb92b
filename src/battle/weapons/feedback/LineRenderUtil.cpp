/*
 * Fades a line by stepping its alpha at a constant rate. SetUp derives the rate and restores the
 * remaining time, Update spends it frame by frame, and ApplyColor writes the same colour to both
 * ends of the line.
 */
#include "battle/weapons/feedback/LineRenderUtil.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/media/LineRenderer.h"

namespace {
const bool registered_LineRenderUtil = engine::ComponentRegistry::Register<LineRenderUtil>("LineRenderUtil");
}

void LineRenderUtil::Awake() { _lineRender = gameObject()->GetComponent<engine::LineRenderer>(); }

void LineRenderUtil::Start() {
    // Must precede SetUp, which overwrites _changeDuration from this copy.
    _changeDurationCopy = _changeDuration;
    SetUp();
}

void LineRenderUtil::OnEnable() { SetUp(); }

void LineRenderUtil::SetUp() {
    _changeDuration = _changeDurationCopy;
    // Fading from 1 to 0 over 2 s gives -0.5 per second. The duration must not be zero.
    _alphaChangeSpeed = (_destAlpha - _startAlpha) / _changeDuration;
    _color = engine::Color{1, 1, 1, _startAlpha};
    ApplyColor();
}

void LineRenderUtil::Update() {
    // Tested before the step, so the component is disabled one frame after the time has run out.
    if (_changeDuration <= 0) {
        setEnabled(false);
        return;
    }
    const float dt = engine::Time::deltaTime();
    _changeDuration -= dt;
    _color.a += _alphaChangeSpeed * dt;
    ApplyColor();
}

void LineRenderUtil::ApplyColor() {
    if (engine::LineRenderer* line = _lineRender.get()) line->startColor = line->endColor = _color;
}

void LineRenderUtil::Serialize(engine::Fields& f) {
    f.Field("_startAlpha", _startAlpha);
    f.Field("_destAlpha", _destAlpha);
    f.Field("_changeDuration", _changeDuration);
    f.Field("_changeDurationCopy", _changeDurationCopy);
}
