// Camera image passes: the chain in component order after each frame, the last pass writing the
// screen, temporary images given back, disabled passes and cameras left out, and material vectors.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/ImageEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"

using namespace engine;

namespace {

// Halves the image into a temporary and passes it on through its own material.
class Halve : public ImageEffect {
public:
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
        RenderTexture* half = RenderTexture::GetTemporary(source->width / 2, source->height / 2);
        Graphics::Blit(source, half, &material, 0);
        Graphics::Blit(half, destination, &material, 1);
        RenderTexture::ReleaseTemporary(half);
    }
    Material material{"halve"};
};

TEST(ImageEffect, PassesRunInComponentOrderAndTheLastWritesTheScreen) {
    Graphics::ClearRecords();
    Device::SetScreenSize(1334, 750);
    auto* obj = SceneObject::Create("Cam");
    obj->AddComponent<Camera>();
    auto* first = obj->AddComponent<Halve>();
    obj->AddComponent<Halve>();
    Engine::Frame();
    const auto& b = Graphics::Blits();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].source, "source");
    EXPECT_EQ(b[0].width, 667);
    EXPECT_EQ(b[1].destination, b[2].source);  // the second reads what the first wrote
    EXPECT_EQ(b[3].destination, "screen");
    EXPECT_EQ(b[3].width, 1334);
    EXPECT_EQ(RenderTexture::TemporaryCount(), 0);

    first->setEnabled(false);
    Graphics::ClearRecords();
    Engine::Frame();
    EXPECT_EQ(Graphics::Blits().size(), 2u);
    obj->GetComponent<Camera>()->setEnabled(false);
    Graphics::ClearRecords();
    Engine::Frame();
    EXPECT_TRUE(Graphics::Blits().empty());
}

TEST(ImageEffect, ShadersAndDevicesReportSupport) {
    Graphics::ClearRecords();
    EXPECT_EQ(Shader::Find(""), nullptr);
    EXPECT_TRUE(Shader::Find("Custom/Gray")->isSupported);
    Shader::SetSupported("Custom/Gray", false);
    EXPECT_FALSE(Shader::Find("Custom/Gray")->isSupported);
    SystemInfo::SetSupportsImageEffects(false);
    EXPECT_FALSE(SystemInfo::supportsImageEffects());
    Graphics::ClearRecords();  // back to the defaults
    EXPECT_TRUE(SystemInfo::supportsImageEffects());

    Material m("m");
    m.SetVector("_Parameter", {-0.1f, 0, 0, -0.5f});
    EXPECT_EQ(m.GetVector("_Parameter"), Vector4(-0.1f, 0, 0, -0.5f));
    EXPECT_EQ(m.writes.back(), "_Parameter");
    Matrix4 t(1);
    t[3] = Vector4(1, 2, 3, 1);
    m.SetMatrix("_CameraToWorld", t);
    EXPECT_EQ(m.GetMatrix("_CameraToWorld"), t);
    EXPECT_EQ(m.GetMatrix("_None"), Matrix4(1));
}

}  // namespace
