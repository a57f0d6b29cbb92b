/*
 * Drives three app components against the engine's simulated device, clock and frame loop: the
 * quality preset, the frame-rate statistics and the frame-rate label. Components wake inside
 * AddComponent when their object is active, so device and time settings are made before the
 * component is created. Those settings are reached through static calls rather than through the
 * object under test.
 */
#include <gtest/gtest.h>

#include "app/CheckGameFps.h"
#include "app/FpsShow.h"
#include "app/QualityUtils.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceClock.h"

namespace {

TEST(QualityUtils, PresetFromTheDeviceModel) {
    struct Case {
        const char* model;
        int level;
    };
    // The second argument, 7, is the fallback: "SM-G960F" and the empty string both come back as
    // 7.
    for (Case c : {Case{"iPhone10,3", 10}, Case{"iPad6,3", 10}, Case{"iPad2,5", 5}, Case{"iPhone5,1", 7},
                   Case{"iPhoneX", 7}, Case{"SM-G960F", 7}, Case{"", 7}})
        EXPECT_EQ(QualityUtils::LevelForModel(c.model, 7), c.level) << c.model;
}

TEST(QualityUtils, AppliesThePresetWhenCreated) {
    engine::Device::SetHandheld(true);
    engine::Device::SetDeviceModel("iPad2,5");
    engine::Device::SetTextureMipDrop(0);
    auto* obj = engine::SceneObject::Create("Quality");
    // The preset is applied during this call, with no frame run, so the model set above must
    // already be in place.
    auto* q = obj->AddComponent<QualityUtils>();
    EXPECT_EQ(q->_qualityLvl, 5);
    EXPECT_TRUE(QualityUtils::IsIos);
    EXPECT_TRUE(QualityUtils::IsIPad);
    EXPECT_EQ(engine::Time::targetFrameRate(), 30);
    EXPECT_EQ(engine::Device::AntiAliasing(), 0);
    EXPECT_EQ(engine::Device::TextureMipDrop(), 1);
    EXPECT_TRUE(obj->persistent());
}

TEST(CheckGameFps, CountsOnlyFullSpeedFrames) {
    auto* obj = engine::SceneObject::Create("Fps");
    auto* check = obj->AddComponent<CheckGameFps>();
    EXPECT_EQ(check->FrameAverage(), 0);
    engine::Time::setFrameStep(1.0f / 256);  // exact in binary, so the average is exact too
    engine::Time::setTimeScale(0.5f);
    // Frames at half time scale are left out, so the total of 5 below comes from the second run
    // alone.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(check->mFrameTotal, 0);
    engine::Time::setTimeScale(1);
    engine::Engine::RunFrames(5);
    EXPECT_EQ(check->mFrameTotal, 5);
    EXPECT_EQ(check->FrameMax, 200);  // 256 per second, capped
    // A frame at 256 per second does not raise the minimum above 60, while the 0.1 s frame below
    // lowers it to 1 / 0.1 = 10. The average is not capped as the maximum is.
    EXPECT_EQ(check->FrameMin, 60);
    EXPECT_EQ(check->FrameAverage(), 256);
    engine::Time::setFrameStep(0.1f);
    engine::Engine::Frame();
    EXPECT_EQ(check->FrameMin, 10);
}

// An FpsShow whose scene fields are set before it wakes, as a template would.
FpsShow* MakeFpsShow(bool show, int targetFps = 45) {
    auto* obj = engine::SceneObject::Create("FpsShow");
    // While the object is inactive, the added component does not wake; SetActive(true) wakes it
    // once the fields are filled in.
    obj->SetActive(false);
    auto* fps = obj->AddComponent<FpsShow>();
    fps->mIsShow = show;
    fps->mTargetFps = targetFps;
    fps->Position = {0.5f, 0.25f};
    obj->SetActive(true);
    return fps;
}

TEST(FpsShow, OneLabelPerRun) {
    // A label that removes itself is gone at once: its frame rate is never asked for.
    engine::Time::setTargetFrameRate(60);
    // Held by Ref, which tests false once the component is gone.
    engine::Ref<FpsShow> hidden = MakeFpsShow(false);
    EXPECT_FALSE(hidden);
    engine::Engine::Frame();
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);

    engine::Device::SetScreenSize(1920, 1080);
    engine::Ref<FpsShow> first = MakeFpsShow(true);
    // Position is a fraction of the screen: 0.5 * 1920 = 960 and 0.25 * 1080 = 270.
    EXPECT_EQ(first->mPosition, (engine::Vector2{960, 270}));
    // The different target, 20, shows whose rate is applied: 45 below means the first label's.
    engine::Ref<FpsShow> second = MakeFpsShow(true, 20);
    EXPECT_FALSE(second);
    engine::Engine::Frame();
    EXPECT_TRUE(first);
    EXPECT_TRUE(first->gameObject()->persistent());
    EXPECT_EQ(engine::Time::targetFrameRate(), 45);
}

TEST(FpsShow, ReadsFramesPerSecondOfTheDeviceClock) {
    FpsShow* fps = MakeFpsShow(true);
    // The target of 45 is also the number of updates per reading, so 44 leave the text at its
    // start value. The next one gives 45 / 1.5 s = 30.0 and restarts the count.
    for (int i = 0; i < 44; ++i) fps->Update();
    EXPECT_EQ(fps->LabelText(), "0.0");
    engine::DeviceClock::Jump(1.5);
    fps->Update();  // the 45th frame, 1500 ms after the first
    EXPECT_EQ(fps->LabelText(), "30.0");
    EXPECT_EQ(fps->mFrameCount, 0);
}

}  // namespace
