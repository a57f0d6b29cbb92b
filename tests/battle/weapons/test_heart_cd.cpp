// Holding the breath: a hold slows the game and creeps the view in, its end undoes both; a press in
// the gauge's cool-down starts neither; a new press ends the running hold before its own begins; the
// adrenaline mode and the bullet camera keep the time scale they own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/actors/bases/ActorManager.h"
#include "battle/interface/BtManager.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/weapons/HeartCD.h"
#include "battle/weapons/HeartChanged.h"
#include "battle/weapons/PVECameraController.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/WeaponFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {

// Presses and releases the breath through HeartCD and watches the engine's time scale, the
// camera's field of view and the trace lines a hold writes. SetUp builds what a hold works with: a
// registered local player with a gun, a battle camera and a full gauge. A hold runs from
// OnStartPressFire through repeated Breath calls and ends with OnReleaseBreath or
// InterraptHoldBreath. The time scale is global, so it has to be put back between cases and tests.
class HeartCDTest : public weapontest::WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        engine::Trace::Capture(true);
        auto player = MakeShooter();
        Wexlo::ActorManager::Instance().RegisterActor(player.pawn, Wexlo::GROUP_ID::LocalPlayer);
        auto* holder = player.obj->AddComponent<PVEWeaponManager>();
        player.agent->_weaponManager = holder;
        auto* master = MakeGun(player.pawn, 1001);
        master->Init(player.pawn, holder);
        holder->_weaponMap[0] = master;
        auto* rig = engine::SceneObject::Create("BattleCamera");
        view = rig->AddComponent<engine::Camera>();
        rig->AddComponent<PVECameraController>();
        // The resting view: every field of view below is compared with this 50.
        view->fieldOfView = 50;
        auto* gaugeObj = engine::SceneObject::Create("Gauge");
        gauge = gaugeObj->AddComponent<HeartChanged>();
        gauge->ProcessImage = engine::SceneObject::Create("Fill")->AddComponent<engine::Image>();
        gauge->Power(100);
        heart = engine::SceneObject::Create("Bottom")->AddComponent<HeartCD>();
        engine::Engine::Frame();
    }
    void TearDown() override {
        // A test that stops in the middle of a hold would otherwise leave the next one running at
        // a tenth of the speed.
        engine::Time::setTimeScale(1);
        WeaponTest::TearDown();
    }
    // The fire button held past 0.2 s for `frames` frames.
    void Press(int frames) {
        // Breath receives the time held so far, which grows by 0.125 s per frame here whatever the
        // engine's own step: Press(3) passes 0.2, 0.325 and 0.45.
        heart->OnStartPressFire();
        for (int i = 0; i < frames; ++i) {
            heart->Breath(0.2f + 0.125f * static_cast<float>(i));
            engine::Engine::Frame();
        }
    }
    static int Traced(const std::string& fragment) {
        const auto& lines = engine::Trace::Captured();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(fragment) != std::string::npos;
        }));
    }

    engine::Camera* view = nullptr;
    HeartChanged* gauge = nullptr;
    HeartCD* heart = nullptr;
};

TEST_F(HeartCDTest, APressInTheCoolDownNeitherSlowsTheGameNorCreepsTheView) {
    // A hold released before its creep was done, in the low band.
    Press(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    EXPECT_LT(view->fieldOfView, 50);
    // The creep is still under way, so the release has to restore the view from a point between
    // its two ends.
    EXPECT_LT(heart->FovTimer, heart->FovCtiem);
    heart->OnReleaseBreath();
    EXPECT_FLOAT_EQ(view->fieldOfView, 50);
    gauge->isInCD = true;

    Press(4);
    // The press itself is registered even in the cool-down; what it must not do is touch the time
    // scale or the view.
    EXPECT_TRUE(heart->Isbx());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(view->fieldOfView, 50);
    heart->OnReleaseBreath();
    EXPECT_FALSE(heart->Isbx());
    EXPECT_FLOAT_EQ(view->fieldOfView, 50);
    // The one line belongs to the first hold, so the press in the cool-down started none.
    EXPECT_EQ(Traced("hold breath:"), 1);
}

TEST_F(HeartCDTest, ANewPressDuringAHoldEndsItFirstAndStartsFromTheRestoredView) {
    Press(3);
    ASSERT_LT(view->fieldOfView, 50);
    // Drops the first hold's lines, so the two found below both come from the second press.
    engine::Trace::Reset();
    engine::Trace::Capture(true);
    Press(1);
    std::vector<std::string> lines;
    // "hold " matches the "hold end:" and "hold breath:" lines alike, which keeps their order
    // visible.
    for (const auto& l : engine::Trace::Captured())
        if (l.find("hold ") != std::string::npos) lines.push_back(l);
    ASSERT_EQ(lines.size(), 2u);
    // The order matters because a hold remembers the view it starts from. Beginning the new hold
    // before ending the old one would store the narrowed view, and the release would then return
    // to that instead of 50.
    EXPECT_NE(lines[0].find("hold end: time x1.0 fov 50.00"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("hold breath: time x0.1 fov 50.00"), std::string::npos) << lines[1];
    EXPECT_FLOAT_EQ(heart->fieldOfView, 50);
    heart->OnReleaseBreath();
    EXPECT_FLOAT_EQ(view->fieldOfView, 50);
}

TEST_F(HeartCDTest, TheAdrenalineModeAndTheBulletCameraKeepTheirTimeScale) {
    struct Case {
        const char* name;
        bool adrenaline, bulletCamera;
        bool emptyGauge;  // the hold ends by the gauge running empty, not by a release
        float timeScale;  // after the hold's end
    };
    auto* bt = engine::SceneObject::Create("Adrenaline")->AddComponent<BtManager>();
    auto* level = engine::SceneObject::Create("Level")->AddComponent<PVELevelManager>();
    // Adrenaline keeps the slow time however the hold ends. The bullet camera keeps it on a
    // release, but an empty gauge sets the scale back to 1.
    for (const Case& c : {Case{"a release", false, false, false, 1},
                          Case{"adrenaline", true, false, false, 0.1f},
                          Case{"adrenaline, empty gauge", true, false, true, 0.1f},
                          Case{"the bullet camera", false, true, false, 0.1f},
                          Case{"the bullet camera, empty gauge", false, true, true, 1}}) {
        SCOPED_TRACE(c.name);
        // The hold starts before either mode is switched on, so the scale is already 0.1 and the
        // case shows whether the hold's end leaves it there.
        Press(1);
        ASSERT_TRUE(heart->Isbx());
        bt->_isInBt = c.adrenaline;
        level->IsBulletFlyTime(c.bulletCamera);
        if (c.emptyGauge) heart->InterraptHoldBreath();
        else heart->OnReleaseBreath();
        EXPECT_FALSE(heart->Isbx());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale);
        // A press during the adrenaline mode holds nothing.
        if (c.adrenaline) {
            heart->OnStartPressFire();
            // 0.3 s is past the 0.2 s at which Press begins its holds, so the press is not refused
            // for being short.
            heart->Breath(0.3f);
            EXPECT_FALSE(heart->Isbx());
        }
        bt->_isInBt = false;
        level->IsBulletFlyTime(false);
        // Cases that end at 0.1 would otherwise hand the slow time to the next one.
        engine::Time::setTimeScale(1);
    }
}

}  // namespace
