#pragma once
// The frame loop. Order within a frame, fixed so traces repeat:
//  0 the clock advances by one step (the n-th frame sees n steps; code between frames sees the last one)
//  1 main-thread queue  2 scripted input  3 Start  4 fixed steps  5 Update, routines, delayed calls
//  6 tweens/animators/audio (systems)  7 LateUpdate  8 end-of-frame waiters, layout
//  9 deferred destroys, then a pending scene switch.
#include <functional>

namespace engine {

class Engine {
public:
    // Facilities built later hook into the frame here.
    enum class Pass { FrameStart, FixedStep, AfterUpdate, AfterLateUpdate, EndOfFrame, SceneSwitch, FrameEnd };
    static void AddSystem(Pass pass, std::function<void()> fn);

    // --- running ---
    static void Frame();
    static void RunFrames(int frames);
    // Runs frames until the predicate holds (tested after each frame); false if maxFrames ran out.
    static bool RunUntil(const std::function<bool()>& predicate, int maxFrames);
    static void RunSeconds(double seconds);  // unscaled seconds of frames

    // Thread-safe: runs on the main thread at the next frame start, in arrival order.
    static void Post(std::function<void()> fn);

    // --- application notifications ---
    static void Pause(bool paused);
    static void Focus(bool focused);
    // Runs the quit callbacks; the run ends after the frame.
    static void Quit();
    static bool QuitRequested();
    static constexpr bool isEditor = false;

    // --- tests ---
    // Back to a fresh run, so one process can run test after test: every object goes (persistent ones
    // too, with their OnDestroy), routines end, pending loads, posted calls and quit are dropped, and
    // the frame clock, device clock and input start again.
    static void Reset();
};

}  // namespace engine
