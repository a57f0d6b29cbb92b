/*
 * Counts frames and turns them into a rate roughly once a second, which LabelText formats on
 * request. Awake lets one shown instance live, Start asks for the target rate, and Update does the
 * counting.
 */
#include "app/FpsShow.h"

#include <cstdio>

#include "app/GameRoot.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceClock.h"

namespace {
const bool registered_FpsShow = engine::ComponentRegistry::Register<FpsShow>("FpsShow");

int64_t NowMs() {
    return static_cast<int64_t>(engine::DeviceClock::LocalNow() * 1000.0);
}

// A child lives and dies with its parent, so only a parentless object is marked.
void KeepThroughScenes(engine::SceneObject* obj) {
    if (obj->transform().parent() == nullptr) engine::SceneObject::DontDestroyOnLoad(obj);
}
}  // namespace

void FpsShow::Serialize(engine::Fields& fields) {
    fields.Field("mTargetFps", mTargetFps);
    fields.Field("mIsShow", mIsShow);
    fields.Field("mIsShowQuality", mIsShowQuality);
    fields.Field("Position", Position);
}

void FpsShow::Awake() {
    // A hidden label or a second one goes; the recorded instance itself passes.
    if (!mIsShow || (mInstance && mInstance.get() != this)) {
        // At once, so its Start never asks for its frame rate.
        engine::SceneObject::DestroyImmediate(gameObject());
        return;
    }
    mInstance = this;
    KeepThroughScenes(gameObject());
    mPosition = {Position.x * static_cast<float>(engine::Device::ScreenWidth()),
                 Position.y * static_cast<float>(engine::Device::ScreenHeight())};
}

void FpsShow::Start() {
    // Repeated for an object that lost its parent after Awake.
    KeepThroughScenes(gameObject());
    if (mTargetFps > 0) engine::Time::setTargetFrameRate(mTargetFps);
}

void FpsShow::Update() {
    ++mFrameCount;
    int64_t now = NowMs();
    if (!started_) {
        started_ = true;
        mLastFrameTime = now;
    }
    int64_t elapsed = now - mLastFrameTime;
    if (elapsed >= 1000) {
        // Divides by the real elapsed time, not by one second: 31 frames in 1033 ms give 30.
        mLastFps = static_cast<int64_t>(mFrameCount / (static_cast<double>(elapsed) / 1000.0));
        mFrameCount = 0;
        mLastFrameTime = now;
    }
}

std::string FpsShow::LabelText() const {
    char buf[32];
    // The rate is already whole, so 30 prints as "30.0".
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(mLastFps));
    std::string text = buf;
    if (mIsShowQuality) {
        // Instance may create the root here; it is null once quitting, and the name is then left
        // off.
        if (GameRoot* root = GameRoot::Instance()) text += " " + root->LockQuality;
    }
    return text;
}
