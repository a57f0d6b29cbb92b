#pragma once
// The throw line: the ballistic path of a thrown object from its start and velocity, shown for
// the flight time over the distance (at most 5 s) and faded by its line fader.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class LineRenderUtil;

namespace engine {
class LineRenderer;
}

class ParabolaDrawer : public engine::Behaviour {
public:
    // Spawns "Prefabs/line" from the effect pool and draws on it; none when it cannot be spawned.
    static ParabolaDrawer* DrawLine(const engine::Vector3& start, const engine::Vector3& end,
                                    const engine::Vector3& velocity);
    void Draw(const engine::Vector3& start, const engine::Vector3& end, const engine::Vector3& velocity);

    void Awake() override;
    void Update() override;

    float drawTime = 0;  // game time the drawing began; 0: idle
    float drawDur = 0;   // seconds of path shown
    engine::Vector3 _start{0, 0, 0}, _velocity{0, 0, 0};
    engine::Color _changeColor{1, 1, 1, 1};

private:
    engine::Ref<engine::LineRenderer> _line;
    engine::Ref<LineRenderUtil> _fader;
};
