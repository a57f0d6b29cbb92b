#pragma once
// The virtual clock: every frame advances it by a fixed step, so runs and tests repeat exactly.
#include <cstdint>

namespace engine {

class Time {
public:
    // --- per frame (read by the game) ---
    static float deltaTime();            // scaled step of this frame (0 at time scale 0)
    static float unscaledDeltaTime();    // the frame step
    static double unscaledDeltaAsDouble();
    static float time();                 // game time since start-up, seconds
    static double timeAsDouble();
    static float realtimeSinceStartup(); // unscaled time since start-up, seconds
    static double realtimeAsDouble();
    static int frameCount();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float step);  // a step <= 0 is refused and logged
    static float timeScale();
    static void setTimeScale(float scale);      // negative values are clamped to 0
    static int targetFrameRate();               // recorded only; the step decides the pace
    static void setTargetFrameRate(int fps);
    static int64_t TickCountMs();               // milliseconds since the device started (DeviceClock)

    // --- driven by the frame loop and by tests ---
    static float frameStep();
    static void setFrameStep(float step);       // seconds per frame, default 1/60

    // Internal: advance the clock by one frame (the start of every frame).
    static void AdvanceFrame();
    // Internal: the fixed-step accumulator (frame loop step 4).
    static bool TakeFixedStep();
    static double fixedTime();
    // Tests: the clock of a fresh run (Engine::Reset).
    static void Reset();
};

}  // namespace engine
