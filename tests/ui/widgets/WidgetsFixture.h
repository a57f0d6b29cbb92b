#pragma once
// A clean run for widget tests: a temporary package and data folder, 60 frames a second, a
// 1920 x 1080 screen, a canvas to build screens on, and helpers for code-built clips and texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Paths.h"
#include "engine/device/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace widgets {

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/longshot_widgets_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        std::filesystem::create_directories(root_ + "/package");
        engine::Paths::SetPackageFolder(root_ + "/package");
        ASSERT_TRUE(engine::Paths::SetDataFolder(root_ + "/data"));
        engine::Settings::Reload();
        engine::Log::SetEcho(false);
        engine::Time::setFrameStep(1.0f / 60);
        engine::Time::setTimeScale(1);
        engine::Device::SetScreenSize(1920, 1080);
        canvas_ = engine::SceneObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // A UI object under `parent` (the canvas by default) with a rectangle of that size.
    engine::SceneObject* Ui(const std::string& name, engine::Vector2 size,
                            engine::SceneObject* parent = nullptr) {
        auto* obj = engine::SceneObject::Create(name, parent ? parent : canvas_);
        engine::RectTransform::Ensure(obj)->setSizeDelta(size);
        return obj;
    }
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& path, float length) {
        auto clip = std::make_shared<engine::AudioClip>(path.substr(path.rfind('/') + 1));
        clip->length = length;
        engine::Resources::Unregister(path);
        engine::Resources::Register(path, clip);
        return clip;
    }
    // Runs frames for that many seconds of game time.
    static void Run(double seconds) { engine::Engine::RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

    std::string root_;
    engine::SceneObject* canvas_ = nullptr;
};

}  // namespace widgets
