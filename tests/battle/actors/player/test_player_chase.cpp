// The chase stages' player agent (the escape's riding pose) and the small animator wrapper.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/BattleFixture.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/PVEAniAgent.h"
#include "battle/actors/player/AIPlayerChase.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace {

// A state's full name is its layer's name, a dot and its own name: state "Chase.Default" in layer
// "Base" is requested as "Base.Chase.Default". Both clips loop after 1 s, which the loop-end
// timing below relies on.
const char* kController_PlayerChase = R"({
    "clips": [{"name": "idle", "length": 1, "loop": true}, {"name": "ride", "length": 1, "loop": true}],
    "layers": [{"name": "Base", "defaultState": "Base.Idle", "states": [
        {"name": "Idle", "clip": "idle"}, {"name": "Chase.Default", "clip": "ride"}]}]
})";

// Gives a unit an animator with the two-state controller and reads the animator's request log to
// see which poses were asked for. A test calls Rigged before it uses the log.
class ChaseTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::AnimatorController::Register("Test/Rider", nlohmann::json::parse(kController_PlayerChase));
    }
    // Builds a character whose brain is Agent. The callback attaches the animator with its
    // controller and the AniAgent, then lets extra add what a single test needs, all before
    // InitWithData.
    template <class Agent, class Extra>
    battletest::Character<Agent> Rigged(Wexlo::GROUP_ID side, Extra extra) {
        auto c = MakeCharacter<Agent>("Rider", side, [&](engine::SceneObject* o) {
            animator = o->AddComponent<engine::Animator>();
            animator->setRuntimeAnimatorController(engine::AnimatorController::Load("Test/Rider"));
            o->AddComponent<AniAgent>();
            extra(o);
        });
        c.pawn->InitWithData(Record(100));  // hands the animation agent to the brain
        // Requests made during initialisation are dropped, so each test counts from zero.
        animator->ClearRequests();
        return c;
    }
    // Counts by state name alone, so a request for the riding pose counts whatever its kind.
    int Rides() const {
        const auto& r = animator->requests();
        return static_cast<int>(std::count_if(r.begin(), r.end(), [](const engine::AnimatorRequest& q) {
            return q.name == "Base.Chase.Default";
        }));
    }
    // Not owned: the component belongs to the scene object. It is null until Rigged sets it.
    engine::Animator* animator = nullptr;
};

TEST_F(ChaseTest, TheEscapeShowsOnlyTheRidingPoseWhateverTheState) {
    auto rider = Rigged<AIPlayerChase>(Wexlo::GROUP_ID::LocalPlayer, [](engine::SceneObject*) {});
    EXPECT_FALSE(rider.agent->IsChasing());
    rider.agent->ProceedToChaseBattal();
    EXPECT_TRUE(rider.agent->IsChasing());
    EXPECT_EQ(rider.agent->StateMech().CurrentState(), AI_STATE::Aim);
    const int afterAim = Rides();
    EXPECT_GE(afterAim, 1);
    for (AI_STATE s : {AI_STATE::Hit, AI_STATE::Dead}) {
        // Moves the clock on before each state change, so a start time left over from the previous
        // state would not match.
        engine::Engine::Frame();
        rider.agent->StateMech().SetNextState(s, false);
        EXPECT_FLOAT_EQ(rider.agent->_startStandTIme, engine::Time::time());
    }
    // Hit and Dead each add exactly one request for the riding pose, and the shot below adds a
    // third.
    EXPECT_EQ(Rides(), afterAim + 2);
    rider.agent->OnFireAmmo(3, 10);
    EXPECT_EQ(Rides(), afterAim + 3);
}

TEST_F(ChaseTest, BoardingWhileAimingDoesNotReenterTheAim) {
    auto rider = Rigged<AIPlayerChase>(Wexlo::GROUP_ID::LocalPlayer, [](engine::SceneObject*) {});
    // Aim is entered before the chase begins, so no riding pose is requested for it, and boarding
    // then finds the unit already in Aim.
    rider.agent->StateMech().SetNextState(AI_STATE::Aim, false);
    rider.agent->ProceedToChaseBattal();
    EXPECT_EQ(Rides(), 0);  // the pose waits for the next state change
    rider.agent->StateMech().SetNextState(AI_STATE::Std, false);
    EXPECT_EQ(Rides(), 1);
}

TEST_F(ChaseTest, TheWrapperDelaysASecondHashedPlayAndReportsEachLoopEnd) {
    PVEAniAgent* wrapper = nullptr;
    auto unit = Rigged<battletest::NotingAgent>(Wexlo::GROUP_ID::Enemy,
                                                [&](engine::SceneObject* o) { wrapper = o->AddComponent<PVEAniAgent>(); });
    wrapper->Init(unit.agent);
    const int hash = engine::AnimatorController::StringToHash("Base.Chase.Default");
    wrapper->Play(hash);
    wrapper->Play(hash);  // the same frame: waits for the next step
    // Reads the log afresh on each call, so the same lambda serves before and after the frame.
    auto fades = [&] {
        const auto& r = animator->requests();
        return std::count_if(r.begin(), r.end(), [](const engine::AnimatorRequest& q) { return q.kind == "CrossFade"; });
    };
    EXPECT_EQ(fades(), 1);
    EXPECT_EQ(wrapper->GetPlayTime(), 0);
    engine::Engine::Frame();
    EXPECT_EQ(fades(), 2);
    // The hashed play fades over five lengths of the 1 s loop and reports nothing meanwhile; then
    // each whole loop crossed is one end.
    engine::Engine::RunFrames(40);
    EXPECT_EQ(unit.agent->Count("ani over"), 0);
    // A frame is 0.125 s, so the 40 frames above covered the 5 s fade. These 12 add 1.5 s, enough
    // to cross one end of the 1 s loop but not a second.
    engine::Engine::RunFrames(12);
    EXPECT_EQ(unit.agent->Count("ani over"), 1);
}

TEST_F(ChaseTest, TheWrapperMirrorsTheModelFromItsOwnScale) {
    PVEAniAgent* wrapper = nullptr;
    auto unit = Rigged<battletest::NotingAgent>(Wexlo::GROUP_ID::Enemy, [&](engine::SceneObject* o) {
        // Three different sizes show that mirroring negates x alone, and that turning it off
        // brings back 2 rather than a plain 1.
        o->transform().setLocalScale({2, 3, 4});
        wrapper = o->AddComponent<PVEAniAgent>();
    });
    wrapper->Flip(true);
    EXPECT_EQ(unit.obj->transform().localScale(), engine::Vector3(-2, 3, 4));
    wrapper->Flip(false);
    EXPECT_EQ(unit.obj->transform().localScale(), engine::Vector3(2, 3, 4));
}

}  // namespace
