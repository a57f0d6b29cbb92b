// The aim ray and the scope overlay: the range read-out in feet, the blink on a new range, and the
// shot ray through the screen centre or, once chapter 2 is open, through the drop dot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/interface/PVEUIManager.h"
#include "battle/stage/StageFixture.h"
#include "battle/stage/StageManager.h"
#include "battle/weapons/CrosshairManager.h"
#include "battle/weapons/Crosshair_Snipe.h"
#include "battle/weapons/KeDuCtrl.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PlayerAimer.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/device/Device.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

// Builds a scope overlay by hand and drives it at two levels: directly, for its text, blink, fades
// and colours, and through PlayerAimer on a loaded stage, for the ray that results. AddChild and
// Scope assemble the object tree that the tests share. In the stage tests the order matters: the
// stage is loaded first because Scope needs its UI camera, and the aimer then finds the overlay
// through PVEUIManager rather than being handed it. The last test fills the graduation with labels
// and checks the dot's height between them.
template <class T>
T* AddChild(engine::SceneObject* parent, const std::string& name) {
    auto* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(&parent->transform(), false);
    return obj->AddComponent<T>();
}

// The battle screen's scope overlay with its read-out, blink image, drop dot and graduation.
struct Scope {
    engine::SceneObject* root = nullptr;
    Crosshair_Snipe* overlay = nullptr;
    engine::Image* dot = nullptr;
    engine::SceneObject* graduation = nullptr;

    // The tree is built switched off and turned on only after the references are wired, so code
    // that runs on activation finds them set. Without a camera the canvas keeps its default render
    // mode; the stage tests pass one so the dot can be projected to a screen pixel.
    explicit Scope(engine::Camera* uiCamera = nullptr) {
        root = engine::SceneObject::Create("BattleUI");
        root->SetActive(false);
        auto* canvas = root->AddComponent<engine::Canvas>();
        if (uiCamera) {
            canvas->setRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas->setWorldCamera(uiCamera);
        }
        auto* ui = root->AddComponent<PVEUIManager>();
        auto* crosshairs = AddChild<CrosshairManager>(root, "Crosshairs");
        ui->crosshairMng = crosshairs;
        overlay = AddChild<Crosshair_Snipe>(crosshairs->gameObject(), "SnipeAim");
        overlay->Distance = AddChild<engine::Text>(overlay->gameObject(), "Distance");
        overlay->mImgDisChange = AddChild<engine::Image>(overlay->gameObject(), "DisChange");
        auto* graduationCtrl = AddChild<KeDuCtrl>(overlay->gameObject(), "KeDu");
        dot = AddChild<engine::Image>(graduationCtrl->gameObject(), "Dian");
        // The aim ray test relies on this offset: it expects the shot 100 pixels below the screen
        // centre once the dot is in use.
        engine::RectTransform::Ensure(dot->gameObject())->setAnchoredPosition({0, -100});
        graduationCtrl->Dian = dot;
        overlay->duCtrl = graduationCtrl;
        // Starts hidden, so finding it active later proves that the aimer switched it on.
        graduation = engine::SceneObject::Create("DisInfo");
        graduation->SetActive(false);
        overlay->DisInfo = {graduation};
        root->SetActive(true);
        crosshairs->ChangeWeaponCrosshair(nullptr, true);  // the scope is open: its overlay shows
        crosshairs->SetDefaultCrossfireEnable(false);
    }
};

TEST(ScopeReadOut, RangesOutsideTheScaleShowNoNumberAndStopTheDotAtTheEnd) {
    Scope scope;
    struct Case {
        float aimDistance;  // scene units, at 100 feet a unit
        std::string shown;
        // The range the dot is placed for, which can differ from the text: at 90 feet no number is
        // shown, yet the dot stops at 200, the near end of the scale.
        int placedFor;
    };
    // At 100 feet a unit, 7 units are 700 feet and read 800ft. 2000 is still on the scale, while
    // 20.01 units fall just past it: the number goes and the dot stays at 2000.
    for (const Case& c : {Case{7, "800ft", 800}, Case{0.9f, "--ft", 200}, Case{14, "1400ft", 1400},
                          Case{20, "2000ft", 2000}, Case{20.01f, "--ft", 2000}, Case{1.99f, "200ft", 200}}) {
        // ChangeDistance takes whole feet, so the cast drops any fraction.
        scope.overlay->ChangeDistance(static_cast<int>(PlayerAimer::RangeInFeet(c.aimDistance, 100)));
        EXPECT_EQ(scope.overlay->Distance->text(), c.shown) << c.aimDistance;
        EXPECT_EQ(scope.overlay->mDisPre, c.placedFor) << c.aimDistance;
    }
    // Kept for last, because once set it overrides the range passed in: 1400 reads 600ft.
    scope.overlay->distance = 600;  // the overlay's own setting replaces every range
    scope.overlay->ChangeDistance(1400);
    EXPECT_EQ(scope.overlay->Distance->text(), "600ft");
}

TEST(ScopeReadOut, OnlyANewRangeBlinks) {
    Scope scope;
    engine::SceneObject* blink = scope.overlay->mImgDisChange->gameObject();
    EXPECT_FALSE(blink->activeSelf());
    scope.overlay->ChangeDistance(800);
    EXPECT_TRUE(blink->activeSelf());
    // The image has to be hidden again before the next call; otherwise a repeated 800 that wrongly
    // blinked could not be told from the first blink still running.
    for (int i = 0; i < 60; ++i) engine::Engine::Frame();  // 0.2 s up, 0.5 s down, then hidden
    EXPECT_FALSE(blink->activeSelf());
    scope.overlay->ChangeDistance(800);
    EXPECT_FALSE(blink->activeSelf());
    scope.overlay->ChangeDistance(1000);
    EXPECT_TRUE(blink->activeSelf());
}

// The frame counts here depend on the frame step. Wait and fade take 0.8 s together, so 60 frames
// must cover at least that and 30 must end before it, which holds for steps between about 0.0133 s
// and 0.0267 s.
TEST(ScopeOverlay, OpeningFadesTheGroupsInAndClosingHidesThemAtOnce) {
    Scope scope;
    std::vector<engine::CanvasGroup*> groups;
    for (const char* name : {"A", "B", "C"}) {
        groups.push_back(AddChild<engine::CanvasGroup>(scope.overlay->gameObject(), name));
        scope.overlay->mGbNeedHideOpenScope.push_back(groups.back());
    }
    scope.overlay->OnScoperOperate(true);
    // The overlay keeps the last group of the list in cg, but the fade must reach the whole list,
    // hence the alpha check on every group below.
    EXPECT_EQ(scope.overlay->cg.get(), groups.back());
    for (int i = 0; i < 60; ++i) engine::Engine::Frame();  // 0.3 s wait, 0.5 s fade
    for (auto* g : groups) EXPECT_FLOAT_EQ(g->alpha(), 1);
    scope.overlay->OnScoperOperate(true);
    for (int i = 0; i < 30; ++i) engine::Engine::Frame();  // mid-fade
    scope.overlay->OnScoperOperate(false);
    // These frames give the interrupted fade time to finish: if closing did not stop it, the
    // groups would be back at 1 instead of 0.
    for (int i = 0; i < 60; ++i) engine::Engine::Frame();
    for (auto* g : groups) EXPECT_FLOAT_EQ(g->alpha(), 0);
}

TEST(ScopeOverlay, TheAimColourReachesTheFramesOnlyOnceTheMarkIsOpen) {
    Scope scope;
    auto* frame = AddChild<engine::Image>(scope.overlay->gameObject(), "Fram");
    scope.overlay->Fram = {frame};
    scope.overlay->NorMalIcon = AddChild<engine::Image>(scope.overlay->gameObject(), "Icon");
    const engine::Color white{1, 1, 1, 1}, green{0, 1, 0, 1}, red{1, 0, 0, 1};
    // True paints green and false red. The mark is still closed here, so the frame must keep its
    // initial white.
    scope.overlay->ChangeColor(true);
    EXPECT_EQ(scope.dot->color(), green);  // the dot always follows
    EXPECT_EQ(frame->color(), white);
    scope.overlay->OpenOrCloseRedImage(true);  // before chapter 2: the centre mark, no dot
    EXPECT_TRUE(scope.overlay->NorMalIcon->gameObject()->activeSelf());
    EXPECT_FALSE(scope.dot->gameObject()->activeSelf());
    scope.overlay->ChangeColor(true);
    EXPECT_EQ(frame->color(), green);
    EXPECT_EQ(scope.overlay->NorMalIcon->color(), green);
    scope.overlay->ChangeColor(false);
    EXPECT_EQ(frame->color(), red);
    // The dot takes the colour even while its object is inactive, so it is already right when
    // shown.
    EXPECT_EQ(scope.dot->color(), red);
}

class AimRayTest : public stagetest::StageTest {};

TEST_F(AimRayTest, TheShotGoesThroughTheCentreUntilChapterTwoOpensTheDropDot) {
    LoadStage();
    PVECameraController* controller = PVECameraController::Instance();
    ASSERT_NE(controller, nullptr);
    engine::Camera* core = controller->Core();
    // Built after the stage is loaded, since the overlay's canvas needs the controller's UI
    // camera.
    Scope scope(controller->UICamera());

    // A wall 700 units ahead of the near plane (stage 100101: one foot a unit).
    const engine::Vector3 ahead = engine::Forward(core->transform().rotation());
    auto* wall = engine::SceneObject::Create("Wall");
    // The box is one unit deep, so its near face lies half a unit before its centre: 700.5 - 0.5 =
    // 700 from the near plane. Turning it with the camera keeps that face square to the ray.
    wall->transform().setPosition(core->transform().position() + ahead * (core->nearClipPlane + 700.5f));
    wall->transform().setRotation(core->transform().rotation());
    wall->AddComponent<engine::BoxCollider>();

    // The aimer reaches the overlay through these lookups, so the text checks below mean something
    // only if both lead to this Scope.
    ASSERT_EQ(PVEUIManager::Instance(), scope.root->GetComponent<PVEUIManager>());
    ASSERT_EQ(PlayerAimer::ScopeOverlay(), scope.overlay);
    PlayerAimer aimer;
    engine::Vector3 origin, direction;
    // The mask admits layer 0, where the wall was left. This form also refreshes the overlay's
    // read-out and graduation.
    aimer.GetShootOriginAndDirection(origin, direction, 1 << 0);
    EXPECT_NEAR(aimer.AimDistance(), 700, 0.01f);
    EXPECT_EQ(scope.overlay->Distance->text(), "800ft");
    EXPECT_NEAR(engine::Dot(direction, ahead), 1, 1e-5f);
    EXPECT_FALSE(scope.graduation->activeSelf());

    wall->SetActive(false);  // nothing within reach: measured from 5000
    aimer.GetShootOriginAndDirection(origin, direction, 1 << 0);
    // With no hit the distance falls back to 5000, which at one foot a unit is past the 2000 end
    // of the scale, so no number is shown.
    EXPECT_FLOAT_EQ(aimer.AimDistance(), 5000);
    EXPECT_EQ(scope.overlay->Distance->text(), "--ft");

    T_PlayerGveStage won;  // chapter 2 asks for stage 100105
    won.Stage_id(100105);
    won.Count(1);
    StageManager::Instance().BlackList->push_back(won);
    ASSERT_TRUE(StageManager::Instance().CheckNewChapterUnLocked(2));
    aimer.GetShootOriginAndDirection(origin, direction, 1 << 0);
    EXPECT_TRUE(scope.graduation->activeSelf());
    // A point on a ray through the camera projects to the same pixel at any depth, so 50 units is
    // an arbitrary choice. Projecting it back shows which pixel the shot passes through.
    const engine::Vector3 seen = core->WorldToScreenPoint(origin + direction * 50.0f);
    EXPECT_NEAR(seen.x, engine::Device::ScreenWidth() * 0.5f, 0.05f);
    EXPECT_NEAR(seen.y, engine::Device::ScreenHeight() * 0.5f - 100, 0.05f);  // through the dot

    // The plain form always takes the centre.
    aimer.GetShootOriginAndDirection(origin, direction);
    EXPECT_NEAR(engine::Dot(direction, ahead), 1, 1e-5f);
}

}  // namespace

namespace {

// The graduation on the camera-space battle screen: a label's line height comes from its pixel
// through the main camera, so the dot sits below the centre by the range's share of it.
TEST_F(AimRayTest, TheDropDotTakesItsHeightFromTheLinesOnTheCameraScreen) {
    LoadStage();
    PVECameraController* controller = PVECameraController::Instance();
    ASSERT_NE(controller, nullptr);
    // The line heights are read through the main camera, so the test cannot go on without one.
    ASSERT_NE(engine::Camera::main(), nullptr);
    Scope scope(controller->UICamera());
    KeDuCtrl* graduation = scope.overlay->duCtrl.get();
    const float half = static_cast<float>(engine::Device::ScreenHeight() / 2);
    graduation->Cankao = engine::RectTransform::Ensure(engine::SceneObject::Create("Cankao"));
    graduation->Cankao->setAnchoredPosition({0, half});  // one pixel a canvas unit
    // Two labels, 2000 ft 200 pixels below the centre and 2400 ft 300 below.
    for (float below : {200.0f, 300.0f}) {
        // Builds the nesting the graduation reads: a step under it, holding the line and its label
        // side by side.
        auto* step = engine::SceneObject::Create("Step");
        step->transform().SetParent(&graduation->transform(), false);
        auto* line = engine::SceneObject::Create("Line");
        line->transform().SetParent(&step->transform(), false);
        // The position is given in pixels, so half - 200 lies 200 below the screen centre.
        line->transform().setPosition({engine::Device::ScreenWidth() * 0.5f, half - below, 0});
        graduation->KeDus.emplace_back(AddChild<engine::Text>(step, "Label"));
    }
    // The label's text is its range, and the labels run from near to far.
    graduation->KeDus[0]->setText("2000");
    graduation->KeDus[1]->setText("2400");
    struct Case {
        int range;
        float y;
    };
    // Below the first label the drop is its share: 200 x 1000 / 2000 = 100. Between labels it is
    // interpolated: 2200 is halfway from 2000 to 2400, so 250, halfway from 200 to 300. Past the
    // last label it is 0.
    for (const Case& c : {Case{1000, -100}, Case{2200, -250}, Case{5000, 0}}) {
        SCOPED_TRACE(c.range);
        EXPECT_FLOAT_EQ(graduation->ShowDianPos(c.range, false).y, c.y);
        // The result is also stored in dianpos, and the two must agree.
        EXPECT_FLOAT_EQ(graduation->dianpos.y, c.y);
    }
}

}  // namespace
