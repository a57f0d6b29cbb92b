// The ballistic flight (jumps between covers, a grabbed enemy pulled in) and the jump target's hop.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/companions/AutoPhysical.h"
#include "battle/actors/companions/JumpController.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

class FlightTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::Time::setFixedDeltaTime(1.0f / 32);  // four physics steps a frame, exact in binary
    }
    // A body at `from` set to fly to a mark at `to` that faces +z.
    AutoPhysical* Flyer(const engine::Vector3& from, const engine::Vector3& to, float stop = 0.25f) {
        auto* body = engine::SceneObject::Create("Body");
        body->transform().setPosition(from);
        mark = engine::SceneObject::Create("Mark");
        mark->transform().setPosition(to);
        auto* flight = body->AddComponent<AutoPhysical>();
        flight->StopDistance = stop;
        return flight;
    }
    engine::SceneObject* mark = nullptr;
};

TEST_F(FlightTest, ALevelFlightOfTenTakesASecondAndLandsAtTheEnd) {
    AutoPhysical* flight = Flyer({0, 0, 0}, {10, 0, 0});
    flight->Init(&flight->transform(), &mark->transform());
    // The end is drawn back a tenth of its forward.
    EXPECT_FLOAT_EQ(mark->transform().position().z, -0.1f);
    EXPECT_NEAR(flight->time, 1, 1e-3);
    EXPECT_NEAR(flight->speed.y, 5, 1e-2);
    flight->Bign();
    float flown = 0;
    while (flight->isBign && flown < 3) {
        engine::Engine::Frame();
        flown += engine::Time::frameStep();
    }
    EXPECT_FALSE(flight->isBign);
    EXPECT_NEAR(flown, 1, 0.13f);
    EXPECT_LE(engine::Distance(flight->transform().position(), mark->transform().position()), 0.25f);
}

TEST_F(FlightTest, ASecondInitInFlightChangesNothingAndMoveEndStopsIt) {
    AutoPhysical* flight = Flyer({0, 0, 0}, {10, 0, 0});
    flight->Init(&flight->transform(), &mark->transform());
    flight->Bign();
    engine::Engine::Frame();
    const engine::Vector3 speed = flight->speed;
    auto* other = engine::SceneObject::Create("Other");
    other->transform().setPosition({0, 0, 40});
    flight->Init(&flight->transform(), &other->transform());
    EXPECT_EQ(flight->EndPos(), &mark->transform());
    EXPECT_EQ(flight->speed, speed);
    EXPECT_FLOAT_EQ(other->transform().position().z, 40);  // not drawn back either
    EventDispatcher::SendEvent("MoveEnd", Options{});
    EXPECT_FALSE(flight->isBign);
    const engine::Vector3 at = flight->transform().position();
    engine::Engine::Frame();
    EXPECT_EQ(flight->transform().position(), at);
}

TEST_F(FlightTest, AFlightThatStartsAtItsEndEndsAtOnce) {
    // The mark drawn back a tenth lands exactly on the start: no time to fly.
    AutoPhysical* flight = Flyer({0, 0, -0.1f}, {0, 0, 0}, 0);
    flight->Init(&flight->transform(), &mark->transform());
    EXPECT_EQ(flight->time, 0);
    flight->Bign();
    engine::Engine::Frame();
    EXPECT_FALSE(flight->isBign);
    const engine::Vector3 at = flight->transform().position();
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z));
    EXPECT_NEAR(engine::Distance(at, mark->transform().position()), 0, 0.01f);
}

TEST_F(FlightTest, AGrabbedEnemyReachingThePlayerTakesTheHeadStrike) {
    auto hero = MakeCharacter<battletest::NotingPlayer>("Hero", Wexlo::GROUP_ID::LocalPlayer);
    Wexlo::ActorManager::Instance().RegisterActor(hero.pawn, Wexlo::GROUP_ID::LocalPlayer);
    hero.obj->transform().setPosition({0, 0, 0});
    AutoPhysical* flight = nullptr;
    auto enemy = MakeCharacter("Enemy", Wexlo::GROUP_ID::Enemy,
                               [&](engine::SceneObject* o) { flight = o->AddComponent<AutoPhysical>(); });
    enemy.pawn->InitWithData(Record(100));
    enemy.pawn->_head = engine::SceneObject::Create("Head", enemy.obj);
    enemy.obj->transform().setPosition({0, 0, 8});
    flight->StopDistance = 0.5f;
    flight->Init(&enemy.obj->transform(), &hero.obj->transform());
    flight->Bign();
    engine::Engine::RunFrames(40);
    EXPECT_FALSE(flight->isBign);
    // Struck by itself on the head for its hit points and 10 000 more.
    EXPECT_EQ(enemy.agent->Count("hit 10100 strike 0x0"), 1);
    // The second finisher returns the player to standing.
    EXPECT_EQ(hero.agent->StateMech().CurrentState(), AI_STATE::Std);
}

TEST_F(FlightTest, TheJumpTargetCarriesEachJumperTheWholeHop) {
    auto* pad = engine::SceneObject::Create("Pad");
    pad->transform().setPosition({4, 0, 0});
    auto* jump = pad->AddComponent<JumpController>();
    jump->height = 2;
    for (const char* name : {"First", "Second"}) {
        auto unit = MakeCharacter(name, Wexlo::GROUP_ID::Enemy);
        jump->Jump(unit.agent, pad, 1);
        engine::Engine::RunFrames(4);  // half way: at the top of the hop
        EXPECT_NEAR(unit.obj->transform().position().y, 2, 1e-3) << name;
        engine::Engine::RunFrames(4);
        EXPECT_NEAR(unit.obj->transform().position().x, 4, 1e-4) << name;
        EXPECT_NEAR(unit.obj->transform().position().y, 0, 1e-3) << name;
        engine::Engine::Frame();
        EXPECT_FALSE(jump->isJumping);
    }
}

}  // namespace
