#pragma once
// Ready-made waits that span frames. Each starts a routine on the app root, so the wait survives
// scene changes and needs no scene object of the caller's own; each gives back the routine's handle,
// which a routine may wait on and StopCoroutine cancels.
#include <functional>

#include "core/Options.h"
#include "engine/core/Routine.h"

namespace FrameWork::HotUpdate {

class CoroutineUtil {
public:
    using Callback = std::function<void()>;
    using OptionsCallback = std::function<void(const MaybeOptions&)>;
    using ValueCallback = std::function<void(float)>;

    // --- conditions ---
    // Tests the predicate at once and then once per frame; calls back the first time it holds.
    static engine::RoutineHandle WaitUntil(std::function<bool()> predicate, Callback callBack);
    static engine::RoutineHandle WaitUntil(std::function<bool()> predicate, OptionsCallback callBack,
                                           MaybeOptions objects);

    // --- time ---
    // 0 waits one frame, a negative time calls back at once; otherwise `time` seconds of game time,
    // or of real time when ignoreTimeScale.
    static engine::RoutineHandle WaitTime(float time, bool ignoreTimeScale, Callback callBack);
    // Steps a value from startTime toward endTime by perTime (> 0) every perTime seconds and calls
    // back with each new value; the last one may overshoot endTime.
    static engine::RoutineHandle WaitPerSecond(float startTime, float endTime, float perTime,
                                               bool ignoreTimeScale, ValueCallback callBack);
    // Physics steps: 0 waits one step, a negative time calls back at once; otherwise steps until their
    // summed length reaches `time`.
    static engine::RoutineHandle WaitFixedUpdate(float time, OptionsCallback callBack, MaybeOptions objects);
    // The timed wait of WaitTime ending in callBack(objects); the caller starts it.
    static engine::Routine ICoroutine(float time, bool ignoreTimeScale, OptionsCallback callBack,
                                      MaybeOptions objects);

    // --- stopping ---
    // An empty handle is ignored.
    static void StopCoroutine(const engine::RoutineHandle& handle);

    // Declared for callers that wait a frame through it; never set.
    static inline const engine::NextFrame* WaitForOneFrame = nullptr;
};

}  // namespace FrameWork::HotUpdate
