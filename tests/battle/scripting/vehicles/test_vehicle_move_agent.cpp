// The route mover: each point's scripts once per arrival, one escape report, a pause that keeps the
// index and drives on after the resume, the train's frozen animations, and no route.
#include "VehicleFixture.h"

#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "battle/stage/TaskEventData.h"
#include "battle/stage/TaskManager.h"
#include "engine/animation/Animator.h"

namespace {

using vehicletest::VehicleTest;

// Notes the order of the points it is reached at, and pauses the mover when told to.
class NoteTrigger : public WayPointTrigger {
public:
    bool OnTrigger(WayPoint* /*wayPoint*/, engine::SceneObject* sender) override {
        order().push_back(gameObject()->name());
        auto* m = sender->GetComponent<VehicleMoveAgent>();
        if (pause && m) m->Pause();
        if (Route* next = switchTo.get(); next && m) {
            m->MovePath(next);
            m->StartMove();
        }
        return true;
    }
    static std::vector<std::string>& order() {
        static std::vector<std::string> o;
        return o;
    }
    bool pause = false;
    engine::Ref<Route> switchTo;  // sends the vehicle on this route, as a switch-route point does
};

class VehicleMoveAgentTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        NoteTrigger::order().clear();
        TaskManager::Instance().onTargetEscape += engine::Handler::Of(this, &VehicleMoveAgentTest::OnEscape);
    }
    void TearDown() override {
        TaskManager::Instance().onTargetEscape -= engine::Handler::Of(this, &VehicleMoveAgentTest::OnEscape);
        VehicleTest::TearDown();
    }
    void OnEscape(TaskEventData* e) { escaped.push_back(e->victim); }
    Route* NotedRoute(int points) {
        Route* r = MakeRoute(points);
        for (int i = 0; i < points; ++i) Point(r, i)->AddComponent<NoteTrigger>();
        return r;
    }
    std::vector<engine::Object*> escaped;
};

TEST_F(VehicleMoveAgentTest, DrivesThreePointsInOrderThenEscapesOnce) {
    auto v = Make("Truck");
    Init(v, 92);
    v.mover->MovePath(NotedRoute(3));
    v.mover->StartMove();
    engine::Ref<engine::SceneObject> obj(v.obj);
    Run(3.5f);  // 12 units at 4 a second
    EXPECT_EQ(NoteTrigger::order(), (std::vector<std::string>{"P0", "P1", "P2"}));
    EXPECT_EQ(escaped, (std::vector<engine::Object*>{v.pawn}));
    Run(0.5f);
    EXPECT_EQ(escaped.size(), 1u);  // reported once though the vehicle stays a second
    Run(1);
    EXPECT_FALSE(obj);
}

TEST_F(VehicleMoveAgentTest, APauseKeepsTheIndexAndTheResumeDrivesOn) {
    auto v = Make("Truck");
    Init(v, 92);
    Route* r = NotedRoute(3);
    Point(r, 1)->GetComponent<NoteTrigger>()->pause = true;
    v.mover->MovePath(r);
    v.mover->StartMove();
    Run(3);
    EXPECT_TRUE(v.mover->IsPaused());
    EXPECT_EQ(v.mover->CurrentMoveIndex(), 1);
    EXPECT_NEAR(v.obj->transform().position().x, 8, 0.5f);
    v.mover->Resume();
    Run(2);
    // P1's script ran once: the resumed vehicle went on to P2 and beyond.
    EXPECT_EQ(NoteTrigger::order(), (std::vector<std::string>{"P0", "P1", "P2"}));
    EXPECT_EQ(escaped.size(), 1u);
}

TEST_F(VehicleMoveAgentTest, ANewRouteRunsTheScriptsOfItsPointAtTheKeptIndex) {
    auto v = Make("Truck");
    Init(v, 92);
    Route* first = NotedRoute(3);
    Route* second = NotedRoute(3);
    for (int i = 0; i < 3; ++i) {
        Point(second, i)->setName("Q" + std::to_string(i));
        Point(second, i)->transform().setPosition({8, 0, 4.0f * (i + 1)});
    }
    Point(first, 1)->GetComponent<NoteTrigger>()->switchTo = second;
    v.mover->MovePath(first);
    v.mover->StartMove();
    Run(6);
    // Entered at index 1, the new route's point 1 runs its scripts though the old point 1 did.
    EXPECT_EQ(NoteTrigger::order(), (std::vector<std::string>{"P0", "P1", "Q1", "Q2"}));
    EXPECT_EQ(escaped.size(), 1u);
}

TEST_F(VehicleMoveAgentTest, TheTrainFreezesItsAnimationsAtTheEnd) {
    auto v = Make("Train", [](engine::SceneObject* o) {
        engine::SceneObject::Create("Wagon", o)->AddComponent<engine::Animator>();
    });
    Init(v, 92);
    v.mover->MovePath(MakeRoute(1));
    v.mover->StartMove();
    Run(1.5f);
    EXPECT_EQ(v.obj->GetComponentInChildren<engine::Animator>()->speed(), 0);
}

TEST_F(VehicleMoveAgentTest, WithoutARouteTheVehicleStands) {
    auto v = Make("Truck");
    Init(v, 92);
    v.mover->StartMove();
    Run(2);
    EXPECT_EQ(v.obj->transform().position(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(escaped.empty());
}

}  // namespace
