// Screen and material effects: the bloom's scene entry, values and image sizes, the debug
// override, the death grey-out over game time, and the flowing texture.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/stage/debug/CheatManager.h"
#include "battle/weapons/effects/BloomRender.h"
#include "battle/weapons/effects/DeadEffect.h"
#include "battle/weapons/effects/MaterialAnimations.h"
#include "battle/weapons/effects/RenderScreen.h"
#include "core/EventDispatcher.h"
#include "engine/assets/Resources.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/device/Device.h"
#include "engine/media/Renderer.h"
#include "ui/navigation/PageManager.h"

namespace {

using battletest::BattleTest;

class ScreenEffectsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The blit record is shared between tests; emptied here, it holds only what this test
        // draws.
        engine::Graphics::ClearRecords();
        engine::Device::SetScreenSize(1334, 750);
        PageManager::Instance()._sceneName = "Level_2_4";
        auto set = std::make_shared<engine::DataAsset>("LightSet");
        // The scene is listed twice on purpose. Its last entry has no colorScale, so a result of 1
        // shows that this entry won and that the 3 of the first was not carried over.
        set->data = nlohmann::json::parse(R"({"_details": [
            {"cfgName": "Level_2_4", "colorScale": 3},
            {"cfgName": "Other", "colorScale": 5},
            {"cfgName": "Level_2_4"}]})");
        engine::Resources::Register("Test/LightSet", set);
        engine::Resources::Register("Test/Bloom", std::make_shared<engine::Material>("Bloom"));
    }
    void TearDown() override {
        // These are shared statics that would otherwise reach the next test.
        CheatManager::_enableBloom = false;
        PageManager::Instance()._sceneName.clear();
        BattleTest::TearDown();
    }
    // A camera rig with a bloom reading the light set.
    static BloomRender* Rig() {
        auto* obj = engine::SceneObject::Create("Rig");
        // The bloom looks up its scene's entry on activation, so the light set path and the
        // material are assigned while the object is still inactive.
        obj->SetActive(false);
        obj->AddComponent<engine::Camera>();
        auto* bloom = obj->AddComponent<BloomRender>();
        bloom->_sceneLightSet = "Test/LightSet";
        bloom->apply = engine::Resources::Load<engine::Material>("Test/Bloom");
        obj->SetActive(true);
        return bloom;
    }
};

TEST_F(ScreenEffectsTest, TheBloomTakesTheLastEntryOfItsSceneAndQuarterImages) {
    BloomRender* bloom = Rig();
    EXPECT_TRUE(bloom->enabled());
    EXPECT_FLOAT_EQ(bloom->colorScale, 1);  // the later entry, with the defaults
    engine::Engine::Frame();
    EXPECT_EQ(bloom->apply->GetVector("_Parameter"), engine::Vector4(-0.1f, 0, 0, -0.5f));
    const auto& b = engine::Graphics::Blits();
    ASSERT_EQ(b.size(), 4u);
    // A quarter of 1334 x 750 is 333.5 x 187.5, and both sides are cut down to whole pixels.
    EXPECT_EQ(b[0].width, 333);
    EXPECT_EQ(b[0].height, 187);
    EXPECT_EQ(b[3].pass, 4);
    EXPECT_EQ(b[3].destination, "screen");
    // Every temporary image taken during the frame has to be given back by its end.
    EXPECT_EQ(engine::RenderTexture::TemporaryCount(), 0);

    // The name must change before the second rig is built, since that rig reads it on activation;
    // finding no entry, it stays disabled.
    PageManager::Instance()._sceneName = "Unlisted";
    EXPECT_FALSE(Rig()->enabled());
    BloomRender::BeEnable(true);
    // The repeated call must not list a bloom twice: the list still holds just the two rigs.
    BloomRender::BeEnable(true);
    EXPECT_EQ(BloomRender::BloomList().size(), 2u);
}

TEST_F(ScreenEffectsTest, TheDebugOverrideActsOnlyOnceOpened) {
    BloomRender* bloom = Rig();
    // Set while the override is still closed, so the first frame has to ignore it and keep 1.
    CheatManager::_colorScale = 0.5f;
    engine::Engine::Frame();
    EXPECT_FLOAT_EQ(bloom->apply->GetFloat("_ColorScale"), 1);
    CheatManager::_enableBloom = true;
    engine::Engine::Frame();
    EXPECT_FLOAT_EQ(bloom->apply->GetFloat("_ColorScale"), 0.5f);
    // TearDown closes the override but does not restore this static, so the test does.
    CheatManager::_colorScale = 1;
}

TEST_F(ScreenEffectsTest, TheGreyOutFollowsGameTimeOnceSwitchedOn) {
    auto* obj = engine::SceneObject::Create("Rig");
    obj->SetActive(false);
    obj->AddComponent<engine::Camera>();
    auto* dead = obj->AddComponent<DeadEffect>();
    dead->grayShader = "Custom/Gray";
    auto* screen = obj->AddComponent<RenderScreen>();
    screen->_deadEffect = dead;
    obj->SetActive(true);
    EXPECT_FALSE(dead->enabled());
    EventDispatcher::SendEvent("ShowDeadEffect", Options{true});
    EXPECT_TRUE(dead->enabled());
    // Four frames of 1/8 s raise the factor from 0 to 0.5, a rate of 1 per second of game time.
    engine::Engine::RunFrames(4);  // 0.5 s
    EXPECT_FLOAT_EQ(dead->grayFactor, 0.5f);
    engine::Time::setTimeScale(0);
    // Another second of real time passes, but at scale 0 it adds nothing.
    engine::Engine::RunFrames(8);
    EXPECT_FLOAT_EQ(dead->grayFactor, 0.5f);
    engine::Time::setTimeScale(1);
    // One more second would give 1.5; the factor stops at 1.
    engine::Engine::RunFrames(8);
    EXPECT_FLOAT_EQ(dead->grayFactor, 1);
    EXPECT_FLOAT_EQ(dead->grayMaterial->GetFloat("_LuminosityAmount"), 1);
    EventDispatcher::SendEvent("ShowDeadEffect", Options{false});
    EXPECT_FALSE(dead->enabled());
}

TEST_F(ScreenEffectsTest, FlowWrapsForwardAndKeepsFallingBackward) {
    for (float speed : {1.0f, -1.0f}) {
        auto* obj = engine::SceneObject::Create("Sign");
        auto* renderer = obj->AddComponent<engine::MeshRenderer>();
        // A new material for each direction, so the second pass does not start from the first
        // one's offset.
        renderer->setSharedMaterial(std::make_shared<engine::Material>("sign"));
        auto* flow = obj->AddComponent<FlowUV>();
        flow->_render = renderer;
        flow->_flowSpeed = speed;
        engine::Engine::RunFrames(10);  // 1.25 s
        // Forward, 1.25 wraps to 0.25; backward, the value stays at -1.25 without wrapping. The
        // tolerance allows for rounding over ten added steps.
        EXPECT_NEAR(flow->_flowValue, speed > 0 ? 0.25f : -1.25f, 1e-4) << speed;
    }
}

}  // namespace
