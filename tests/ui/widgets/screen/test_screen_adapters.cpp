// Screen adaptation: the notch adjuster's shifts at registration and on rotation, the size
// adapters' factors, draw order and the scrolling texture.
#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/widgets/WidgetsFixture.h"
#include "ui/widgets/screen/AutoUpdateRenderOrder.h"
#include "ui/widgets/screen/BangAdjust.h"
#include "ui/widgets/screen/ScaleWithScreenHeight.h"
#include "ui/widgets/screen/ScrollOffset.h"
#include "ui/widgets/screen/UIScaleWithCanvasHeight.h"

namespace {

using engine::ScreenOrientation;
using widgets::WidgetsTest;

// Checks layout components by setting up a screen or canvas, letting a frame start the component,
// and comparing anchors, scales, sorting orders or texture offsets with worked-out values. The
// notch tests talk to the adjuster over the event bus: Report announces the notch, Register hands
// over an element for one side, and Turn rotates the device and waits for the adjuster to notice.
// The adjuster must have started before a report is sent, and an element registered before the
// report is not shifted. The remaining tests use the plain fixture and a fresh object for each
// case.
class BangTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        // A width of 2400 makes the 80-pixel notch used below exactly 1/30 of the screen, the
        // shift that the anchor checks expect.
        engine::Device::SetScreenSize(2400, 1080);
        engine::Device::SetOrientation(ScreenOrientation::LandscapeLeft);
        engine::SceneObject::Create("Bang")->AddComponent<BangAdjust>();
        engine::Engine::RunFrames(1);  // started: listening for the report
    }
    engine::RectTransform* Element(const std::string& name, float minX, float maxX) {
        auto* rect = engine::RectTransform::Ensure(Ui(name, {10, 10}));
        // The vertical anchors sit at 0.1 and 0.9 rather than at the edges, so ExpectX can tell if
        // an adjustment touches them by mistake.
        rect->setAnchorMin({minX, 0.1f});
        rect->setAnchorMax({maxX, 0.9f});
        return rect;
    }
    static void Report(bool notch, float width) {
        // std::any gives its value back only under the exact stored type, so the parameters are
        // typed bool and float: a caller's plain 80 becomes a float before it is packed.
        EventDispatcher::SendEvent(UIEventKeyDef::UI_SetBang, Options{std::any(notch), std::any(width)});
    }
    static void Register(bool left, engine::RectTransform* element) {
        EventDispatcher::SendEvent(UIEventKeyDef::UI_RegBang, Options{std::any(left), std::any(element)});
    }
    static void Turn(ScreenOrientation o) {
        engine::Device::SetOrientation(o);
        Run(1.1);  // one orientation check
    }
    static void ExpectX(engine::RectTransform* r, float minX, float maxX) {
        EXPECT_NEAR(r->anchorMin().x, minX, 1e-4) << r->gameObject()->name();
        EXPECT_NEAR(r->anchorMax().x, maxX, 1e-4) << r->gameObject()->name();
        EXPECT_FLOAT_EQ(r->anchorMin().y, 0.1f);
        EXPECT_FLOAT_EQ(r->anchorMax().y, 0.9f);
    }
};

TEST_F(BangTest, ElementsMoveOffTheNotchAndFollowRotations) {
    Report(true, 80);
    const float p = 1.0f / 30;
    auto* left = Element("Left", 0, 0.2f);
    auto* right = Element("Right", 0.8f, 1);
    Register(true, left);
    // A second shift would put the left edge at 2/30 instead of 1/30.
    Register(true, left);  // once only
    Register(false, right);
    ExpectX(left, p, 0.2f + p);
    // In LandscapeLeft the notch is on the left side, so elements registered for the right keep
    // their place.
    ExpectX(right, 0.8f, 1);

    struct Step {
        ScreenOrientation to;
        float leftMin, rightMin;
    };
    // Turning to LandscapeRight takes the shift off the left element and moves the right one
    // inwards, from 0.8 to about 0.767. Turning back reverses both, and Portrait keeps the last
    // landscape layout. The width of 0.2 never changes, since both anchors move together.
    for (const Step& s : {Step{ScreenOrientation::LandscapeRight, 0, 0.8f - p},
                          Step{ScreenOrientation::LandscapeLeft, p, 0.8f},
                          Step{ScreenOrientation::Portrait, p, 0.8f}}) {
        Turn(s.to);
        ExpectX(left, s.leftMin, s.leftMin + 0.2f);
        ExpectX(right, s.rightMin, s.rightMin + 0.2f);
    }
}

TEST_F(BangTest, ARegisteredElementThatIsGoneIsDroppedAtTheNextRotation) {
    Report(true, 80);
    auto* gone = Element("Gone", 0, 0.2f);
    auto* kept = Element("Kept", 0, 0.2f);
    Register(true, gone);
    Register(true, kept);
    // The adjuster still holds the destroyed element when the rotation comes. It has to drop that
    // entry and go on to the next one, whose shift of 1/30 is taken back to 0.
    engine::SceneObject::Destroy(gone->gameObject());
    Turn(ScreenOrientation::LandscapeRight);
    ASSERT_EQ(BangAdjust::Instance()->mObjLeft.size(), 1u);
    ExpectX(kept, 0, 0.2f);
}

TEST_F(BangTest, WithoutANotchTheAdjusterGoesAndNothingMoves) {
    auto* early = Element("Early", 0, 0.2f);
    Register(true, early);  // before the report: not adjusted
    Report(false, 0);
    // The adjuster removes itself after a report without a notch, and the frame completes that.
    // The later report and registration then find no listener, so they have no effect.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(BangAdjust::Instance(), nullptr);
    Report(true, 80);
    auto* late = Element("Late", 0, 0.2f);
    Register(true, late);
    ExpectX(early, 0, 0.2f);
    ExpectX(late, 0, 0.2f);
}

TEST_F(BangTest, ASecondAdjusterRemovesItself) {
    auto* second = engine::SceneObject::Create("Bang2");
    second->AddComponent<BangAdjust>();
    engine::Ref<engine::SceneObject> kept(second);  // the object itself is freed once destroyed
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(kept);
    // The second adjuster's removal must not clear the shared instance, which still belongs to the
    // first.
    EXPECT_NE(BangAdjust::Instance(), nullptr);
}

TEST_F(WidgetsTest, ScaleWithScreenHeightShrinksOnlyWideScreens) {
    struct Case {
        int w, h;
        float scale;
    };
    // The factor compares the screen's shape with 1920 x 1080: 2160 / 1080 is 2, and 1.7778 / 2
    // gives 0.8889. The narrower 1440 x 1080 would give more than 1 and is held at 1.
    for (const Case& c : {Case{2160, 1080, 0.8888889f}, Case{1920, 1080, 1}, Case{1440, 1080, 1}}) {
        engine::Device::SetScreenSize(c.w, c.h);
        auto* obj = Ui("Wide", {10, 10});
        obj->AddComponent<ScaleWithScreenHeight>();
        engine::Engine::RunFrames(1);
        EXPECT_NEAR(obj->transform().localScale().x, c.scale, 1e-4) << c.w;
        EXPECT_NEAR(obj->transform().localScale().z, c.scale, 1e-4) << c.w;
    }
}

TEST_F(WidgetsTest, UIScaleWithCanvasHeightFollowsTheMainRoot) {
    auto* root = Ui("MainUIRoot", {1920, 1080});
    // The scale is the root's height over 1080, so 1440 gives 1.3333. A new item is made after
    // each resize because the root is measured when the item starts.
    for (const auto& [height, scale] : {std::pair{1080.0f, 1.0f}, std::pair{1440.0f, 1.3333333f}}) {
        root->GetComponent<engine::RectTransform>()->setSizeDelta({1920, height});
        auto* obj = Ui("Item", {10, 10});
        obj->AddComponent<UIScaleWithCanvasHeight>();
        engine::Engine::RunFrames(1);
        EXPECT_NEAR(obj->transform().localScale().y, scale, 1e-4) << height;
    }
}

TEST_F(WidgetsTest, AutoUpdateRenderOrderSitsAboveTheSurroundingCanvas) {
    canvas_->GetComponent<engine::Canvas>()->setSortingOrder(10);
    auto* panel = Ui("Panel", {10, 10});
    auto* order = panel->AddComponent<AutoUpdateRenderOrder>();
    order->olderRelativeRoot = 3;
    // Its own canvas counts as the nearest one: the new canvas starts at 0.
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(order->can);
    EXPECT_TRUE(order->can->overrideSorting());
    EXPECT_EQ(order->can->sortingOrder(), 3);

    auto* fx = Ui("Fx", {10, 10});
    fx->SetActive(false);
    auto* ps = Ui("Spark", {1, 1}, fx)->AddComponent<engine::ParticleSystem>();
    auto* fxOrder = fx->AddComponent<AutoUpdateRenderOrder>();
    // With this flag the order goes to the child particles and the object gets no canvas of its
    // own. The nearest canvas is then the outer one at 10, and 10 + 2 gives the 12 expected on the
    // particle system.
    fxOrder->updateChildParticle = true;
    fxOrder->olderRelativeRoot = 2;
    fx->SetActive(true);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(fx->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(ps->sortingOrder, 12);
}

TEST_F(WidgetsTest, ScrollOffsetMovesTheMainTextureLeft) {
    auto* obj = engine::SceneObject::Create("Belt");
    auto* renderer = obj->AddComponent<engine::MeshRenderer>();
    auto material = std::make_shared<engine::Material>("belt");
    material->SetTextureOffset("_MainTex", {0.5f, 0.25f});
    renderer->setSharedMaterial(material);
    obj->AddComponent<ScrollOffset>()->speed = 2;
    // Half a second at speed 2 moves x by 1, from 0.5 to -0.5, without wrapping. One frame is
    // worth about 0.033, so the tolerance of 0.05 allows for a single frame more or less.
    Run(0.5);
    // The offset is read from the renderer's own material, because the scrolling is written there
    // and not to the shared one.
    const engine::Vector2 offset = renderer->material()->GetTextureOffset("_MainTex");
    EXPECT_NEAR(offset.x, 0.5f - 2 * 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(offset.y, 0.25f);
    EXPECT_FLOAT_EQ(material->GetTextureOffset("_MainTex").x, 0.5f);  // the shared asset is left alone
}

}  // namespace
