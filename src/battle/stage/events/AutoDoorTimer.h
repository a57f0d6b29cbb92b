#pragma once
// A door that slides for a while when its level event fires; a second event restarts the slide.
#include "battle/stage/events/WaveEventTrigger.h"
#include "engine/core/Types.h"

namespace engine {
class Transform;
}

class AutoDoorTimer : public WaveEventTrigger {
public:
    void OnWaveDeadTrigger() override;

    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    engine::Vector3 MoveDir{0, 0, 0};  // units a second of game time
    float stopDelay = 1;               // seconds of sliding
    float _startTime = 0;              // game time the slide began
    engine::Transform* _cacheTrs = nullptr;  // own transform, lives as long as this component
    bool _triggered = false;           // sliding
};
