// The battle camera on the sample stage: the cover position's limits and starting direction, drag
// turning, zoom transitions, the shake's decay, the punch scaling and the interface camera.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "armory/WeaponData.h"
#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/Bunker.h"
#include "battle/stage/StageFixture.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/WeaponRecords.h"
#include "engine/animation/Animator.h"
#include "engine/core/Templates.h"

namespace {

class BattleCameraTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        LoadStage();
        camera = PVECameraController::Instance();
        ASSERT_NE(camera, nullptr);
        ASSERT_NE(camera->Core(), nullptr);
        auto* obj = engine::SceneObject::Find("Bunker0");
        ASSERT_NE(obj, nullptr);
        bunker0 = obj->GetComponent<Bunker>();
        ASSERT_NE(bunker0, nullptr);
        GlobalMiscData::Instance().Sensitivity(0.05f);
        // The role holds the sample M24 (drag speed 0.1).
        camera->PlayerWeapondata = std::make_shared<WeaponData>();
        camera->PlayerWeapondata->weaponInfo = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(1001);
        ASSERT_NE(camera->PlayerWeapondata->weaponInfo, nullptr);
    }
    static void Drag(float dx, float dy) {
        EventDispatcher::SendEvent("CameraMoveEvent", Options{engine::Vector2(dx, dy)});
    }
    PVECameraController* camera = nullptr;
    Bunker* bunker0 = nullptr;
};

TEST_F(BattleCameraTest, TheRigTakesItsCamerasAndStaysTheOnlyController) {
    EXPECT_FLOAT_EQ(camera->Core()->fieldOfView, 50);  // Init at the battle start
    EXPECT_FLOAT_EQ(camera->Core()->nearClipPlane, 0.1f);
    ASSERT_NE(camera->UICamera(), nullptr);
    EXPECT_EQ(camera->UICamera()->gameObject()->name(), "UI_Camera");
    // The battle camera's depth when the rig woke, at the entry point, before the player took its cover.
    EXPECT_FLOAT_EQ(camera->UICamera()->transform().position().z, 0);
    EXPECT_FLOAT_EQ(camera->UICamera()->transform().position().y, 1000);  // its own

    auto* second = engine::SceneObject::Create("Second");
    second->AddComponent<engine::Camera>();
    second->AddComponent<PVECameraController>();
    engine::Engine::Frame();
    EXPECT_EQ(PVECameraController::Instance(), camera);
    EXPECT_EQ(second->GetComponent<PVECameraController>(), nullptr);
}

TEST_F(BattleCameraTest, TheCoverPositionStartsTheViewAndDragsStayInsideItsLimits) {
    // Bunker0: yaw -45 ... 45, pitch -20 ... 10, a starting position with pitch 370.
    struct Case {
        float cameraPitch, pitch;
    };
    for (Case c : {Case{370, -10}, Case{350, -20}, Case{20, -20}, Case{-5, 5}}) {
        bunker0->CameraPitch = c.cameraPitch;
        camera->SetFieldSize(bunker0, true);
        EXPECT_FLOAT_EQ(camera->BaseRotation().y, c.pitch) << c.cameraPitch;
        EXPECT_FLOAT_EQ(camera->Rotation().y, c.pitch) << c.cameraPitch;
    }
    bunker0->CameraPitch = 370;
    camera->SetFieldSize(bunker0, true);

    // One pixel turns 0.064 x speed 0.1 x field of view x sensitivity 0.05 degrees.
    Drag(100, 50);
    EXPECT_NEAR(camera->BaseRotation().x, 100 * 0.064f * 0.1f * 50 * 0.05f, 1e-4f);
    EXPECT_NEAR(camera->BaseRotation().y, -10 + 50 * 0.016f, 1e-4f);
    camera->Core()->fieldOfView = 25;  // zoomed in: the same drag turns half as far
    Drag(-100, 0);
    EXPECT_NEAR(camera->BaseRotation().x, 0.8f, 1e-4f);
    for (engine::Vector2 far : {engine::Vector2(1e5f, 1e5f), engine::Vector2(-1e5f, -1e5f)}) {
        Drag(far.x, far.y);
        engine::Vector2 base = camera->BaseRotation();
        EXPECT_FLOAT_EQ(base.x, far.x > 0 ? 45 : -45);
        EXPECT_FLOAT_EQ(base.y, far.y > 0 ? 10 : -20);
    }

    // Locked, or walking to another cover position: drags are dropped.
    const engine::Vector2 before = camera->BaseRotation();
    camera->LockCamera();
    Drag(100, 100);
    EXPECT_EQ(camera->BaseRotation(), before);
    camera->UnLockCamera();
    Wexlo::ActorManager::Instance().LocalPlayer()->AIAgent()->StateMech().SetNextState(AI_STATE::Move, true);
    Drag(100, 100);
    EXPECT_EQ(camera->BaseRotation(), before);
}

TEST_F(BattleCameraTest, ZoomMovesTheFieldOfViewToItsTargetOnRealTime) {
    engine::Camera* core = camera->Core();
    camera->ChangeFOV(50, false, 0);  // the first target (0) differs, but the step is 0
    EXPECT_FLOAT_EQ(camera->FovStep(), 0);
    camera->ChangeFOV(20, false, 0);  // 0.3 s: -100 degrees a second
    EXPECT_FLOAT_EQ(camera->FovStep(), -100);
    engine::Time::setTimeScale(0);  // slow motion does not slow a zoom
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        engine::Engine::Frame();
        seen.push_back(core->fieldOfView);
    }
    engine::Time::setTimeScale(1);
    EXPECT_EQ(seen, (std::vector<float>{37.5f, 25, 20, 20}));
    EXPECT_FLOAT_EQ(camera->FovStep(), 0);

    camera->ChangeFOV(20, true, 1);  // the last target again: ignored
    EXPECT_FLOAT_EQ(camera->FovStep(), 0);
    camera->ChangeFOV(40, true, 1);  // a manual second from now on
    EXPECT_FLOAT_EQ(camera->FovStep(), 20);
    camera->ChangeFOV(30, false, 0);
    EXPECT_FLOAT_EQ(camera->FovStep(), 10);
    EXPECT_FLOAT_EQ(camera->FOVChangeDuration, 1);
}

TEST_F(BattleCameraTest, AShakeDecaysEachPeriodAndEndsBelowItsMinimum) {
    engine::Time::setFrameStep(0.01f);
    const float start = engine::Time::time();
    camera->ShakeCamera(6, 0.5f, 6, 0.7f);
    std::vector<float> amplitudes{camera->ShakePitch()};
    float end = 0;
    for (int i = 0; i < 300 && !end; ++i) {
        engine::Engine::Frame();
        if (!camera->OnShake()) end = engine::Time::time();
        else if (camera->ShakePitch() != amplitudes.back()) amplitudes.push_back(camera->ShakePitch());
        if (camera->OnShake()) EXPECT_LE(std::abs(camera->GetEulerAngles(0, 0).x), amplitudes.back());
    }
    const std::vector<float> expected{6, 4.2f, 2.94f, 2.058f, 1.4406f, 1.00842f, 0.705894f};
    ASSERT_EQ(amplitudes.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(amplitudes[i], expected[i], 1e-4f) << i;
    EXPECT_NEAR(end - start, 7.0f / 6.0f, 0.1f);  // the seventh period ends it
    EXPECT_FLOAT_EQ(camera->GetEulerAngles(0, 0).x, 0);
}

TEST_F(BattleCameraTest, ThePunchShrinksWithTheZoomAndSpringsBack) {
    camera->WeaponPunchAngle({2, 1, 0});
    EXPECT_NEAR(camera->GetEulerAngles(0, 5).x, -5 + 2 * 1.48f, 1e-4f);  // at the default 50 degrees
    camera->Core()->fieldOfView = 25;
    EXPECT_NEAR(camera->GetEulerAngles(10, 0).y, 10 + 0.74f, 1e-4f);
    // A scoped rifle in hand kicks at full size at every zoom.
    Wexlo::AIAgent* agent = Wexlo::ActorManager::Instance().LocalPlayer()->AIAgent();
    ASSERT_NE(agent->_weaponManager.get(), nullptr);
    agent->_weaponManager->CreateWeapon(1001);
    engine::Engine::Frame();
    ASSERT_NE(agent->_weaponManager->MasterWeapon(), nullptr);
    EXPECT_NEAR(camera->GetEulerAngles(10, 0).y, 11, 1e-4f);

    camera->SetPunchStringFactor(5, 20);
    engine::Time::setFrameStep(0.01f);
    float least = 2;
    for (int i = 0; i < 200; ++i) {
        engine::Engine::Frame();
        camera->RecoverPunchAngle();
        least = std::min(least, camera->WeaponPunchAngle().x);
    }
    EXPECT_LT(least, 0);  // it swings through rest
    EXPECT_NEAR(camera->WeaponPunchAngle().x, 0, 0.05f);  // two seconds later, nearly at rest
}

TEST_F(BattleCameraTest, SwayTurnsTheViewAndTheBodyTakesOneDegreeNextFrame) {
    bunker0->CameraPitch = 370;
    camera->SetFieldSize(bunker0, true);  // base (0, -10)
    camera->WaggleCamera(3, 2);
    engine::Vector3 view = camera->transform().eulerAngles();
    EXPECT_NEAR(view.x, 8, 1e-3f);  // pitch -8 looks down: +8 about x
    EXPECT_NEAR(view.y, 3, 1e-3f);
    engine::Engine::Frame();
    EXPECT_FLOAT_EQ(camera->Rotation().x, 1);
    EXPECT_FLOAT_EQ(camera->Rotation().y, -9);
    const engine::Vector3 body = Wexlo::ActorManager::Instance().LocalPlayer()->transform().eulerAngles();
    EXPECT_NEAR(body.x, 9, 1e-3f);
    EXPECT_NEAR(body.y, 1, 1e-3f);
}

TEST_F(BattleCameraTest, TheAdrenalineAnimationPlaysAndSwitchesItselfOff) {
    auto* animator = camera->gameObject()->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    camera->ShowBtEffect();
    EXPECT_TRUE(animator->enabled());
    Frames(0.25f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("CameraBt"));
    Frames(1.25f);
    EXPECT_FALSE(animator->enabled());
    for (const auto& line : engine::Log::Lines()) ADD_FAILURE() << line;
}

}  // namespace
