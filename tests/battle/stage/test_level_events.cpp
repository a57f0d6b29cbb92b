// The spawner's notices as heard by the scene's wave triggers: kill-all and bombs, the door, and a
// trigger destroyed before the spawner.
#include <gtest/gtest.h>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/stage/TaskLevel.h"
#include "battle/stage/events/AutoDoorTimer.h"
#include "battle/stage/events/LevelCloseUpEventTrigger.h"
#include "battle/stage/events/WaveEventTrigger_KillAll.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "battle/stage/StageFixture.h"

namespace {

using stagetest::MakeUnit;

// Counts its triggers in a static, so a count can be read after the trigger is gone.
class CountingTrigger : public WaveEventTrigger {
public:
    // Called on a notice whose id matches CheckWaveID, so the count shows how many notices got
    // past the id test.
    void OnWaveDeadTrigger() override { ++fired; }
    static inline int fired = 0;
};

class LevelEventsTest : public stagetest::StageTest {
protected:
    // The counter is static and outlives each test, so it is set back to zero here. The level is
    // created after the base SetUp, and its events are fired by hand in the tests.
    void SetUp() override {
        StageTest::SetUp();
        CountingTrigger::fired = 0;
        level = engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>();
        EventDispatcher::RegEvent("BrokenBunker_Tutorial", engine::Handler::Of(this, &LevelEventsTest::OnBoom));
    }
    void TearDown() override {
        // The handler holds a pointer to this fixture, so it must leave the dispatcher before the
        // fixture is destroyed. An equal handler is built from the same object and method to find
        // the entry.
        EventDispatcher::UnRegEvent("BrokenBunker_Tutorial", engine::Handler::Of(this, &LevelEventsTest::OnBoom));
        StageTest::TearDown();
    }
    // Counts the bomb event and returns nullopt, so it gives the sender no answer.
    MaybeOptions OnBoom(bool, const MaybeOptions&) {
        ++booms;
        return std::nullopt;
    }
    // The setUp function runs before the frame, so the fields it sets are in place when the
    // component starts. A trigger returned from here is already listening, and a test may fire
    // events at once.
    template <class T>
    T* Trigger(int id, const std::function<void(T&)>& setUp = {}) {
        auto* t = engine::SceneObject::Create("Trigger")->AddComponent<T>();
        t->CheckWaveID = id;
        // Calling an empty std::function throws, so the default argument has to be tested first.
        if (setUp) setUp(*t);
        engine::Engine::Frame();  // starts: the listener registers
        return t;
    }
    // Three living enemies and a living friend, in the living list as spawned units are.
    void Crowd() {
        for (int i = 0; i < 3; ++i) enemies.push_back(MakeUnit(Wexlo::GROUP_ID::Enemy, 1));
        friendly = MakeUnit(Wexlo::GROUP_ID::Lansquenet, 2);
        for (Pawn* p : enemies) Pawn::AlivedPawns().push_back(p);
        Pawn::AlivedPawns().push_back(friendly);
    }
    // Enemies whose death has not run.
    int Living() const {
        int n = 0;
        // The negated flag adds 1 for an enemy still waiting to die: with three enemies and one
        // finished death, n is 2.
        for (Pawn* p : enemies) n += !static_cast<Wexlo::AIBehaviorAgent*>(p->AIAgent())->DeathDone();
        return n;
    }

    TaskLevel* level = nullptr;
    std::vector<Pawn*> enemies;
    Pawn* friendly = nullptr;
    int booms = 0;
};

// Ids 0 and 4 are listening, so events 0, 4 and 5 give a count of 2. Zero is an ordinary id here,
// not a mark for no event.
TEST_F(LevelEventsTest, ATriggerHearsOnlyItsIdAndEventZeroCounts) {
    Trigger<CountingTrigger>(0);
    Trigger<CountingTrigger>(4);
    level->FireEvent(0);
    EXPECT_EQ(CountingTrigger::fired, 1);
    level->FireEvent(4);
    level->FireEvent(5);
    EXPECT_EQ(CountingTrigger::fired, 2);
    // An empty notice is ignored; the direct call makes the same test.
    WaveDeadListener(nullptr).OnWaveAllDead(nullptr);
    auto* direct = Trigger<CountingTrigger>(7);
    direct->OnWeveDeadNotify(6);
    direct->OnWeveDeadNotify(7);
    EXPECT_EQ(CountingTrigger::fired, 3);
}

TEST_F(LevelEventsTest, OneEventKillsEveryEnemyOnceSparesFriendsAndSetsOffTheBombs) {
    Crowd();
    // Spawning is started first, so that the later check of IsStart shows the kill-all stopping
    // it.
    level->StartSpawnEnemy();
    Trigger<WaveEventTrigger_KillAll>(2, [](WaveEventTrigger_KillAll& k) {
        k.triggerType = WaveEventTrigger_KillAll::TriggerType::Event;
        k.EffettriggerType = WaveEventTrigger_KillAll::EffectTriggerType::EventEffect;
    });
    level->FireEvent(2);
    EXPECT_EQ(Living(), 0);
    EXPECT_NE(friendly->AIAgent()->StateMech().CurrentState(), AI_STATE::Dead);
    EXPECT_EQ(booms, 1);
    EXPECT_FALSE(level->IsStart());  // no wave spawns afterwards
    EXPECT_TRUE(Traced("kill-all: 3 enemies"));
}

// The kill is due at 1 and the bombs at 2. The checks fall at 1.25, 2.25 and 5.25, so the first
// sees only the kill, the second both, and the last would catch a repeat of the bombs.
TEST_F(LevelEventsTest, TimedKillAndBombsRunOnceAtTheirTimeAndIgnoreTheEvent) {
    Crowd();
    Trigger<WaveEventTrigger_KillAll>(2, [](WaveEventTrigger_KillAll& k) {
        k.triggerInterval = 1;
        k.EffettriggerType = WaveEventTrigger_KillAll::EffectTriggerType::TimerEffect;
        k.EffectTriggerInterval = 2;
    });
    // The id matches, yet nobody dies, because this trigger's kill was not switched to the event
    // type.
    level->FireEvent(2);
    EXPECT_EQ(Living(), 3);
    Frames(1.25f);
    EXPECT_EQ(Living(), 0);
    EXPECT_EQ(booms, 0);
    Frames(1);
    EXPECT_EQ(booms, 1);
    Frames(3);
    EXPECT_EQ(booms, 1);
}

TEST_F(LevelEventsTest, TheDoorSlidesForItsDelayAndRestartsOnASecondEvent) {
    // With a rise of 2 and a last step of up to 2 x 0.125, the door may stop anywhere from 2 to
    // 2.25.
    auto* door = Trigger<AutoDoorTimer>(1, [](AutoDoorTimer& d) { d.MoveDir = {0, 2, 0}; });
    level->FireEvent(1);
    Frames(2);
    const float risen = door->transform().position().y;
    EXPECT_GE(risen, 2);
    EXPECT_LE(risen, 2 + 2 * 0.125f + 1e-4f);  // the last frame may add a step
    EXPECT_FALSE(door->_triggered);
    level->FireEvent(1);
    Frames(2);
    // The second slide starts where the first one ended, not at the original place: a first rise
    // of 2.25 gives 4.5.
    EXPECT_NEAR(door->transform().position().y, 2 * risen, 1e-4f);
}

TEST_F(LevelEventsTest, ADestroyedTriggerHearsNoMoreNotices) {
    auto* gone = Trigger<CountingTrigger>(3);
    Trigger<CountingTrigger>(3);
    engine::SceneObject::Destroy(gone->gameObject());
    // The frame lets the destruction take effect before the event is fired. The second trigger
    // with the same id shows that the event still goes out: the count is 1, and would be 2 if the
    // destroyed one were still listening.
    engine::Engine::Frame();
    level->FireEvent(3);
    EXPECT_EQ(CountingTrigger::fired, 1);
}

TEST_F(LevelEventsTest, AForcedCloseUpSwitchesItselfOffOnceItsCutHasPassedInRealTime) {
    auto* closeUp = engine::SceneObject::Create("Truck")->AddComponent<LevelCloseUpEventTrigger>();
    closeUp->forceEndCutscene = true;
    closeUp->delayTime = 0.5f;
    closeUp->blendInTime = closeUp->blendOutTime = 0.25f;
    engine::Engine::Frame();
    // The total is the delay and both blends: 0.5 + 0.25 + 0.25 = 1.
    EXPECT_FLOAT_EQ(closeUp->totalTime, 1);
    // At this scale the 1.5 seconds run below are only 0.375 seconds of game time, so a close-up
    // that followed the scaled clock would still be on at the end.
    engine::Time::setTimeScale(0.25f);  // real time decides
    Frames(1);
    EXPECT_TRUE(closeUp->enabled());
    Frames(0.5f);
    EXPECT_FALSE(closeUp->enabled());
    // The time scale is global to the engine and would carry over into later tests.
    engine::Time::setTimeScale(1);
}

}  // namespace
