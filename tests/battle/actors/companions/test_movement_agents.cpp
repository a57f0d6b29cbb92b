// Movement agents: where each agent counts a walk as over, pausing and resuming, the dead unit's
// stop, drops from vehicles and jumps across links.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/actors/companions/MoveAgent.h"
#include "battle/actors/companions/Mover.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Collider.h"

namespace {

using battletest::BattleTest;

// Walks, drops and jumps a unit through its BotMoveAgent and MoveAgent, which share one
// NavMeshAgent on the same object. This class notes the arrival and landing callbacks so that
// tests can count them. Frames last an eighth of a second, which turns speeds into exact
// distances: speed 2 over four frames is 1. Where the exact moment does not matter, a test runs
// until a condition holds, with a frame limit so that a stuck unit fails instead of hanging.
class Arrivals : public battletest::NotingAgent {
public:
    void OnMoveToDestination() override { Note("arrived"); }
    void OnTakeOffFinish() override { Note("landed"); }
};

class MovementAgentTest : public BattleTest {
protected:
    battletest::Character<Arrivals> Unit() {
        auto c = MakeCharacter<Arrivals>("Unit", Wexlo::GROUP_ID::Enemy, [](engine::SceneObject* o) {
            // At its speed from the first step: the walks below are counted in whole steps.
            o->AddComponent<engine::NavMeshAgent>()->acceleration = 1e6f;
            // Both movers are added after the navigation agent they depend on.
            o->AddComponent<BotMoveAgent>();
            o->AddComponent<MoveAgent>();
        });
        // Gives 100 hit points, the amount the death test later takes away in one go.
        c.pawn->InitWithData(Record(100));
        c.obj->GetComponent<MoveAgent>()->Init(c.pawn);
        return c;
    }
};

TEST_F(MovementAgentTest, EachAgentHasItsOwnStoppingDistanceRule) {
    // The soldier's agent wants strictly less than the stopping distance; the pawn's accepts equal.
    struct Case {
        float left, stopping;
        bool botEnd, pawnEnd;
    };
    // At, inside and outside a stopping distance of 2. Only the first case separates the two
    // rules: 2 < 2 is false while 2 <= 2 is true.
    for (const Case& k : {Case{2, 2, false, true}, Case{1.5f, 2, true, true}, Case{2.5f, 2, false, false}}) {
        auto c = Unit();
        auto* nav = c.obj->GetComponent<engine::NavMeshAgent>();
        auto* bot = c.obj->GetComponent<BotMoveAgent>();
        auto* pawn = c.obj->GetComponent<MoveAgent>();
        bot->MoveTo({0, 0, k.left}, k.stopping);
        nav->speed = 0;  // hold it where it stands
        EXPECT_EQ(bot->IsNavAgentMoveEnd(), k.botEnd) << k.left;
        EXPECT_FALSE(pawn->IsNavAgentMoveEnd());  // not following a MoveTo of its own
        pawn->MoveTo({0, 0, k.left});
        // Held again after the second MoveTo, so the distance left is still k.left when the pawn's
        // rule is asked.
        nav->speed = 0;
        EXPECT_EQ(pawn->IsNavAgentMoveEnd(), k.pawnEnd) << k.left;
        // The next case makes a fresh unit; this one is switched off so that it takes no further
        // part.
        c.obj->SetActive(false);
    }
}

TEST_F(MovementAgentTest, BotWalksPausesAndResumesAtItsOwnSpeed) {
    auto c = Unit();
    auto* bot = c.obj->GetComponent<BotMoveAgent>();
    bot->SetMoveSpeed(2);
    bot->MoveTo({0, 0, 10}, 0.5f);
    engine::Engine::RunFrames(4);  // half a second
    EXPECT_NEAR(c.obj->transform().position().z, 1, 1e-4);
    bot->PauseMove();
    // A full second of pause: at speed 2 an unpaused unit would have gone 2 further, to 3.
    engine::Engine::RunFrames(8);
    EXPECT_NEAR(c.obj->transform().position().z, 1, 1e-4);
    EXPECT_FLOAT_EQ(bot->RemainingDistance(), 9);  // the path is kept
    // Zero is not taken as the new speed; the walk goes on at the 2 set earlier.
    bot->ContinueMove(0);
    EXPECT_FLOAT_EQ(bot->CurrentMoveSpeed(), 2);
    // From 9 left to under 0.5 at speed 2 takes a little over 4.25 seconds, about 35 frames, well
    // within the limit of 100.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return bot->IsNavAgentMoveEnd(); }, 100));
    EXPECT_LT(bot->RemainingDistance(), 0.5f);
}

TEST_F(MovementAgentTest, ADeadUnitStopsAndSwitchesItsNavigationOff) {
    auto c = Unit();
    auto* nav = c.obj->GetComponent<engine::NavMeshAgent>();
    c.obj->GetComponent<BotMoveAgent>()->MoveTo({0, 0, 10});
    engine::Engine::RunFrames(1);
    // Shows that navigation was on during the walk, so that the later check can be put down to the
    // death.
    EXPECT_TRUE(nav->enabled());
    c.pawn->HPChange(-100);
    // The stop is looked for after a frame has run, not directly after the hit points reach zero.
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(nav->enabled());
}

TEST_F(MovementAgentTest, DropsReachTheirLandingPointAndEachLiftDropIsSlower) {
    auto c = Unit();
    auto* bot = c.obj->GetComponent<BotMoveAgent>();
    bot->DropToSurface();  // no ground below: the unit stays and never lands
    EXPECT_FALSE(bot->_onTakeOff);

    auto* spawn = engine::SceneObject::Create("Spawn");
    spawn->transform().setPosition({0, -3, 0});
    bot->TranslateToSpawnPos(&spawn->transform());
    EXPECT_FLOAT_EQ(bot->_dropSpeed, 1.8f);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return !bot->_onTakeOff; }, 100));
    EXPECT_EQ(c.obj->transform().position(), engine::Vector3(0, -3, 0));
    EXPECT_EQ(c.agent->Count("landed"), 1);
    // One below the last landing point, so there is a way left to drop and a second speed to read.
    spawn->transform().setPosition({0, -4, 0});
    bot->TranslateToSpawnPos(&spawn->transform());
    // Three tenths of the first drop's speed: 1.8 * 0.3 = 0.54.
    EXPECT_NEAR(bot->_dropSpeed, 0.54f, 1e-6);

    // Created only now, because the first DropToSurface above needs nothing beneath the unit.
    auto* ground = engine::SceneObject::Create("Ground");
    ground->setLayer(Wexlo::Layers::building);
    ground->transform().setPosition({0, -10, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {20, 1, 20};
    bot->DropToSurface();
    EXPECT_TRUE(bot->_onTakeOff);
    // The box is centred at -10 and 1 high, so its top face, where the unit should land, is at -10
    // + 0.5 = -9.5.
    EXPECT_NEAR(bot->_projectPosition.y, -9.5f, 1e-4);
}

TEST_F(MovementAgentTest, ALinkIsJumpedThenTheWalkResumesAfterLanding) {
    auto* gap = engine::SceneObject::Create("Gap")->AddComponent<engine::OffMeshLink>();
    gap->startPoint = {0, 0, 1};
    gap->endPoint = {0, -2, 3};
    auto c = Unit();
    auto* nav = c.obj->GetComponent<engine::NavMeshAgent>();
    // With automatic crossing off, the navigation agent waits at the link and leaves the jump to
    // BotMoveAgent.
    nav->autoTraverseOffMeshLink = false;
    auto* bot = c.obj->GetComponent<BotMoveAgent>();
    bot->canJump = true;
    bot->SetMoveSpeed(4);
    bot->MoveTo({0, -2, 6}, 0.2f);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return bot->jumpMeshLink; }, 20));
    EXPECT_TRUE(nav->isStopped);
    engine::Engine::RunFrames(2);  // a quarter second into the 0.6 s jump: above the straight line
    // The link falls by 2, so a straight path would be at about -0.83 after 0.25 of 0.6 seconds;
    // an arc has to be higher than that.
    EXPECT_GT(c.obj->transform().position().y, -2.0f * (0.25f / 0.6f));
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return !bot->jumpMeshLink; }, 20));
    EXPECT_FALSE(nav->isOnOffMeshLink());
    // Reaching the far side does not end the jump state; it lasts until the landing time has
    // passed.
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::Jump);
    // Three frames are 0.375 seconds and cover the 0.3; two would be 0.25 and fall short.
    engine::Engine::RunFrames(3);  // dropGroundTime 0.3 s
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::Move);
    // No new MoveTo is given: the walk carries on to the target set before the jump.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return bot->IsNavAgentMoveEnd(); }, 40));
}

TEST_F(MovementAgentTest, PawnMoverReportsArrivalAndMovesAlongItsFacingUntilStopped) {
    auto c = Unit();
    c.pawn->_speed.Value(4);
    auto* move = c.obj->GetComponent<MoveAgent>();
    move->MoveTo({0, 0, 2});
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return c.agent->Count("arrived") == 1; }, 20));
    EXPECT_FALSE(move->_navMeshMode);

    move->Move({1, 0, 0}, -2);
    engine::Engine::RunFrames(2);
    // Speed 4 for a quarter second gives 1, in the direction passed, despite the negative second
    // argument.
    EXPECT_NEAR(c.obj->transform().position().x, 1, 1e-4);
    move->StopMove();
    engine::Engine::RunFrames(2);
    // Without the stop, two more frames would have brought the unit to 2.
    EXPECT_NEAR(c.obj->transform().position().x, 1, 1e-4);

    // The target is 5 up and 3 behind. With the height counted, forward z would be about -0.51
    // instead of -1.
    move->FaceTo(c.obj->transform().position() + engine::Vector3(0, 5, -3));
    EXPECT_NEAR(c.obj->transform().forward().z, -1, 1e-4);  // height ignored
}

TEST(Mover, OnlyTheUnmovingStateIsStill) {
    struct Stepper : Mover {
        // Writes the state directly, so no real movement is needed to test the two queries.
        void Set(MoveState s) { curMoveState = s; }
    } m;
    EXPECT_FALSE(m.IsMoving());
    m.Set(Mover::MoveState::MoveState_Crouch);
    EXPECT_TRUE(m.IsMoving());
    EXPECT_EQ(m.GetMoveState(), Mover::MoveState::MoveState_Crouch);
}

}  // namespace
