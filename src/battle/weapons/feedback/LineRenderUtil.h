#pragma once
// A line fader: from the start alpha to the end alpha over a duration of game time, then it
// switches itself off; switching it on again restarts the fade.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class LineRenderer;
}

class LineRenderUtil : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    float _startAlpha = 1;
    float _destAlpha = 0;
    float _changeDuration = 1;      // seconds left of the fade
    float _changeDurationCopy = 1;  // the fade's length, restored at each enable
    float _alphaChangeSpeed = 0;    // per second
    engine::Ref<engine::LineRenderer> _lineRender;
    engine::Color _color{1, 1, 1, 1};

private:
    void SetUp();
    void ApplyColor();
};
