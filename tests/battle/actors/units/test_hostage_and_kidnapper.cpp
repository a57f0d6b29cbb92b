// The hostage's seizure sequence and its kidnapper: the call, the seizure and countdown, the
// kidnapper shot before or during it, the murder, and the route's end.
#include "battle/actors/units/UnitKindsFixture.h"

#include "battle/actors/units/BotAgent_Hostage.h"
#include "battle/actors/units/BotAgent_Kidnap.h"
#include "battle/interface/panels/RoundIndicator.h"
#include "battle/stage/TaskManager.h"
#include "engine/core/Engine.h"

namespace {

using Hostage_HostageAndKidnapper = BotAgent_Hostage;
using Kidnap = BotAgent_Kidnap;
using HS = BotAgent_Hostage::HostageState;

// The steps run in a fixed order: make the hostage, have a kidnapper ready, Surrender(), then
// Reach(). The hostage goes from WaitKidnapReachAttackPos to WaitTimeOrKidnapperBeKilled and
// returns to None if it gets away.
class HostageTest : public unitkinds::UnitKindsTest {
protected:
    void SetUp() override {
        UnitKindsTest::SetUp();
        // Counts the kills reported to TaskManager. A kidnapper felled with Kill() adds nothing,
        // so a 1 stands for the murdered hostage.
        TaskManager::Instance().onKill += TaskEventDataSlot([this](TaskEventData*) { ++kills; });
    }
    using TaskEventDataSlot = engine::Event<TaskEventData*>::Slot;

    battletest::Character<Hostage_HostageAndKidnapper> MakeHostage() {
        auto h = Unit<Hostage_HostageAndKidnapper>("Hostage_01", SPawnType::Hostage);
        // Made before OnBorn(). Tests reach it later as `kidnapAttackPos`, which nothing here
        // assigns.
        auto* pos = engine::SceneObject::Create("KidnapAttackPos", h.obj);
        pos->AddComponent<AIAttackPosition>();
        h.agent->OnBorn();
        ring = engine::SceneObject::Create("Ring")->AddComponent<RoundIndicator>();
        // Set by hand so that a test can read the length of the countdown from the ring.
        h.agent->_indicator = ring;
        return h;
    }
    battletest::Character<Kidnap> MakeKidnapper(const std::string& name = "Kidnapper_01") {
        // The unit gets trees of groups 0 and 1. Group 1 is the one that must run while it is
        // kidnapping.
        auto k = Unit<Kidnap>(name, SPawnType::Assault, {0, 1});
        k.agent->OnBorn();
        return k;
    }
    // Pauses the hostage at its way point and runs until it has called a kidnapper.
    void Surrender(battletest::Character<Hostage_HostageAndKidnapper>& h) {
        h.agent->OnWayPointTrigger(WayPointTriggerType::PauseBehaviour, nullptr, {});
        engine::Engine::RunFrames(3);
    }
    // Puts the kidnapper in possession of the position without walking it there. The hostage
    // notices the owner on the next frame, so the frame belongs to the step.
    void Reach(battletest::Character<Hostage_HostageAndKidnapper>& h, battletest::Character<Kidnap>& k) {
        h.agent->kidnapAttackPos->Owner = k.pawn;
        engine::Engine::RunFrames(1);
    }

    int kills = 0;
    RoundIndicator* ring = nullptr;
};

TEST_F(HostageTest, AKidnapperShotInTheCountdownFreesTheHostage) {
    auto h = MakeHostage();
    auto k = MakeKidnapper();
    Surrender(h);
    EXPECT_EQ(h.agent->curHostageState, HS::WaitKidnapReachAttackPos);
    EXPECT_EQ(k.agent->curBehaviorType, Kidnap::BehaviorType::Kidnap);
    EXPECT_EQ(k.agent->CurBt(), k.agent->TreeOfGroup(1));
    EXPECT_EQ(k.agent->KidnapAttackPos(), h.agent->kidnapAttackPos.get());
    Reach(h, k);
    EXPECT_EQ(h.agent->curHostageState, HS::WaitTimeOrKidnapperBeKilled);
    EXPECT_TRUE(Played(h.obj, "Base.BeKidnaped"));
    EXPECT_TRUE(Played(k.obj, "Base.KidNap"));
    EXPECT_FLOAT_EQ(ring->_duration, 10);

    // Falling with a death animation never tells the hostage: it sees the pawn dead.
    Kill(k.pawn);
    // Two seconds longer than the countdown, so a murder that had not been called off would show
    // by now.
    engine::Engine::RunSeconds(12);
    EXPECT_EQ(h.agent->curHostageState, HS::None);
    EXPECT_EQ(h.agent->StateMech().CurrentState(), AI_STATE::Move);
    EXPECT_TRUE(h.pawn->IsAlived());
    EXPECT_EQ(kills, 0);
    EXPECT_FALSE(Played(k.obj, "Base.Kill_Hostage"));
    // The hostage also lets go of the pawn, so nothing of the dead kidnapper is left for a later
    // seizure.
    EXPECT_FALSE(h.agent->kidnapperPawn);
}

TEST_F(HostageTest, TheCountdownsEndHasTheHostageMurderedOnce) {
    auto h = MakeHostage();
    auto k = MakeKidnapper();
    Surrender(h);
    Reach(h, k);
    // The countdown of 10 s has just run out and the killing animation has begun. With the blow
    // 0.8 s after that, the next second carries the test safely past it.
    engine::Engine::RunSeconds(10.25f);
    EXPECT_TRUE(Played(k.obj, "Base.Kill_Hostage"));
    EXPECT_TRUE(h.pawn->IsAlived());  // the blow lands 0.8 s later
    engine::Engine::RunSeconds(1);
    EXPECT_TRUE(h.agent->DeathDone());
    EXPECT_EQ(kills, 1);
    // A repeated call on a hostage already dead must not report a second kill.
    h.agent->Murdered();
    EXPECT_EQ(kills, 1);
}

TEST_F(HostageTest, AKidnapperShotOnItsWayIsReplacedWithinTheSameDuration) {
    auto h = MakeHostage();
    auto first = MakeKidnapper("Kidnapper_A");
    Surrender(h);
    EXPECT_EQ(h.agent->kidnapperAgent.get(), first.agent);
    Kill(first.pawn);
    // Here the agent is told of the death as well, so the hostage can learn of it from the
    // kidnapper and look for another at once.
    first.agent->OnDie(false);
    // Made only after the first has died, so Surrender() could not have picked it.
    auto second = MakeKidnapper("Kidnapper_B");
    engine::Engine::RunFrames(2);
    EXPECT_EQ(h.agent->kidnapperAgent.get(), second.agent);
    EXPECT_EQ(second.agent->curBehaviorType, Kidnap::BehaviorType::Kidnap);

    // Nobody reaches the position: the hostage walks on once its 10 s are out.
    engine::Engine::RunSeconds(10);
    EXPECT_EQ(h.agent->curHostageState, HS::None);
    EXPECT_EQ(h.agent->StateMech().CurrentState(), AI_STATE::Move);
    // Giving up also releases the kidnapper, which would otherwise stay on the kidnapping tree for
    // a hostage that has left.
    EXPECT_EQ(second.agent->curBehaviorType, Kidnap::BehaviorType::Default);
}

TEST_F(HostageTest, AKidnapperIgnoresTheSameBehaviourAndDeath) {
    auto k = MakeKidnapper();
    engine::BehaviorTree* before = k.agent->CurBt();
    // Asking for the behaviour it already has must leave the same tree in place.
    k.agent->ChangeBehavior(Kidnap::BehaviorType::Default);
    EXPECT_EQ(k.agent->CurBt(), before);
    Kill(k.pawn);
    // A dead kidnapper refuses the change completely: neither the behaviour nor the IsKidnapping
    // flag moves.
    k.agent->ChangeBehavior(Kidnap::BehaviorType::Kidnap);
    EXPECT_EQ(k.agent->curBehaviorType, Kidnap::BehaviorType::Default);
    EXPECT_FALSE(k.agent->IsKidnapping);
}

TEST_F(HostageTest, TheRoutesEndRemovesTheHostageWithoutADeath) {
    auto h = MakeHostage();
    // A Ref reads as empty once its object is destroyed. The plain pointer in `h` could not be
    // tested for that.
    engine::Ref<engine::SceneObject> obj = h.obj;
    h.agent->OnWayPointTrigger(WayPointTriggerType::MovePathEnd, nullptr, {});
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(obj);
    EXPECT_EQ(kills, 0);
}

TEST_F(HostageTest, ADestroyedHostageLeavesNoHandlerOnItsKidnapper) {
    auto h = MakeHostage();
    auto k = MakeKidnapper();
    Surrender(h);
    EXPECT_EQ(k.agent->onDied.Count(), 1u);
    engine::SceneObject::Destroy(h.obj);
    engine::Engine::RunFrames(1);
    // The kidnapper outlives the hostage, so a handler left behind would run on a destroyed object
    // at the kidnapper's death.
    EXPECT_EQ(k.agent->onDied.Count(), 0u);
}

}  // namespace
