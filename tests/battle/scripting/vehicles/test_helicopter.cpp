// Helicopters: the rope drop's timing, targets by priority within 100, the route tween's scripts,
// the restart on resume without replaying passed points, and the crash on a building.
#include "VehicleFixture.h"

#include "battle/scripting/vehicles/Helicopter.h"
#include "battle/scripting/vehicles/HelicopterController.h"
#include "battle/scripting/vehicles/HelicopterMoveAgent.h"
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "battle/scripting/waypoints/WayPointTrigger_Attack_UAV.h"
#include "battle/interface/UIAgent.h"
#include "engine/core/Log.h"

namespace {

using vehicletest::VehicleTest;

using Heli = vehicletest::Built<Helicopter, HelicopterController, HelicopterMoveAgent>;

// Counts its runs; pauses the helicopter for a second when told to.
class CountTrigger : public WayPointTrigger {
public:
    // Counts the run before anything else, so a point that pauses the helicopter is counted too.
    // The mover is stored after the Invoke, which is early enough because Go runs a second later.
    bool OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) override {
        ++runs;
        if (stay) {
            sender->GetComponent<HelicopterMoveAgent>()->Pause();
            Invoke("Go", 1);
            mover = sender->GetComponent<HelicopterMoveAgent>();
        }
        return true;
    }
    void Awake() override {
        // Invoke finds its method by name, so Go has to be registered before the first trigger run
        // asks for it.
        RegisterMethod("Go", [this] { mover->Resume(); });
    }
    int runs = 0;
    // Set on one point of the restart test, the others let the helicopter pass.
    bool stay = false;
    engine::Ref<HelicopterMoveAgent> mover;
};

// The helicopters fly by a tween that spreads the whole route over moveDuration, so the tests work
// out arrival times from the route's length and that duration.
class HelicopterTest : public VehicleTest {
protected:
    // Seats are numbered through both sides: MakeHeli(2, 2) puts Seat0 and Seat1 on the left,
    // Seat2 and Seat3 on the right.
    Heli MakeHeli(int left, int right) {
        auto h = Make<Helicopter, HelicopterController, HelicopterMoveAgent>("Heli", [&](engine::SceneObject* o) {
            for (int i = 0; i < left + right; ++i) {
                auto* seat = engine::SceneObject::Create("Seat" + std::to_string(i), o);
                // The rope starts hidden, so finding it active later proves that the drop showed
                // it.
                engine::SceneObject::Create("rope", seat)->SetActive(false);
            }
        });
        for (int i = 0; i < left + right; ++i)
            (i < left ? h.agent->LeftSeats : h.agent->RightSeats)
                .push_back({h.obj->transform().Find("Seat" + std::to_string(i))->gameObject(), nullptr});
        Init(h, 92);
        return h;
    }
};

TEST_F(HelicopterTest, RidersSlideDownAtHalfASecondThenEveryThreeTenths) {
    // Half the fixture's step, to time the riders more closely.
    engine::Time::setFrameStep(0.05f);
    auto h = MakeHeli(2, 2);
    std::vector<battletest::Character<>> riders;
    for (int i = 0; i < 4; ++i) {
        riders.push_back(MakeCharacter("R" + std::to_string(i), Wexlo::GROUP_ID::Enemy));
        // LoadPassenger reads the side from SeatSide, so it has to be set before each rider
        // boards.
        h.agent->SeatSide = i < 2 ? SeatType::LEFT : SeatType::RIGHT;
        h.agent->LoadPassenger(riders.back().pawn);
        EXPECT_FALSE(riders.back().obj->activeSelf());  // hidden aboard
    }
    const float start = engine::Time::time();
    h.agent->PopupPassengers();
    // -1 marks a rider not seen yet, so only the first frame in which each one is visible is
    // noted.
    std::vector<float> shown(4, -1);
    // 40 frames of 0.05 s cover 2 s, past the last rider's 1.4 s and its allowance of 0.2 s.
    for (int f = 0; f < 40; ++f) {
        engine::Engine::Frame();
        for (int i = 0; i < 4; ++i)
            if (shown[i] < 0 && riders[i].obj->activeSelf()) shown[i] = engine::Time::time() - start;
    }
    // Riders 0 and 1 sit on the left and 2 and 3 on the right, so these times also fix the order:
    // the left side empties first.
    const float expected[] = {0.5f, 0.8f, 1.1f, 1.4f};
    // Each wait ends on a frame, so each may come up to a frame late.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shown[i], expected[i], (i + 1) * 0.0501f) << i;
    EXPECT_TRUE(h.obj->transform().Find("Seat0/rope")->gameObject()->activeSelf());
    for (auto* side : {&h.agent->LeftSeats, &h.agent->RightSeats})
        for (auto& s : *side) EXPECT_FALSE(s.passenger);
}

TEST_F(HelicopterTest, TargetsByPriorityOnlyWithinAHundred) {
    auto h = MakeHeli(0, 0);
    auto ally = MakeCharacter("Ally", Wexlo::GROUP_ID::FriendlyForces);
    ally.pawn->Type(SPawnType::FriendlyForces);
    ally.pawn->InitWithData(Record(100));
    // The ally is never spawned here, so it is put in the alive list by hand.
    Pawn::AlivedPawns().emplace_back(ally.pawn);
    ally.obj->transform().setPosition({0, 0, 120});
    h.agent->SetTarget(2);
    EXPECT_EQ(h.agent->Target(), nullptr);
    // Only the distance changes between the two calls: at 120 the ally is out of reach, at 60 it
    // is chosen.
    ally.obj->transform().setPosition({0, 0, 60});
    h.agent->SetTarget(2);
    EXPECT_EQ(h.agent->Target(), ally.pawn);
    // A priority that matches nobody here clears the target already held instead of keeping it.
    h.agent->SetTarget(7);
    EXPECT_EQ(h.agent->Target(), nullptr);
}

// The points lie at x = 10, 20 and 30. The middle one pauses the helicopter at about 2 s, and the
// resume a second later replays the route from its start, so points 0 and 1 are passed twice but
// may run their scripts only once.
TEST_F(HelicopterTest, TheRouteRunsEachPointsScriptsOnceAcrossARestart) {
    auto h = MakeHeli(0, 0);
    Route* r = MakeRoute(3, 10);
    std::vector<CountTrigger*> t;
    for (int i = 0; i < 3; ++i) t.push_back(Point(r, i)->AddComponent<CountTrigger>());
    t[1]->stay = true;
    h.mover->moveDuration = 3;  // 10 units a second
    h.mover->MovePath(r);
    h.mover->StartMove();
    Run(2.05f);
    EXPECT_EQ(t[0]->runs, 1);
    EXPECT_EQ(t[1]->runs, 1);
    EXPECT_TRUE(h.mover->IsPaused());
    Run(1);  // resumed: the route plays again from its first position
    // The pause was at about x = 20, so a position below 10 shows that the route began again.
    EXPECT_LT(h.obj->transform().position().x, 10);
    // Longer than the full 3 s of the replay, so the helicopter passes all the points and comes to
    // rest on the last.
    Run(4);
    EXPECT_EQ(t[0]->runs, 1);
    EXPECT_EQ(t[1]->runs, 1);
    EXPECT_EQ(t[2]->runs, 1);
    EXPECT_NEAR(h.obj->transform().position().x, 30, 1e-3f);
}

// Both routes have their points at the same places and indexes, so a record of passed points that
// outlived its route would silence the second one.
TEST_F(HelicopterTest, ANewRouteRunsTheScriptsOfPointsTheOldOneRan) {
    auto h = MakeHeli(0, 0);
    h.mover->moveDuration = 3;
    std::vector<CountTrigger*> counts;
    for (Route* r : {MakeRoute(3, 10), MakeRoute(3, 10)}) {
        for (int i = 0; i < 3; ++i) counts.push_back(Point(r, i)->AddComponent<CountTrigger>());
        h.mover->MovePath(r);
        h.mover->StartMove();
        // A route takes 3 s, so the first has ended before the second is set.
        Run(4);
    }
    // Entries 0 to 2 belong to the first route and 3 to 5 to the second. One run each also shows
    // that the first route's points are not run again.
    for (size_t i = 0; i < counts.size(); ++i) EXPECT_EQ(counts[i]->runs, 1) << i;
}

TEST_F(HelicopterTest, ShotDownItFallsUntilABuildingThenCrashes) {
    auto h = MakeHeli(0, 0);
    auto* blast = engine::SceneObject::Create("Blast", h.obj);
    // Hidden until the crash, so its active state tells whether the crash has come.
    blast->SetActive(false);
    h.pawn->BombEffect = blast;
    auto* bombPoint = engine::SceneObject::Create("bomb_point", h.obj);
    // Two units below the helicopter's origin, so the copy bursting here is apart from the shown
    // object.
    bombPoint->transform().setLocalPosition({0, -2, 0});
    h.pawn->bombPoint = bombPoint;
    h.pawn->OnHit(nullptr, 500, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    // Both states are checked before any frame runs: the hit itself starts the drop and stops the
    // mover.
    EXPECT_TRUE(h.pawn->IsDroping());
    EXPECT_TRUE(h.mover->IsDead());
    Run(2.5f);  // no collider: the crash comes 2 s after death, wherever it is
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_EQ(blast->transform().parent(), &h.obj->transform());  // the shown object stays in place
    ASSERT_EQ(bombPoint->transform().childCount(), 1);  // and a copy bursts at the bomb point
    EXPECT_EQ(bombPoint->transform().GetChild(0)->localPosition(), engine::Vector3(0));
    EXPECT_FALSE(h.pawn->IsDroping());
    Run(1);
    EXPECT_EQ(bombPoint->transform().childCount(), 0);  // for a second
}

}  // namespace

namespace {

// Notes the helicopter's fire orders.
class NotingHelicopter : public Helicopter {
public:
    // Only counts the order. Helicopter's own StartFire is not called, so no weapon is needed.
    void StartFire() override { ++starts; }
    int starts = 0;
};

TEST_F(HelicopterTest, TheAttackPhaseSeeksASpotAtOnceAndFiresEverySecond) {
    auto player = MakeCharacter("Player", Wexlo::GROUP_ID::LocalPlayer);
    Wexlo::ActorManager::Instance().RegisterActor(player.pawn, Wexlo::GROUP_ID::LocalPlayer);
    auto h = Make<NotingHelicopter, HelicopterController, HelicopterMoveAgent>("UAV");
    Init(h, 92);
    Route* attack = MakeRoute(1, 20);
    // The spot to attack from is given to the mover beforehand; the trigger below only starts the
    // attack phase.
    h.mover->AttackPath(attack);
    auto* trigger = engine::SceneObject::Create("Attack")->AddComponent<WayPointTrigger_Attack_UAV>();
    Run(5);  // into the battle: the last seek time starts at 0
    trigger->OnTrigger(nullptr, h.obj);
    // One frame of 0.1 s. The runs below add up from here: 0.9 s with no shot, 1.2 s with one, 3.2
    // s with three.
    engine::Engine::Frame();
    EXPECT_TRUE(trigger->isMovingToAttackPoint);
    Run(0.8f);
    EXPECT_EQ(h.agent->starts, 0);
    Run(0.3f);
    EXPECT_EQ(h.agent->starts, 1);
    Run(2);
    EXPECT_EQ(h.agent->starts, 3);
    EXPECT_NEAR(h.obj->transform().position().x, 20, 1e-3f);  // at the spot after its 3 s
    EXPECT_FALSE(trigger->isMovingToAttackPoint);
}

}  // namespace
