// Walking a route and seeking positions: the visits in order with each point's scripts, the turn
// on a loop, the end hook, the stops (special point, alarm, flags by switch), pause, one point;
// then the seeks of the first level, the reservation, the escape points and the blinks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/scripting/tasks/TaskFixture.h"
#include "battle/scripting/tasks/blinks/BlinkTasks.h"
#include "battle/scripting/tasks/moves/MoveTasks.h"
#include "battle/scripting/tasks/routes/MoveByWayPoints.h"
#include "battle/scripting/tasks/seek/SeekTasks.h"
#include "battle/scripting/waypoints/AIAttackPosition.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/waypoints/SpawnPoint.h"
#include "battle/scripting/waypoints/WayPointTrigger.h"

namespace {

using engine::TaskStatus;
using State_RouteAndSeekTasks = engine::BehaviorTree::State;

std::vector<int> visits;

// Notes the index of the point it stands on; optionally gives the unit a special point.
class VisitNoter : public WayPointTrigger {
public:
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override {
        visits.push_back(wayPoint ? wayPoint->index : -1);
        if (giveSpecialPoint)
            sender->GetComponent<Wexlo::AIBehaviorAgent>()->specialAP = {1, 0, 1};
        return true;
    }
    bool giveSpecialPoint = false;
};

// The unit's end hooks.
class RouteAgent : public battletest::NotingAgent {
public:
    void OnPathMoveEnd() override { Note("path end"); }
    void OnRetreatSuccess() override { Note("retreat"); }
};

class RouteTest : public tasktest::BasicTaskTest<RouteAgent> {
protected:
    void SetUp() override {
        walks = true;
        BasicTaskTest::SetUp();
        visits.clear();
        unit.obj->GetComponent<engine::NavMeshAgent>()->stoppingDistance = 0.3f;
        spawn = engine::SceneObject::Create("Spawn")->AddComponent<SpawnPoint>();
        unit.agent->spawnPos = spawn;
        config.fRouteMode = 2;  // the walk keeps the mover's speed
    }
    // A route of points 4 m apart along +Z (the first at the unit's feet + 4 m).
    std::vector<VisitNoter*> MakeRoute(int count) {
        auto* obj = engine::SceneObject::Create("Route");
        obj->SetActive(false);
        auto* route = obj->AddComponent<Route>();
        std::vector<VisitNoter*> noters;
        for (int i = 0; i < count; ++i) {
            auto* p = engine::SceneObject::Create("P" + std::to_string(i));
            p->transform().setPosition({0, 0, 4.0f * (i + 1)});
            p->AddComponent<WayPoint>()->index = i;
            noters.push_back(p->AddComponent<VisitNoter>());
            route->wayPoints.emplace_back(p);
        }
        obj->SetActive(true);
        spawn->patrolPoints = obj;
        return noters;
    }
    // Ticks until the tree ends or `seconds` pass.
    void Walk(float seconds) { RunUntilDone(seconds); }
    // A level of attack positions at the given x, 3 m out.
    std::vector<AIAttackPosition*> Level(int count, float z = 3) {
        AttackPositionSet set;
        std::vector<AIAttackPosition*> out;
        for (int i = 0; i < count; ++i) {
            auto* o = engine::SceneObject::Create("AP" + std::to_string(i));
            o->transform().setPosition({2.0f * i, 0, z});
            out.push_back(o->AddComponent<AIAttackPosition>());
            set.attackPositions.emplace_back(o);
        }
        spawn->attackPositionSets.push_back(set);
        return out;
    }
    SpawnPoint* spawn = nullptr;
};

TEST_F(RouteTest, AThreePointRouteIsVisitedInOrderAndEndsWithItsHook) {
    MakeRoute(3);
    config.fRouteMode = 0;
    unit.pawn->ConfigData()->speed = 4;
    Run<MoveByWayPoints>("MoveByWayPoints");
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::RandomWalk);
    Walk(20);
    EXPECT_EQ(visits, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    EXPECT_EQ(unit.agent->Count("path end"), 1);
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::Idle);
    // A unit of a retreating kind retreats at the end instead.
    unit.pawn->Type(SPawnType::Commander);
    unit.obj->transform().setPosition({0, 0, 0});
    Run<MoveByWayPoints>("MoveByWayPoints");
    Walk(20);
    EXPECT_EQ(unit.agent->Count("retreat"), 1);
}

TEST_F(RouteTest, ALoopGoesBackAndForthAndNeverEnds) {
    MakeRoute(3);
    Run<MoveByWayPoints>("MoveByWayPoints", {{"loop", true}});
    Walk(25);
    EXPECT_EQ(tree->state(), State_RouteAndSeekTasks::Running);
    ASSERT_GE(visits.size(), 7u);
    EXPECT_EQ(std::vector<int>(visits.begin(), visits.begin() + 7), (std::vector<int>{0, 1, 2, 1, 0, 1, 2}));
}

TEST_F(RouteTest, ALoopingRouteOfOnePointStaysThereRunning) {
    MakeRoute(1);
    Run<MoveByWayPoints>("MoveByWayPoints", {{"loop", true}});
    Walk(6);
    EXPECT_EQ(tree->state(), State_RouteAndSeekTasks::Running);
    EXPECT_EQ(visits, (std::vector<int>{0}));  // its scripts ran once
}

TEST_F(RouteTest, TheWalkStopsOnASpecialPointTheAlarmAndFlagsBySwitch) {
    auto noters = MakeRoute(3);
    noters[1]->giveSpecialPoint = true;
    Run<MoveByWayPoints>("MoveByWayPoints");
    Walk(20);
    EXPECT_EQ(visits, (std::vector<int>{0, 1}));  // success in the frame of the script
    EXPECT_EQ(tree->Result(), TaskStatus::Success);

    struct Case {
        const char* name;
        bool warned;
        std::string handle;
        bool stops;
    };
    for (const Case& k : {Case{"Soldier", true, "", true}, Case{"Monk01_a", true, "", false},
                          Case{"Soldier", false, "00100", true}, Case{"Soldier", false, "11011", false}}) {
        SCOPED_TRACE(std::string(k.name) + " " + k.handle);
        unit.agent->specialAP = engine::Vector3(0);
        unit.obj->setName(k.name);
        unit.agent->WarningTriger = false;
        config.fHandleEvent = k.handle;
        Run<MoveByWayPoints>("MoveByWayPoints", {{"evtFlags", {1}}, {"loop", true}});
        engine::Engine::RunFrames(2);
        unit.agent->WarningTriger = k.warned;
        if (!k.warned) Fire(HAIEventFlag::AvoidShooting);
        engine::Engine::RunFrames(1);
        EXPECT_EQ(tree->state() == State_RouteAndSeekTasks::Completed, k.stops);
        unit.agent->Timer(HAIEventFlag::AvoidShooting)->isTriggered = false;
    }
}

TEST_F(RouteTest, APausedWalkGoesOnToTheSamePoint) {
    MakeRoute(2);
    Run<MoveByWayPoints>("MoveByWayPoints");
    engine::Engine::RunFrames(3);
    tree->DisableBehavior(true);
    auto* nav = unit.obj->GetComponent<engine::NavMeshAgent>();
    EXPECT_FALSE(nav->enabled());
    const float z = unit.obj->transform().position().z;
    engine::Engine::RunFrames(8);
    EXPECT_FLOAT_EQ(unit.obj->transform().position().z, z);
    tree->EnableBehavior();
    Walk(20);
    EXPECT_EQ(visits, (std::vector<int>{0, 1}));
}

TEST_F(RouteTest, PositionsOfTheFirstLevelAreSoughtOneByOne) {
    Level(3);
    std::vector<int> got;
    for (int run = 0; run < 4; ++run) {
        Run<SeekPointOneByOne>("SeekPointOneByOne");
        EXPECT_EQ(tree->Result(), TaskStatus::Success) << run;
        got.push_back(unit.agent->CurrentPositionIndex);
    }
    EXPECT_EQ(got, (std::vector<int>{0, 1, 2, 2}));
}

TEST_F(RouteTest, AReservedPositionIsNotSoughtNorWalkedTo) {
    auto aps = Level(1);
    auto other = MakeCharacter("Other", Wexlo::GROUP_ID::Enemy);
    ASSERT_TRUE(other.agent->OnWillOccupyBunker(aps[0]));
    Run<SeekBunker>("SeekBunker", {{"isIgnoreSeekInterval", true}});
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
    EXPECT_TRUE(tree->Load({{"variables", {{{"name", "AP"}, {"type", "GameObject"}}}},
                            {"root", {{"task", "MoveToAttackPos"}, {"fields", {{"attackPos", {{"var", "AP"}}}}}}}}));
    tree->SetVariable("AP", engine::Ref<engine::SceneObject>(aps[0]->gameObject()));
    tree->EnableBehavior();
    engine::Engine::RunFrames(1);
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
    // Without a move target the move fails at once.
    Run<MoveTo>("MoveTo");
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
}

TEST_F(RouteTest, TheNearestEscapePointIsFledToAndNoneFails) {
    ui->currentState = 0;
    engine::Log::ClearLines();
    Run<SeekRetreatPoints>("SeekRetreatPoints");
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
    EXPECT_EQ(unit.agent->Count("retreat"), 0);
    EXPECT_TRUE(engine::Log::Contains("SeekRetreatPoints on Soldier: no escape points"));

    auto* root = engine::SceneObject::Create("Escape");
    for (float x : {3.0f, -3.0f, 6.0f}) {
        auto* p = engine::SceneObject::Create("E" + std::to_string(static_cast<int>(x)), root);
        p->transform().setPosition({x, 0, 0});
    }
    spawn->retreatPoints = root;
    auto* task = Run<SeekRetreatPoints>("SeekRetreatPoints");
    EXPECT_EQ(task->targetPoint->gameObject()->name(), "E3");  // the first of two equally near
    EXPECT_EQ(ui->currentState, static_cast<int>(Wexlo::AIState::TargetFlee));
    RunUntilDone(10);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    EXPECT_EQ(unit.agent->Count("retreat"), 1);
}

TEST_F(RouteTest, BlinksTakeTheLastLevelsPositions) {
    auto aps = Level(3);
    // Both flags: the last attack point wins.
    Run<BlinkTo>("BlinkTo", {{"lastPoint", true}, {"otherAP", true}});
    EXPECT_GT(unit.obj->transform().position().x, 1000);  // hidden
    RunUntilDone(3);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    EXPECT_FLOAT_EQ(unit.obj->transform().position().x, 4);
    // Another position: of three only the first can be drawn.
    for (int run = 0; run < 4; ++run) {
        Run<BlinkTo>("BlinkTo", {{"otherAP", true}});
        RunUntilDone(3);
        EXPECT_FLOAT_EQ(unit.obj->transform().position().x, 0);
    }
    // A unit dying while hidden is not shown again.
    Run<BlinkTo>("BlinkTo", {{"lastPoint", true}});
    Kill(unit.pawn);
    engine::Engine::RunFrames(10);
    EXPECT_GT(unit.obj->transform().position().x, 1000);
}

TEST_F(RouteTest, AnotherPositionNeedsTwoCandidates) {
    Level(2);
    Run<BlinkTo>("BlinkTo", {{"otherAP", true}});
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
    EXPECT_LT(unit.obj->transform().position().x, 1000);  // never hidden
}

TEST_F(RouteTest, EachHitOnTheWayBlinksToTheNextPositionAndPastTheLastNoneStarts) {
    Level(4, 30);  // the record's hurried speed is 0: the unit stands where it appears
    Run<MoveToLastAP>("MoveToLastAP");
    std::vector<float> shownAt;
    for (int hit = 0; hit < 4; ++hit) {
        unit.agent->BeHit = true;
        engine::Engine::RunFrames(12);  // 0.2 s to vanish, 1 s hidden
        shownAt.push_back(unit.obj->transform().position().x);
    }
    EXPECT_EQ(shownAt[0], 0);
    EXPECT_EQ(shownAt[1], 2);
    EXPECT_EQ(shownAt[2], 4);
    EXPECT_LT(shownAt[3], 1000);  // a fourth hit: no point left, the unit stays in sight
    EXPECT_EQ(tree->state(), State_RouteAndSeekTasks::Running);
}

}  // namespace
