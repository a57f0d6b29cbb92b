// A pass-through element over buttons hands its touches to the front-most button below it.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/navigation/EventShenTou.h"

using namespace engine;

namespace {

// A full-screen element of the canvas, or one covering only the left half of the screen.
SceneObject* Element_EventShentou(const std::string& name, SceneObject* parent, bool leftHalf = false) {
    auto* obj = SceneObject::Create(name, parent);
    auto* r = obj->AddComponent<RectTransform>();
    r->setAnchorMin({0, 0});
    r->setAnchorMax({leftHalf ? 0.5f : 1.0f, 1});
    r->setSizeDelta({0, 0});
    obj->AddComponent<Image>();
    return obj;
}

class EventShenTouTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Device::SetScreenSize(1920, 1080);
        canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
    }
    Button* MakeButton(const std::string& name, bool leftHalf, int& clicks) {
        auto* b = Element_EventShentou(name, canvas, leftHalf)->AddComponent<Button>();
        b->onClick().AddListener([&clicks] { ++clicks; });
        return b;
    }
    SceneObject* canvas = nullptr;
};

}  // namespace

TEST_F(EventShenTouTest, ClickReachesOnlyTheFrontMostButton) {
    int back = 0, front = 0;
    MakeButton("Back", true, back);
    MakeButton("Front", true, front);
    Element_EventShentou("Cover", canvas)->AddComponent<EventShenTou>();

    EXPECT_TRUE(EventSystem::TapAt({100, 540}));
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
}

TEST_F(EventShenTouTest, NothingBelowGetsNothing) {
    int left = 0;
    MakeButton("Left", true, left);
    auto* cover = Element_EventShentou("Cover", canvas)->AddComponent<EventShenTou>();

    EXPECT_TRUE(EventSystem::TapAt({1500, 540}));  // the right half holds no button
    EXPECT_EQ(left, 0);
    EXPECT_TRUE(cover->Data.has_value());  // the press was still remembered
}
