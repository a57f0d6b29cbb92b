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
Clock& C() {
    static Clock c;
    return c;
}
}  // namespace

float Time::deltaTime() { return static_cast<float>(C().step * C().scale); }
float Time::unscaledDeltaTime() { return static_cast<float>(C().step); }
double Time::unscaledDeltaAsDouble() { return C().step; }
float Time::time() { return static_cast<float>(C().time); }
double Time::timeAsDouble() { return C().time; }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
double Time::realtimeAsDouble() { return C().realtime; }
int Time::frameCount() { return C().frame; }
float Time::fixedDeltaTime() { return static_cast<float>(C().fixedStep); }
void Time::setFixedDeltaTime(float step) {
    if (!(step > 0)) {
        Log::Warning("fixed step " + std::to_string(step) + " refused; keeping " + std::to_string(C().fixedStep));
        return;
    }
    C().fixedStep = step;
}
float Time::timeScale() { return static_cast<float>(C().scale); }
void Time::setTimeScale(float scale) { C().scale = scale < 0 ? 0 : scale; }
int Time::targetFrameRate() { return C().targetFps; }
void Time::setTargetFrameRate(int fps) {
    C().targetFps = fps;
    Trace::Line("device", "target frame rate " + std::to_string(fps));
}
int64_t Time::TickCountMs() { return DeviceClock::TickCountMs(); }
float Time::frameStep() { return static_cast<float>(C().step); }
void Time::setFrameStep(float step) {
    if (step > 0) C().step = step;
}

void Time::AdvanceFrame() {
    auto& c = C();
    c.time += c.step * c.scale;
    c.realtime += c.step;
    ++c.frame;
}

bool Time::TakeFixedStep() {
    auto& c = C();
    // Fixed steps follow scaled time; several or none per frame.
    if (c.fixedTime + c.fixedStep <= c.time + 1e-9) {
        c.fixedTime += c.fixedStep;
        return true;
    }
    return false;
}
double Time::fixedTime() { return C().fixedTime; }
void Time::Reset() { C() = Clock{}; }

}  // namespace engine
