#pragma once
// Samples the frame rate of a battle (outside its scripted player animations) for the stage report.
#include <cstdint>

#include "engine/core/Behaviour.h"

class CheckGameFps : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;

    // Frames per second of game time over the counted frames; 0 before any was counted.
    int32_t FrameAverage() const;

    int64_t mFrameTotal = 0;  // counted frames
    float mTimeTotal = 0;     // seconds of game time of the counted frames
    int32_t FrameMax = 0;     // highest frame rate seen, 0 ... 200
    int32_t FrameMin = 0;     // lowest frame rate seen, 60 at the start
    bool isAnim = false;      // the last frame was skipped for a scripted animation
};
