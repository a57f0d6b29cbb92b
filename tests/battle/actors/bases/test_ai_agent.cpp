// The agent base: state changes call quit then enter, the lock stops every change but the direct
// writers, standing states, the bullet-notice distance and the marks.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"

namespace {

using battletest::BattleTest;
using battletest::NotingAgent;

class AIAgentTest : public BattleTest {};

// Records the states the machine reports inside each hook.
class StateWatcher : public NotingAgent {
public:
    // StateNext is read inside the hook because it holds the coming state only during the change;
    // it is None again once SetNextState returns.
    void OnTaskQuit(AI_STATE s) override {
        Note("quit " + std::to_string(static_cast<int>(s)) + " next " +
             std::to_string(static_cast<int>(StateMech().StateNext())));
    }
    // By the time this hook runs the machine has already stored the state it left, so StatePre
    // names the old state.
    void OnTaskEnter(AI_STATE s) override {
        Note("enter " + std::to_string(static_cast<int>(s)) + " pre " +
             std::to_string(static_cast<int>(StateMech().StatePre())));
    }
};

TEST_F(AIAgentTest, AChangeQuitsTheOldStateThenEntersTheNewOne) {
    auto c = MakeCharacter<StateWatcher>("Bot", Wexlo::GROUP_ID::Enemy);
    auto& m = c.agent->StateMech();
    EXPECT_EQ(m.CurrentState(), AI_STATE::None);
    m.SetNextState(AI_STATE::Idle, false);
    // None prints as 0 and Idle as 1, so the journal reads as leaving None for Idle, then entering
    // Idle from None.
    EXPECT_EQ(c.agent->journal, (std::vector<std::string>{"quit 0 next 1", "enter 1 pre 0"}));
    EXPECT_EQ(m.StateNext(), AI_STATE::None);

    c.agent->journal.clear();
    // Asking for the current state without the force flag is ignored and runs no hook; with the
    // flag the state is quit and entered again, and becomes its own previous state.
    m.SetNextState(AI_STATE::Idle, false);
    EXPECT_TRUE(c.agent->journal.empty());
    m.SetNextState(AI_STATE::Idle, true);  // entered again
    EXPECT_EQ(c.agent->journal, (std::vector<std::string>{"quit 1 next 1", "enter 1 pre 1"}));
    EXPECT_EQ(m.StatePre(), AI_STATE::Idle);
}

TEST_F(AIAgentTest, TheLockStopsCrouchAndStandButNotTheDirectWriters) {
    auto c = MakeCharacter("Bot", Wexlo::GROUP_ID::Enemy);
    auto& m = c.agent->StateMech();
    c.agent->Stand();
    EXPECT_EQ(m.CurrentState(), AI_STATE::Std);
    EXPECT_TRUE(c.agent->IsStand());
    EXPECT_TRUE(c.agent->IsStanded());
    c.agent->Crouch();
    EXPECT_EQ(m.CurrentState(), AI_STATE::Hiding);
    EXPECT_FALSE(c.agent->IsStand());

    // With the lock set, even a forced SetNextState is dropped. StartGrab writes the state past
    // the lock, and since it skips the change routine, neither quit nor enter is noted.
    m.LockState = true;
    c.agent->journal.clear();
    c.agent->Stand();
    m.SetNextState(AI_STATE::Firing, true);
    EXPECT_EQ(m.CurrentState(), AI_STATE::Hiding);
    c.agent->StartGrab(nullptr, nullptr);
    EXPECT_EQ(m.CurrentState(), AI_STATE::StartGrab);
    EXPECT_TRUE(c.agent->journal.empty());  // no hooks
}

TEST_F(AIAgentTest, StandingStatesBulletNoticeAndMarks) {
    auto c = MakeCharacter("Bot", Wexlo::GROUP_ID::Enemy, [](engine::SceneObject* o) {
        engine::SceneObject::Create("hat", o);
        engine::SceneObject::Create("pack", o);
    });
    struct Case {
        AI_STATE state;
        bool stand, standed;
    };
    // IsStand covers Firing as well as Std, while IsStanded holds for Std alone; Aim counts as
    // neither.
    for (const Case& k : {Case{AI_STATE::Firing, true, false}, Case{AI_STATE::Std, true, true},
                          Case{AI_STATE::Aim, false, false}, Case{AI_STATE::Hiding, false, false}}) {
        c.agent->StateMech().SetNextState(k.state, false);
        EXPECT_EQ(c.agent->IsStand(), k.stand) << static_cast<int>(k.state);
        EXPECT_EQ(c.agent->IsStanded(), k.standed) << static_cast<int>(k.state);
    }

    c.obj->transform().setPosition({0, 0, 0});
    // The limit is inclusive: a bullet exactly 6 units away is noticed and one at 6.01 is not.
    // Without an owner the answer is false even at distance 0.
    EXPECT_TRUE(c.agent->IsFoundBullet(c.pawn, {6, 0, 0}));
    EXPECT_FALSE(c.agent->IsFoundBullet(c.pawn, {6.01f, 0, 0}));
    EXPECT_FALSE(c.agent->IsFoundBullet(nullptr, {0, 0, 0}));

    auto* hat = c.obj->transform().Find("hat")->gameObject();
    auto* pack = c.obj->transform().Find("pack")->gameObject();
    c.agent->InitMark({"pack"});  // no marks: nothing
    EXPECT_TRUE(hat->activeSelf());
    // InitMark works on the objects in mObjMarks: those whose name is in the given list stay
    // active and the others are switched off.
    c.agent->mObjMarks = {hat, pack};
    c.agent->InitMark({"pack"});
    EXPECT_FALSE(hat->activeSelf());
    EXPECT_TRUE(pack->activeSelf());
}

TEST_F(AIAgentTest, TheBaseDiesOnAHitOnlyWhenItsOwnerIsDead) {
    auto c = MakeCharacter("Bot", Wexlo::GROUP_ID::Enemy);
    c.pawn->InitWithData(Record(10));
    // The qualified call runs the base class's OnHit even though the object is a derived agent
    // whose override would otherwise be chosen.
    c.agent->Wexlo::AIAgent::OnHit(nullptr, 5, {}, {}, Wexlo::BodyType::Chest, nullptr, false,
                                   StrikeType::None, 0, false);
    EXPECT_EQ(c.agent->Count("die"), 0);
    // Health is taken from the pawn directly, 10 down to 0, so the second, identical hit finds a
    // dead owner and leads to a single die call.
    c.pawn->HPChange(-10);
    c.agent->Wexlo::AIAgent::OnHit(nullptr, 5, {}, {}, Wexlo::BodyType::Chest, nullptr, false,
                                   StrikeType::None, 0, false);
    EXPECT_EQ(c.agent->Count("die"), 1);
}

}  // namespace
