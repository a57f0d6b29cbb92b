// The launchers: nothing loaded fires nothing, an unknown rocket kind loads nothing, and with
// nothing in the way a ball covers 30 in 1 s while a rocket takes 2 s.
#include <gtest/gtest.h>

#include "battle/scripting/objects/Explosive.h"
#include "battle/scripting/objects/Launchers.h"
#include "battle/scripting/objects/ObjectsFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Checks that the launchers cope with an empty tube and that their shells fly at the right pace.
// MakeLauncher builds a launcher with its port, Shell builds something to fire, and the tests put
// the shell straight into _rocket, call Loading and then Fire. The flight test measures both
// shells against one fixed clock, so the fire calls must come before the start time is read.
class LauncherTest : public objectstest::ObjectsTest {
protected:
    template <class L>
    static L* MakeLauncher() {
        auto* obj = engine::SceneObject::Create("Launcher");
        // Kept inactive until both the port child and the launcher are in place, so activation
        // meets the finished hierarchy.
        obj->SetActive(false);
        engine::SceneObject::Create("port", obj);
        auto* launcher = obj->AddComponent<L>();
        obj->SetActive(true);
        return launcher;
    }
    static engine::SceneObject* Shell() {
        auto* obj = engine::SceneObject::Create("Shell");
        obj->setLayer(2);
        obj->AddComponent<engine::Rigidbody>();
        obj->AddComponent<RocketController>();
        return obj;
    }
};

TEST_F(LauncherTest, NothingLoadedFiresNothingAndAnUnknownKindLoadsNothing) {
    auto* bazooka = MakeLauncher<Bazooka>();
    bazooka->Fire({0, 0, 30}, 1, 10, 2);
    // Kind 0 stands for a rocket the bazooka doesn't know: the rocket and its port effect both
    // stay empty.
    bazooka->Loading(0);
    EXPECT_FALSE(bazooka->_rocket);
    EXPECT_FALSE(bazooka->portEffet);
    auto* launcher = MakeLauncher<BallLauncher>();
    launcher->Fire({0, 0, 30}, 1, 10, 2);
    EXPECT_FALSE(launcher->_rocket);
}

TEST_F(LauncherTest, ABallCovers30In1SecondAndARocketIn2) {
    engine::Time::setFrameStep(0.02f);
    auto* bazooka = MakeLauncher<Bazooka>();
    auto* launcher = MakeLauncher<BallLauncher>();
    bazooka->_rocket = Shell();
    launcher->_rocket = Shell();
    bazooka->Loading(1);  // a loaded rocket is hung back at the port
    launcher->Loading();
    EXPECT_EQ(bazooka->_rocket->transform().parent(), &bazooka->_port->transform());
    bazooka->Fire({0, 0, 30}, 7, 50, 3);
    launcher->Fire({0, 0, 30}, 7, 50, 3);
    auto* rocket = bazooka->_rocket->GetComponent<RocketController>();
    EXPECT_EQ(rocket->_skillID, 7);
    EXPECT_FLOAT_EQ(rocket->_damageRadius, 3);
    EXPECT_TRUE(rocket->IsActive());
    const double start = engine::Time::fixedTime();
    auto runFor = [&](double seconds) {
        // The small tolerance keeps rounding in the summed steps from costing one step more, and
        // the 200 bounds the wait.
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return engine::Time::fixedTime() - start >= seconds - 1e-6; }, 200));
    };
    runFor(1);
    EXPECT_NEAR(launcher->_rocket->transform().position().z, 30, 1e-3f);
    // Halfway through its 2 s the rocket has covered half of the 30.
    EXPECT_NEAR(bazooka->_rocket->transform().position().z, 15, 1e-3f);
    // Counted from the shot and not from the previous call, so this adds one more second.
    runFor(2);
    EXPECT_NEAR(bazooka->_rocket->transform().position().z, 30, 1e-3f);
}

}  // namespace
