/*
 * Builds coroutines for common waits and runs them on the app root. The public methods check or
 * wrap their arguments, pass them to one of the private routines, and hand the result to a shared
 * starter that returns the handle. Callbacks that carry options are folded into plain ones, so
 * that the frame and timed waits each need just one routine. An empty callback is allowed
 * throughout and simply not called.
 */
#include "common/CoroutineUtil.h"

#include "app/GameRoot.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace FrameWork::HotUpdate {
namespace {

using Callback_CoroutineUtil = CoroutineUtil::Callback;
using OptionsCallback = CoroutineUtil::OptionsCallback;
using ValueCallback = CoroutineUtil::ValueCallback;

// Coroutine parameters are taken by value: the routine outlives the call that starts it.

engine::Routine UntilRoutine(std::function<bool()> predicate, Callback_CoroutineUtil callBack) {
    while (!predicate()) co_await engine::NextFrame();
    if (callBack) callBack();
}

engine::Routine TimedRoutine(float time, bool ignoreTimeScale, Callback_CoroutineUtil callBack) {
    // Exactly 0 gives one frame; a negative time matches neither branch and goes straight to the
    // callback.
    if (time == 0) {
        co_await engine::NextFrame();
    } else if (time > 0) {
        // Real time goes on counting while the time scale is 0, whereas the game-time wait stands
        // still.
        if (ignoreTimeScale)
            co_await engine::WaitRealSeconds(time);
        else
            co_await engine::WaitSeconds(time);
    }
    if (callBack) callBack();
}

engine::Routine StepRoutine(float startTime, float endTime, float perTime, bool ignoreTimeScale,
                            ValueCallback callBack) {
    // The direction is fixed once from the two ends. Going from 3 to 0 by 1 reports 2, 1, 0; going
    // from 0 to 1 by 0.4 reports 0.4, 0.8, 1.2. Equal ends report nothing.
    const bool down = startTime > endTime;
    float value = startTime;
    while (down ? value > endTime : value < endTime) {
        if (ignoreTimeScale)
            co_await engine::WaitRealSeconds(perTime);
        else
            co_await engine::WaitSeconds(perTime);
        // The value moves by the nominal step, not by the time measured, so late frames do not
        // alter the reported numbers.
        value = down ? value - perTime : value + perTime;
        if (callBack) callBack(value);
    }
}

engine::Routine FixedRoutine(float time, OptionsCallback callBack, MaybeOptions objects) {
    if (time == 0) {
        co_await engine::WaitFixedStep();
    } else if (time > 0) {
        float passed = 0;
        // At least one step is always waited. With a step of 0.02 s, a time of 0.05 takes three
        // steps, as two add up to only 0.04.
        do {
            co_await engine::WaitFixedStep();
            passed += engine::Time::fixedDeltaTime();
        } while (passed < time);
    }
    if (callBack) callBack(objects);
}

engine::RoutineHandle StartOnRoot_CoroutineUtil(engine::Routine routine) {
    GameRoot* root = GameRoot::Instance();
    // With no root there is nothing to run the routine, and the caller gets an empty handle, which
    // StopCoroutine accepts.
    if (!root) return {};
    return root->StartCoroutine(std::move(routine));
}

}  // namespace

engine::RoutineHandle CoroutineUtil::WaitUntil(std::function<bool()> predicate,
                                               Callback_CoroutineUtil callBack) {
    // Calling an empty std::function throws, so this is caught here and not inside the routine.
    if (!predicate) {
        engine::Log::Error("CoroutineUtil.WaitUntil: no predicate");
        return {};
    }
    return StartOnRoot_CoroutineUtil(UntilRoutine(std::move(predicate), std::move(callBack)));
}

engine::RoutineHandle CoroutineUtil::WaitUntil(std::function<bool()> predicate, OptionsCallback callBack,
                                               MaybeOptions objects) {
    // Left empty when there is no callback: a lambda around an empty one would pass the routine's
    // test and then throw when called.
    Callback_CoroutineUtil done;
    if (callBack)
        done = [callBack = std::move(callBack), objects = std::move(objects)] { callBack(objects); };
    // Two arguments select the other overload, which also does the predicate check.
    return WaitUntil(std::move(predicate), std::move(done));
}

engine::RoutineHandle CoroutineUtil::WaitTime(float time, bool ignoreTimeScale,
                                              Callback_CoroutineUtil callBack) {
    return StartOnRoot_CoroutineUtil(TimedRoutine(time, ignoreTimeScale, std::move(callBack)));
}

engine::RoutineHandle CoroutineUtil::WaitPerSecond(float startTime, float endTime, float perTime,
                                                   bool ignoreTimeScale, ValueCallback callBack) {
    // A step of 0 or less would never reach the end.
    if (!(perTime > 0)) {
        // The negated comparison brings NaN here as well, which a test for 0 or less would let
        // through.
        engine::Log::Error("CoroutineUtil.WaitPerSecond: the step " + std::to_string(perTime) +
                           " is not positive");
        return {};
    }
    return StartOnRoot_CoroutineUtil(
        StepRoutine(startTime, endTime, perTime, ignoreTimeScale, std::move(callBack)));
}

engine::RoutineHandle CoroutineUtil::WaitFixedUpdate(float time, OptionsCallback callBack,
                                                     MaybeOptions objects) {
    return StartOnRoot_CoroutineUtil(FixedRoutine(time, std::move(callBack), std::move(objects)));
}

engine::Routine CoroutineUtil::ICoroutine(float time, bool ignoreTimeScale, OptionsCallback callBack,
                                          MaybeOptions objects) {
    // Stays empty without a callback, so TimedRoutine skips the call at the end.
    Callback_CoroutineUtil done;
    if (callBack)
        done = [callBack = std::move(callBack), objects = std::move(objects)] { callBack(objects); };
    return TimedRoutine(time, ignoreTimeScale, std::move(done));
}

void CoroutineUtil::StopCoroutine(const engine::RoutineHandle& handle) {
    if (!handle) return;
    // Routines are started on the root, so they have to be stopped there too; if the root is gone,
    // nothing is done.
    if (GameRoot* root = GameRoot::Instance()) root->StopCoroutine(handle);
}

}  // namespace FrameWork::HotUpdate
