#pragma once
// Lines of effects: a lightning bolt redrawn five times a second, and the clearing of drawn lines.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class LineRenderer;
class Transform;
}

class DrawLightning : public engine::Behaviour {
public:
    void initPosition(const engine::Vector3& target);
    void setDrawLightingFalse() { start = false; }
    void intTimer() { timer = 0; }
    static engine::Color GetPointColor() { return {1, 0, 1, 1}; }

    void Awake() override;
    void Update() override;

    bool start = true;
    float timer = 0;  // seconds since the last redraw
    engine::Vector3 startPosition{0}, end{0}, center{0};
    float orginal = 0;  // the centre's height
    std::vector<engine::Vector3> positions;
    engine::Ref<engine::LineRenderer> lr;

private:
    void Rebuild();
};

class DrawLineUtil : public engine::Behaviour {
public:
    static void DestoryAllChild(engine::Transform* tf);
};
