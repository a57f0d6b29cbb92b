/*
 * Applies slow motion to LevelManager's time scale, driven by two dispatcher events. The first
 * request starts a coroutine that sets the scale and counts down; while it runs, further events
 * only change flags that it reads each frame. During the bullet camera the time scale is left
 * alone here, though the countdown goes on.
 */
#include "battle/stage/TimeController.h"

#include <string>

#include "battle/stage/LevelManager.h"
#include "battle/stage/PVELevelManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
const bool registered_TimeController = engine::ComponentRegistry::Register<TimeController>("TimeController");

// A missing entry, or one that is not a float, double or int, gives the fallback, so a bare
// "SlowTime" runs with scale 1 for 0 seconds and ends in its first step that is not paused.
float FloatAt(const MaybeOptions& options, size_t i, float fallback) {
    if (!options || options->size() <= i) return fallback;
    const std::any& v = (*options)[i];
    if (const auto* f = std::any_cast<float>(&v)) return *f;
    if (const auto* d = std::any_cast<double>(&v)) return static_cast<float>(*d);
    if (const auto* n = std::any_cast<int>(&v)) return static_cast<float>(*n);
    return fallback;
}

// The final-kill replay owns the time scale while it runs.
bool BulletCameraRuns() {
    auto* level = PVELevelManager::Instance();
    return level && level->IsBulletFlyTime();
}
}  // namespace

void TimeController::Awake() {
    EventDispatcher::RegEvent("SlowTime", engine::Handler::Of(this, &TimeController::SetTimeToSlow));
    EventDispatcher::RegEvent("StopSlowTime", engine::Handler::Of(this, &TimeController::StopTimeToSlow));
    _registered = true;
}

void TimeController::OnDestroy() {
    if (!_registered) return;
    EventDispatcher::UnRegEvent("SlowTime", engine::Handler::Of(this, &TimeController::SetTimeToSlow));
    EventDispatcher::UnRegEvent("StopSlowTime", engine::Handler::Of(this, &TimeController::StopTimeToSlow));
    _registered = false;
}

MaybeOptions TimeController::SetTimeToSlow(bool hasCallback, const MaybeOptions& options) {
    // Cleared before the running check, so a new request also releases a held slow motion, which
    // goes on with its own scale and remaining time.
    _inPause = false;
    if (_inState) {
        // A later request never takes back the running one's promised answer; it is not queued.
        _needCallBack = _needCallBack || hasCallback;
        return std::nullopt;
    }
    _needCallBack = hasCallback;
    float scale = FloatAt(options, 0, 1);
    float duration = FloatAt(options, 1, 0);
    engine::Trace::Line("battle", "slow motion " + engine::Format::General(scale) + " for " +
                                      engine::Format::General(duration) + " s");
    StartCoroutine(SlowRoutine(scale, duration));
    return std::nullopt;
}

MaybeOptions TimeController::StopTimeToSlow(bool /*hasCallback*/, const MaybeOptions& /*options*/) {
    // Only holds the coroutine: _inState stays true and the countdown stands still.
    _inPause = true;
    if (!BulletCameraRuns()) Wexlo::LevelManager::TimeScale(1);
    return std::nullopt;
}

engine::Routine TimeController::SlowRoutine(float scale, float duration) {
    _inState = true;
    float left = duration;  // seconds of real time
    while (_inState) {
        if (!_inPause) {
            bool replay = BulletCameraRuns();
            if (!replay && Wexlo::LevelManager::TimeScale() != scale) Wexlo::LevelManager::TimeScale(scale);
            // Unscaled, because scaled time would stretch the wait: at scale 0.2, 2 seconds would
            // last 10.
            left -= engine::Time::unscaledDeltaTime();
            if (left <= 0) {
                if (_needCallBack) EventDispatcher::CallBackFunc("SlowTime", Options{});
                _inState = false;
                if (!replay) Wexlo::LevelManager::TimeScale(1);
                engine::Trace::Line("battle", "slow motion ends");
            }
        }
        co_await engine::NextFrame();
    }
}
