#include "app/CheckGameFps.h"

#include "battle/stage/GameRoutineAnimation.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"

namespace {
const bool registered_CheckGameFps = engine::ComponentRegistry::Register<CheckGameFps>("CheckGameFps");
constexpr int32_t kMaxRate = 200;
}  // namespace

void CheckGameFps::Awake() {
    FrameMax = 0;
    FrameMin = 60;
}

void CheckGameFps::Update() {
    // Slow motion and pauses would read as a low frame rate.
    if (engine::Time::timeScale() < 1) return;
    GameRoutineAnimation* anim = GameRoutineAnimation::Instance.get();
    if (anim && anim->ISPlayerAniamtor()) {
        isAnim = true;
        return;
    }
    isAnim = false;
    float duration = engine::Time::deltaTime();
    ++mFrameTotal;
    mTimeTotal += duration;
    // A zero-length frame counts as the fastest rate rather than an undefined one.
    float rate = duration > 0 ? 1.0f / duration : static_cast<float>(kMaxRate);
    int32_t frameRate = rate >= kMaxRate ? kMaxRate : (rate <= 0 ? 0 : static_cast<int32_t>(rate));
    if (frameRate > FrameMax) {
        FrameMax = frameRate;
    } else if (frameRate < FrameMin) {
        FrameMin = frameRate;
    }
}

int32_t CheckGameFps::FrameAverage() const {
    if (mTimeTotal <= 0) return 0;
    return static_cast<int32_t>(static_cast<double>(mFrameTotal) / mTimeTotal);
}
