/*
 * Keeps game time, real time and fixed-step time in one process-wide clock that moves when the
 * frame loop tells it to, not by itself. AdvanceFrame comes first in a frame; TakeFixedStep is
 * then called until it returns false. TickCountMs stands apart and asks DeviceClock.
 */
#include "engine/core/Time.h"

#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"

namespace engine {
namespace {
struct Clock {
    double step = 1.0 / 60.0;   // seconds per frame
    double scale = 1.0;
    double time = 0;            // game time
    double realtime = 0;
    double fixedStep = 0.02;
    double fixedTime = 0;       // game time covered by fixed steps
    int frame = 0;
    int targetFps = -1;
};
Clock& C_Time() {
    static Clock c;
    return c;
}
}  // namespace

float Time::deltaTime() {
    return static_cast<float>(C_Time().step * C_Time().scale);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(C_Time().step);
}
double Time::unscaledDeltaAsDouble() {
    return C_Time().step;
}
float Time::time() {
    return static_cast<float>(C_Time().time);
}
double Time::timeAsDouble() {
    return C_Time().time;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(C_Time().realtime);
}
double Time::realtimeAsDouble() {
    return C_Time().realtime;
}
int Time::frameCount() {
    return C_Time().frame;
}
float Time::fixedDeltaTime() {
    return static_cast<float>(C_Time().fixedStep);
}
void Time::setFixedDeltaTime(float step) {
    // Written as a negation so that NaN is refused too. A step of zero would make TakeFixedStep
    // return true for ever.
    if (!(step > 0)) {
        Log::Warning("fixed step " + std::to_string(step) + " refused; keeping " +
                     std::to_string(C_Time().fixedStep));
        return;
    }
    C_Time().fixedStep = step;
}
float Time::timeScale() {
    return static_cast<float>(C_Time().scale);
}
void Time::setTimeScale(float scale) {
    C_Time().scale = scale < 0 ? 0 : scale;
}
int Time::targetFrameRate() {
    return C_Time().targetFps;
}
void Time::setTargetFrameRate(int fps) {
    C_Time().targetFps = fps;
    Trace::Line("device", "target frame rate " + std::to_string(fps));
}
int64_t Time::TickCountMs() { return DeviceClock::TickCountMs(); }
float Time::frameStep() {
    return static_cast<float>(C_Time().step);
}
void Time::setFrameStep(float step) {
    // Unlike the fixed step, a bad value is dropped without a log line.
    if (step > 0) C_Time().step = step;
}

void Time::AdvanceFrame() {
    auto& c = C_Time();
    // At scale 0 game time stands still, so no new fixed steps fall due, while real time and the
    // frame count go on.
    c.time += c.step * c.scale;
    c.realtime += c.step;
    ++c.frame;
}

bool Time::TakeFixedStep() {
    auto& c = C_Time();
    // Fixed steps follow scaled time; several or none per frame.
    if (c.fixedTime + c.fixedStep <= c.time + 1e-9) {
        c.fixedTime += c.fixedStep;
        return true;
    }
    return false;
}
double Time::fixedTime() {
    return C_Time().fixedTime;
}
void Time::Reset() {
    C_Time() = Clock{};
}

}  // namespace engine
