// Way-point triggers: every trigger of a point runs in component order with the point and the
// mover, a notice reaches the unit's agent, a stay idles on game time and ends early when the unit
// is warned, a commander's order reaches the nearest executioner, and a transmit moves the stage on
// at once or after its delay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "battle/scripting/waypoints/WayPointTrigger.h"
#include "battle/scripting/waypoints/WayPointTriggerExecut.h"
#include "battle/scripting/waypoints/WayPointTrigger_Notify.h"
#include "battle/scripting/waypoints/WayPointTrigger_PlayAnim.h"
#include "battle/scripting/waypoints/WayPointTrigger_StayAwhile.h"
#include "battle/scripting/waypoints/WayPointTrigger_Transmit.h"
#include "battle/stage/TaskLevel.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {

using battletest::BattleTest;

// The order in which the triggers ran.
std::vector<std::string> order_WayPointTriggers;

// A unit's brain that notes the notices it gets.
class Listener_WayPointTriggers : public battletest::NotingAgent {
public:
    // Notes the type and the first option as whole numbers: type 1 with 15.0f becomes "notice 1
    // 15". The option has to be there and be a float, or the access throws.
    void OnWayPointTrigger(WayPointTriggerType type, WayPoint* wayPoint, const Options& options) override {
        Note("notice " + std::to_string(static_cast<int>(type)) + " " +
             std::to_string(static_cast<int>(std::any_cast<float>(options.at(0)))));
        // Goes into the list that the markers write to, so a notice can be placed between them.
        order_WayPointTriggers.push_back("notice");
        noticedAt = wayPoint;
    }
    WayPoint* noticedAt = nullptr;
};

class Marker_WayPointTriggers : public WayPointTrigger {
public:
    // Writes down what it was handed, for example "first at point by Walker", or "nowhere" for a
    // null way point and "?" for a null sender. It returns false, and the triggers after it are
    // still expected to run.
    bool OnTrigger(WayPoint* wayPoint, engine::SceneObject* sender) override {
        order_WayPointTriggers.push_back(mark + (wayPoint ? " at point" : " nowhere") + " by " +
                                         (sender ? sender->name() : "?"));
        return false;
    }
    std::string mark;
};

class WayPointTriggerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The list lives outside the fixture, so entries of an earlier test would otherwise still
        // be in it.
        order_WayPointTriggers.clear();
        unit = MakeCharacter<Listener_WayPointTriggers>("Walker", Wexlo::GROUP_ID::Enemy,
                                                        [](engine::SceneObject* o) {
                                                            o->AddComponent<engine::NavMeshAgent>();
                                                            // This speed of 2 is what the unit walks at until a
                                                            // trigger sets another; the commander test expects
                                                            // it back.
                                                            o->AddComponent<BotMoveAgent>()->SetMoveSpeed(2);
                                                        });
        unit.pawn->InitWithData(Record(100));
    }
    float Speed() const { return unit.obj->GetComponent<BotMoveAgent>()->CurrentMoveSpeed(); }
    // Game time from now until the unit's agent enters the state (at most `seconds`); -1 if never.
    float Until(AI_STATE state, float seconds) {
        // Looks for the agent's own note of the entry, so a state entered before the call gives 0
        // at once. The loop counts game time and therefore needs a time scale above zero: with a
        // stopped clock it would end only if the state were entered.
        const std::string entry = "enter " + std::to_string(static_cast<int>(state));
        const float from = engine::Time::time();
        while (engine::Time::time() - from < seconds) {
            if (unit.agent->Count(entry) > 0) return engine::Time::time() - from;
            engine::Engine::Frame();
        }
        // Looks once more, because the state may have been entered in the very last frame.
        return unit.agent->Count(entry) > 0 ? engine::Time::time() - from : -1;
    }
    template <class T>
    static T* Add(engine::SceneObject* point) {
        return point->AddComponent<T>();
    }

    battletest::Character<Listener_WayPointTriggers> unit;
};

TEST_F(WayPointTriggerTest, EveryTriggerOfThePointRunsInOrderWithThePointAndTheMover) {
    auto* point = engine::SceneObject::Create("Point");
    // The components are added in the order in which they should run: marker, notice, stay,
    // marker. The stay writes nothing to the list, so three entries are expected from four
    // triggers.
    auto* wayPoint = Add<WayPoint>(point);
    Add<Marker_WayPointTriggers>(point)->mark = "first";
    auto* notify = Add<WayPointTrigger_Notify>(point);
    notify->type = WayPointTriggerType::MovePathEnd;
    auto* stay = Add<WayPointTrigger_StayAwhile>(point);
    stay->UseRandomIdle = false;
    Add<Marker_WayPointTriggers>(point)->mark = "last";
    WayPointTrigger::Dispatch(point, unit.obj);
    EXPECT_EQ(order_WayPointTriggers,
              (std::vector<std::string>{"first at point by Walker", "notice", "last at point by Walker"}));
    // 1 is the number of MovePathEnd, and 15 is what the notice passes along when only its type is
    // set.
    EXPECT_EQ(unit.agent->Count("notice 1 15"), 1);
    EXPECT_EQ(unit.agent->noticedAt, wayPoint);
    EXPECT_EQ(Speed(), 0);  // the stay paused the walk; the later trigger still ran

    // A bare point hands no way point; a mover without a brain gets no notice.
    order_WayPointTriggers.clear();
    // This object has no WayPoint and the crate has no agent. The marker must still run, with a
    // null point, and the notice must pass over the crate without an entry.
    auto* bare = engine::SceneObject::Create("Bare");
    Add<Marker_WayPointTriggers>(bare)->mark = "bare";
    Add<WayPointTrigger_Notify>(bare);
    WayPointTrigger::Dispatch(bare, engine::SceneObject::Create("Crate"));
    EXPECT_EQ(order_WayPointTriggers, (std::vector<std::string>{"bare nowhere by Crate"}));
}

TEST_F(WayPointTriggerTest, AStayIdlesOnGameTimeThenWalksOn) {
    auto* point = engine::SceneObject::Create("Point");
    auto* stay = Add<WayPointTrigger_StayAwhile>(point);
    stay->StayTime = 2;
    stay->NewSpeed = 3;
    WayPointTrigger::Dispatch(point, unit.obj);
    EXPECT_EQ(Speed(), 0);
    // A paused game holds the stay.
    engine::Time::setTimeScale(0);
    // These frames run with the clock stopped; were the stay counted in frames or real time, it
    // would move on here.
    for (int i = 0; i < 24; ++i) engine::Engine::Frame();
    engine::Time::setTimeScale(1);
    EXPECT_EQ(unit.agent->Count("enter 71"), 0);
    const float idle = Until(AI_STATE::RandomIdle, 3);
    // The idle may begin after one second or two, so both are accepted. The exact comparison needs
    // frame steps that add up to whole seconds without rounding.
    EXPECT_TRUE(idle == 1 || idle == 2) << idle;
    EXPECT_EQ(Speed(), 0);
    // Until counts from its own call, so this is the StayTime of 2 measured from the start of the
    // idle. An idle begun at 1 s leads to the walk at 3 s, one begun at 2 s to the walk at 4 s.
    EXPECT_FLOAT_EQ(Until(AI_STATE::RandomWalk, 3), 2);
    // The walk goes on at NewSpeed, not at the 2 from SetUp.
    EXPECT_EQ(Speed(), 3);
}

TEST_F(WayPointTriggerTest, AWarnedUnitIsNotWalkedOnByTheStay) {
    auto* point = engine::SceneObject::Create("Point");
    Add<WayPointTrigger_StayAwhile>(point)->StayTime = 2;
    WayPointTrigger::Dispatch(point, unit.obj);
    // Set after the dispatch, so the stay is already under way and has to notice the warning while
    // it waits.
    unit.agent->WarningTriger = true;
    // An undisturbed stay of this length walks on after 4 s at the latest, so 6 s without a walk
    // is long enough to tell.
    EXPECT_EQ(Until(AI_STATE::RandomWalk, 6), -1);
    EXPECT_EQ(unit.agent->Count("enter 71"), 0);
    EXPECT_EQ(Speed(), 0);
}

TEST_F(WayPointTriggerTest, WithoutRandomIdleTheUnitStaysAtThePoint) {
    auto* point = engine::SceneObject::Create("Point");
    auto* stay = Add<WayPointTrigger_StayAwhile>(point);
    stay->UseRandomIdle = false;
    stay->StayTime = 1;
    WayPointTrigger::Dispatch(point, unit.obj);
    // StayTime is only 1 here, yet the unit doesn't walk on: without the random idle the pause has
    // no end of its own.
    EXPECT_EQ(Until(AI_STATE::RandomWalk, 6), -1);
    EXPECT_EQ(unit.agent->Count("enter 71"), 0);
    EXPECT_EQ(Speed(), 0);
}

TEST_F(WayPointTriggerTest, ACommanderOrdersTheNearestExecutionerAndWalksOnThreeSecondsLater) {
    auto far = MakeCharacter("Far", Wexlo::GROUP_ID::Enemy);
    auto close = MakeCharacter("Close", Wexlo::GROUP_ID::Enemy);
    far.pawn->Type(SPawnType::Executioner);
    close.pawn->Type(SPawnType::Executioner);
    far.obj->transform().setPosition({0, 0, 150});  // beyond the 100 m search
    close.obj->transform().setPosition({0, 0, 5});
    // Both are put on the alive list by hand, the far one first, so taking the first executioner
    // found would give the wrong one.
    Pawn::AlivedPawns().push_back(far.pawn);
    Pawn::AlivedPawns().push_back(close.pawn);
    std::vector<Pawn*> ordered;
    // Writes down the pawn each order names, or null for an order without options. The cast needs
    // exactly a Pawn* in the first option; another pointer type would throw.
    EventDispatcher::OnEvent onExecut{[&](bool, const MaybeOptions& o) {
        ordered.push_back(o && !o->empty() ? std::any_cast<Pawn*>((*o)[0]) : nullptr);
        return MaybeOptions{};
    }};
    EventDispatcher::RegEvent("StartExecut", onExecut);
    auto* point = engine::SceneObject::Create("Point");
    Add<WayPointTriggerExecut>(point);
    WayPointTrigger::Dispatch(point, unit.obj);
    // The handler refers to the local `ordered`, so it must be gone before the test returns.
    // Taking it off right here also shows that the order is sent within Dispatch.
    EventDispatcher::UnRegEvent("StartExecut", onExecut);
    EXPECT_EQ(ordered, (std::vector<Pawn*>{close.pawn}));
    EXPECT_EQ(unit.agent->Count("enter 67"), 1);
    EXPECT_EQ(Speed(), 0);
    // The commander stands still from the order on and walks again 3 s later, at its old speed of
    // 2.
    EXPECT_FLOAT_EQ(Until(AI_STATE::Walk, 5), 3);
    EXPECT_EQ(Speed(), 2);
}

TEST_F(WayPointTriggerTest, APlayAnimLoadsTheChaseLoadingSceneAfterItsDelay) {
    // The scene has to be known by this name before the trigger asks for it; an empty object list
    // is enough.
    engine::SceneManager::Register("LoadingChase", {{"objects", nlohmann::json::array()}});
    auto* point = engine::SceneObject::Create("Point");
    Add<WayPointTrigger_PlayAnim>(point)->loadingSceneDelay = 0.5f;
    WayPointTrigger::Dispatch(point, unit.obj);
    engine::Engine::Frame();
    EXPECT_NE(engine::SceneManager::ActiveSceneName(), "LoadingChase");
    // One frame falls short of the 0.5 s delay and five in all get past it, so these counts depend
    // on the frame step.
    for (int i = 0; i < 4; ++i) engine::Engine::Frame();
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "LoadingChase");
}

TEST_F(WayPointTriggerTest, ATransmitMovesTheStageOnAtOnceOrAfterItsDelay) {
    auto* level = engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>();
    // Stops the test if another level is the current one, since everything below is read from this
    // one.
    ASSERT_EQ(TaskLevel::Instance(), level);
    auto* point = engine::SceneObject::Create("Point");
    auto* transmit = Add<WayPointTrigger_Transmit>(point);
    WayPointTrigger::Dispatch(point, unit.obj);
    // With no delay set, the stage change is already waiting on the level when Dispatch returns,
    // without a frame in between.
    EXPECT_TRUE(level->IsInvoking("ProceedToNextStage_Transmit"));

    // Clears the call left by the first dispatch; otherwise the check for "not yet" below would
    // find that one.
    level->CancelInvoke();
    transmit->delayTime = 0.5f;
    WayPointTrigger::Dispatch(point, unit.obj);
    EXPECT_FALSE(level->IsInvoking("ProceedToNextStage_Transmit"));
    // Four frames have to cover the 0.5 s delay, and the call must still be pending when it is
    // looked for.
    for (int i = 0; i < 4; ++i) engine::Engine::Frame();
    EXPECT_TRUE(level->IsInvoking("ProceedToNextStage_Transmit"));
}

}  // namespace
