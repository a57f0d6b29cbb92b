// Civilians: props by type, their own hits (hurt display, executions, head shots, cars), the
// umbrella routine, the falling prop and the escape.
#include "battle/actors/units/UnitKindsFixture.h"

#include "battle/actors/units/CivilianAgent.h"
#include "battle/actors/units/Umbrella.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/stage/TaskManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Civilian() returns a civilian already born with its prop in hand, and the two counters record
// what TaskManager reports about it. The row is filled from the arguments before the unit is
// built, so the type chosen there decides the prop.
class CivilianTest : public unitkinds::UnitKindsTest {
protected:
    void SetUp() override {
        UnitKindsTest::SetUp();
        engine::Templates::Register("PVE/Prop/Phone", {{"name", "Phone"}});
        // The umbrella needs its own Animator, because the prop plays "Open" itself. Neither
        // template has a Rigidbody, so one found on a prop later was added when it came loose.
        engine::Templates::Register("PVE/Prop/Umbrella1",
                                    {{"name", "Umbrella1"}, {"components", {{{"type", "Umbrella"}}, {{"type", "Animator"}}}}});
        auto& tm = TaskManager::Instance();
        // The handlers capture the fixture and add to its counters, so a test reads the number of
        // events instead of looking into the manager.
        tm.onExecute += Slot([this](TaskEventData*) { ++executes; });
        tm.onTargetEscape += Slot([this](TaskEventData*) { ++escapes; });
    }
    using Slot = engine::Event<TaskEventData*>::Slot;

    battletest::Character<CivilianAgent> Civilian(int type, SPawnType kind = SPawnType::People) {
        config.fCivilianType = type;
        config.fUmbrellaColor = 1;
        config.fOpenUmbrellaDelay = 2;
        auto c = Unit<CivilianAgent>("Civilian_01", kind);
        // The hands must exist before OnBorn(), since the prop is hung on one of them: the
        // umbrella on `_hand`, the phone on `_leftHand`.
        c.pawn->_hand = engine::SceneObject::Create("Hand", c.obj);
        c.pawn->_leftHand = engine::SceneObject::Create("LeftHand", c.obj);
        auto data = Record(100);
        // Hits are scaled by these: 60 on the head counts as 120 and kills a civilian of 100
        // points, while 30 on the chest stays 30.
        data->heatBeHit = 2;
        data->chestBeHit = 1;
        c.pawn->InitWithData(data);
        c.agent->OnBorn();
        return c;
    }

    int executes = 0, escapes = 0;
};

TEST_F(CivilianTest, AHeadShotShowsHeadAndScoresByItsDamage) {
    struct Case {
        float damage;
        bool withPart;
        // An execution needs both a heavy hit and the struck part's object. 600 with the part
        // counts, 60 with it kills but does not count, and 600 without it does not count either.
        int executes;
    } cases[] = {{600, true, 1}, {60, true, 0}, {600, false, 0}};
    for (const Case& k : cases) {
        // The counter belongs to the fixture and would otherwise carry over from one case to the
        // next.
        executes = 0;
        auto c = Civilian(0);
        engine::SceneObject* head = k.withPart ? engine::SceneObject::Create("Head", c.obj) : nullptr;
        c.agent->OnHit(nullptr, k.damage, {}, {}, Wexlo::BodyType::Head, head, false, StrikeType::None, 0, false);
        EXPECT_FALSE(c.pawn->IsAlived());
        EXPECT_TRUE(c.agent->IsHeadshot());
        EXPECT_EQ(executes, k.executes) << k.damage;
    }
    // A head hit that does not kill plays the head's hurt.
    auto c = Civilian(0);
    // 10 on the head becomes 20 and leaves 80 points, so the civilian lives and shows the hurt
    // state of that part.
    c.agent->OnHit(nullptr, 10, {}, {}, Wexlo::BodyType::Head, nullptr, false, StrikeType::None, 0, false);
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::HeadBeHit);
}

TEST_F(CivilianTest, ThePlayerDealsNoDamageToACarButABotDoes) {
    auto player = MakeCharacter<battletest::NotingPlayer>("Player", Wexlo::GROUP_ID::LocalPlayer);
    player.pawn->InitWithData(Record(100));
    // The player is also registered as the local player, which the bot below is not.
    Wexlo::ActorManager::Instance().RegisterActor(player.pawn, Wexlo::GROUP_ID::LocalPlayer);
    auto bot = MakeCharacter<BotAgent>("Bot", Wexlo::GROUP_ID::Enemy);
    auto car = Civilian(0, SPawnType::Car);
    car.agent->OnHit(player.pawn, 30, {}, {}, Wexlo::BodyType::Chest, nullptr, false, StrikeType::None, 0, false);
    EXPECT_FLOAT_EQ(car.pawn->HitPoint().Value(), 100);
    // The same hit from a bot costs the full 30 and leaves 70, so the car is not simply immune to
    // damage.
    car.agent->OnHit(bot.pawn, 30, {}, {}, Wexlo::BodyType::Chest, nullptr, false, StrikeType::None, 0, false);
    EXPECT_FLOAT_EQ(car.pawn->HitPoint().Value(), 70);
}

TEST_F(CivilianTest, AnIdleCivilianOpensItsUmbrellaAndStandsUnderIt) {
    auto c = Civilian(8);
    ASSERT_TRUE(c.agent->Prop);
    EXPECT_EQ(c.agent->Prop->transform().parent(), &c.pawn->_hand->transform());
    // The delay in the row is 2 s, counted from the birth inside Civilian(). The extra eighth of a
    // second lets the frame that opens the umbrella pass.
    engine::Engine::RunSeconds(2.125f);
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::OpenUmbrella);
    EXPECT_TRUE(Played(c.agent->Prop.get(), "Open"));
    // Opening is a state of its own that gives way to the idle one within this second.
    engine::Engine::RunSeconds(1);
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::OpenUmbrellaIdle);
}

TEST_F(CivilianTest, ADeadCivilianDropsItsPhone) {
    auto c = Civilian(3);
    ASSERT_TRUE(c.agent->Prop);
    EXPECT_EQ(c.agent->Prop->transform().parent(), &c.pawn->_leftHand->transform());
    c.agent->OnHit(nullptr, 500, {}, {}, Wexlo::BodyType::Chest, nullptr, false, StrikeType::None, 0, false);
    auto* body = c.agent->Prop->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->useGravity);
    // Hit again once dead: still one death.
    c.agent->OnHit(nullptr, 500, {}, {}, Wexlo::BodyType::Chest, nullptr, false, StrikeType::None, 0, false);
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::ChestDead);
}

TEST_F(CivilianTest, AnEscapedCivilianCountsAndStaysVisible) {
    auto c = Civilian(0);
    c.agent->OnRetreatSuccess();
    // The escape is reported through the event alone. The object stays active, unlike the hostage,
    // whose object is destroyed at the end of its route.
    EXPECT_EQ(escapes, 1);
    EXPECT_TRUE(c.obj->activeSelf());
}

TEST_F(CivilianTest, ThrownAwayTheUmbrellaFallsLoose) {
    auto c = Civilian(8);
    auto* umbrella = c.agent->Prop->GetComponent<Umbrella>();
    ASSERT_NE(umbrella, nullptr);
    // Called on the umbrella itself, so the fall is checked without a death: it leaves the hand
    // for no parent at all and gets a body with gravity.
    umbrella->BeThrowAeay();
    EXPECT_EQ(c.agent->Prop->transform().parent(), nullptr);
    EXPECT_TRUE(c.agent->Prop->GetComponent<engine::Rigidbody>()->useGravity);
}

}  // namespace
