// The scripted scenes of way points: a monk beating its enemy down blow by blow, a ninja's special
// point and blink, and a climb up the rest of the patrol route with its fall when shot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/waypoints/SpawnPoint.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "battle/scripting/waypoints/WayPointTrigger_Climb.h"
#include "battle/scripting/waypoints/WayPointTrigger_Monk.h"
#include "battle/scripting/waypoints/WayPointTrigger_NinjiaBehavior.h"
#include "core/EventDispatcher.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using battletest::BattleTest;

// A unit whose enemy search answers `found`, and that notes its hurts and retreats.
class Scripted : public battletest::NotingAgent {
public:
    // Stands in for the real search: a null `found`, the default, means that no enemy is in reach.
    HObject* SeekEnemy() override { return found; }
    // The callback is dropped and no hurt state is entered, so the number of notes is simply the
    // number of blows that reached the unit.
    void EnterHurtState(Callback) override { Note("hurt"); }
    void OnRetreatSuccess() override { Note("retreat"); }
    Pawn* found = nullptr;
};

// Counts its runs and reports true, so a test can tell which of several scripts on one point was
// run.
class Marker_ScriptedUnitTriggers : public WayPointTrigger {
public:
    bool OnTrigger(WayPoint*, engine::SceneObject*) override {
        ++runs;
        return true;
    }
    int runs = 0;
};

class ScriptedTriggerTest : public BattleTest {
protected:
    // Makes an enemy with 100 hp, a walking speed of 2 and a behavior tree that is already
    // running. The tree's single task waits 1000, far beyond the few seconds a test runs, so it
    // won't finish by itself: when TreeRuns turns false, a script has halted it.
    battletest::Character<Scripted> Unit(const std::string& name) {
        auto c = MakeCharacter<Scripted>(name, Wexlo::GROUP_ID::Enemy, [](engine::SceneObject* o) {
            o->AddComponent<engine::NavMeshAgent>();
            o->AddComponent<BotMoveAgent>()->SetMoveSpeed(2);
            o->AddComponent<engine::Animator>();
            auto* tree = o->AddComponent<engine::BehaviorTree>();
            // Keeps the tree from starting while the unit is still being put together; it is
            // started by hand below, once the agent holds it.
            tree->startWhenEnabled = false;
            tree->Load({{"root", {{"task", "Wait"}, {"fields", {{"waitTime", 1000}}}}}});
        });
        c.pawn->InitWithData(Record(100));
        c.agent->CurBt(c.obj->GetComponent<engine::BehaviorTree>());
        c.agent->CurBt()->EnableBehavior();
        return c;
    }
    static bool TreeRuns(const battletest::Character<Scripted>& c) {
        return c.agent->CurBt()->state() == engine::BehaviorTree::State::Running;
    }
};

TEST_F(ScriptedTriggerTest, TheMonkDealsItsBlowsASecondApartThenKills) {
    auto monk = Unit("Monk01");
    auto victim = Unit("Victim");
    monk.agent->found = victim.pawn;
    // The script sits on a plain object and is called directly with a null way point, so it has to
    // work without one.
    auto* trigger = engine::SceneObject::Create("P")->AddComponent<WayPointTrigger_Monk>();
    trigger->Anim = AnimMonk::Attack;
    trigger->OnTrigger(nullptr, monk.obj);
    // Read before any frame runs: the tree must halt within OnTrigger itself.
    EXPECT_FALSE(TreeRuns(monk));
    // The first blow falls by 1.125 s and the second by 2.125 s. The eighth of a second on top
    // keeps the check clear of the moment of the blow.
    engine::Engine::RunSeconds(1.125f);
    EXPECT_EQ(victim.agent->Count("hurt"), 1);
    EXPECT_TRUE(victim.pawn->IsAlived());
    EXPECT_EQ(monk.agent->Target(), victim.pawn);
    engine::Engine::RunSeconds(1);
    EXPECT_EQ(victim.agent->Count("hurt"), 2);
    EXPECT_FALSE(victim.pawn->IsAlived());
    // The kill hands control back: the tree halted at the start runs again.
    EXPECT_TRUE(TreeRuns(monk));
}

TEST_F(ScriptedTriggerTest, AMonkWithNoEnemyWalksOnAfterASecond) {
    auto monk = Unit("Monk01");
    auto* trigger = engine::SceneObject::Create("P")->AddComponent<WayPointTrigger_Monk>();
    trigger->Anim = AnimMonk::Attack;
    trigger->OnTrigger(nullptr, monk.obj);
    // Still held at 0.875 s and walking on at 1.125 s, so the wait without an enemy is about one
    // second. The attack count stays 0 because no blow was dealt.
    engine::Engine::RunSeconds(0.875f);
    EXPECT_FALSE(TreeRuns(monk));
    engine::Engine::RunSeconds(0.25f);
    EXPECT_TRUE(TreeRuns(monk));
    EXPECT_EQ(trigger->curAtkCount, 0);
}

TEST_F(ScriptedTriggerTest, TheNinjaMarksItsSpecialPointAfterTheDelay) {
    auto ninja = Unit("Ninja");
    auto* target = engine::SceneObject::Create("Target");
    target->transform().setPosition({4, 0, 2});
    auto* trigger = engine::SceneObject::Create("P")->AddComponent<WayPointTrigger_NinjiaBehavior>();
    trigger->behavior = Behaviors::Attack;
    trigger->targetPoint = target;
    trigger->OnTrigger(nullptr, ninja.obj);
    // Right after the call the point is still unset; the target's position is copied over only
    // once the delay has run.
    EXPECT_EQ(ninja.agent->specialAP, engine::Vector3(0));
    engine::Engine::RunSeconds(0.25f);
    EXPECT_EQ(ninja.agent->specialAP, engine::Vector3(4, 0, 2));
}

TEST_F(ScriptedTriggerTest, ABlinkReappearsAtItsPointAndRunsOnlyItsFirstScript) {
    engine::Templates::Register("Effect/Blink", {{"name", "Blink"}});
    auto ninja = Unit("Ninja");
    ninja.agent->_BlinkEffect = "Effect/Blink";
    auto* target = engine::SceneObject::Create("Far");
    target->transform().setPosition({10, 0, 0});
    // The far point carries two markers, and only the first in component order may run when the
    // ninja arrives.
    target->AddComponent<WayPoint>();
    auto* first = target->AddComponent<Marker_ScriptedUnitTriggers>();
    auto* second = target->AddComponent<Marker_ScriptedUnitTriggers>();
    auto* trigger = engine::SceneObject::Create("P")->AddComponent<WayPointTrigger_NinjiaBehavior>();
    trigger->behavior = Behaviors::Blink;
    trigger->targetPoint = target;
    trigger->OnTrigger(nullptr, ninja.obj);
    engine::Engine::RunSeconds(0.75f);
    // The unit's own object is inactive while it is gone, so the blink's timing has to go on
    // without it: by 1.75 s it is back, at the target.
    EXPECT_FALSE(ninja.obj->activeSelf());
    engine::Engine::RunSeconds(1);
    EXPECT_TRUE(ninja.obj->activeSelf());
    EXPECT_EQ(ninja.obj->transform().position(), engine::Vector3(10, 0, 0));
    EXPECT_EQ(first->runs, 1);
    EXPECT_EQ(second->runs, 0);
}

class ClimbTest : public ScriptedTriggerTest {
protected:
    // A patrol route of points 0..n-1 at heights 0, 2, 4, ...; the climb script on point 0.
    WayPointTrigger_Climb* Route(battletest::Character<Scripted>& c, int n) {
        // The patrol object stays inactive until its points are in, so whatever the route does on
        // activation finds the full list.
        auto* patrol = engine::SceneObject::Create("Patrol");
        patrol->SetActive(false);
        // The leading :: is needed because this method is itself named Route and hides the type
        // inside the class.
        auto* route = patrol->AddComponent<::Route>();
        for (int i = 0; i < n; ++i) {
            auto* p = engine::SceneObject::Create("Point" + std::to_string(i));
            // With n = 4 the heights are 0, 2, 4 and 6. The index given to each point equals its
            // place in wayPoints.
            p->transform().setPosition({0, 2.0f * i, 0});
            p->AddComponent<WayPoint>()->index = i;
            route->wayPoints.emplace_back(p);
        }
        patrol->SetActive(true);
        auto* spawn = engine::SceneObject::Create("Spawn")->AddComponent<SpawnPoint>();
        spawn->patrolPoints = patrol;
        // Links the climber to the route: agent, then spawn point, then patrol. Without it the
        // unit has no path to the remaining points.
        c.agent->spawnPos = spawn;
        start = route->wayPoints[0]->GetComponent<WayPoint>();
        return route->wayPoints[0]->AddComponent<WayPointTrigger_Climb>();
    }
    // Null until Route() has run, so a test has to call that before it passes `start` to
    // OnTrigger.
    WayPoint* start = nullptr;
};

TEST_F(ClimbTest, ThreePointsClimbInThreeStepsThenRetreat) {
    auto c = Unit("Climber");
    auto* climb = Route(c, 4);
    climb->OnTrigger(start, c.obj);
    EXPECT_TRUE(c.agent->OnClimb);
    EXPECT_FALSE(TreeRuns(c));
    // Three steps from point 0 to point 3 take about a second each: no retreat at 2.875 s, one at
    // 3.125 s, at the last point's height of 3 * 2 = 6.
    engine::Engine::RunSeconds(2.875f);
    EXPECT_EQ(c.agent->Count("retreat"), 0);
    engine::Engine::RunSeconds(0.25f);
    EXPECT_NEAR(c.obj->transform().position().y, 6, 1e-3);
    EXPECT_EQ(c.agent->Count("retreat"), 1);
    int climbs = 0;
    for (const auto& r : c.obj->GetComponent<engine::Animator>()->requests()) climbs += r.name == "Climb";
    EXPECT_EQ(climbs, 3);
}

TEST_F(ClimbTest, AClimbFromTheLastPointRetreatsAtOnce) {
    auto c = Unit("Climber");
    auto* climb = Route(c, 1);
    climb->OnTrigger(start, c.obj);
    // With a single point there is nothing above to climb to, so the retreat comes inside
    // OnTrigger, before any frame, and the climb flag is not left on.
    EXPECT_EQ(c.agent->Count("retreat"), 1);
    EXPECT_FALSE(c.agent->OnClimb);
}

TEST_F(ClimbTest, ShotDeadMidClimbItDropsFromWhereItIs) {
    auto c = Unit("Climber");
    auto* collider = c.obj->AddComponent<engine::BoxCollider>();
    // A trigger collider and a kinematic body without gravity: the event has to turn all three
    // settings round for the body to fall.
    collider->isTrigger = true;
    auto* body = c.obj->AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    auto* climb = Route(c, 4);
    climb->OnTrigger(start, c.obj);
    // Half a second is inside the first step, so the unit hangs between heights 0 and 2.
    engine::Engine::RunSeconds(0.5f);
    c.pawn->HPChange(-100);
    // The report carries the unit's name, and it is handled within the send, since the checks
    // follow without a frame.
    EventDispatcher::SendEvent("AI_OnHit", Options{std::string("Climber")});
    const float y = c.obj->transform().position().y;
    EXPECT_FALSE(collider->isTrigger);
    EXPECT_TRUE(body->useGravity);
    EXPECT_FALSE(body->isKinematic);
    body->isKinematic = true;  // held still to see the tween is gone
    engine::Engine::RunSeconds(2);
    // A tween left alive would have carried the body further up in these two seconds, and a climb
    // left alive could have ended in a retreat.
    EXPECT_NEAR(c.obj->transform().position().y, y, 1e-3);
    EXPECT_EQ(c.agent->Count("retreat"), 0);
}

}  // namespace
