// The heart-rate model: its table by position, the thresholds, the hold and the jump after it.
#include <gtest/gtest.h>

#include "battle/interface/PVEUIManager.h"
#include "battle/weapons/HeartFixture.h"
#include "battle/weapons/heart/HeartBeatValue.h"
#include "engine/core/Engine.h"

namespace {

// Checks the heart-rate model from its table row to the rates it produces. Each test loads a row
// with Tables before it creates the manager, whose fields are expected to be filled as soon as
// Manager returns. The first tests read those fields and the state chosen for a rate; the later
// ones add a PVEUIManager, without which frames leave the rates alone, and follow a hold and its
// end.
class HeartBeatingManagerTest : public hearttest::HeartTest {};

TEST_F(HeartBeatingManagerTest, TheTableFillsByPositionAndAShortOneKeepsTheDefaults) {
    Tables();
    HeartBeatingManager* heart = Manager();
    EXPECT_EQ(heart->HeightBeat, 140);
    EXPECT_EQ(heart->LowBeat, 65);
    EXPECT_EQ(heart->nervousValue, 90);
    EXPECT_EQ(heart->panicValue, 120);
    EXPECT_EQ(heart->holdbreath, 70);
    EXPECT_FLOAT_EQ(heart->hbendUptime, 1);
    EXPECT_EQ(heart->hbendUpValue, 95);
    EXPECT_EQ(heart->CurPulseEffect().id, 1);
    EXPECT_EQ(HeartBeatingManager::Instance(), heart);
}

TEST_F(HeartBeatingManagerTest, AShortTableStopsAtItsFirstMissingRow) {
    // Five values reach as far as nervousValue, the fifth. The sixth, panicValue, is missing, so
    // it and the fields after it keep their defaults of 70, 5 and 30.
    Tables("140, 65, 1, 100, 90");
    HeartBeatingManager* heart = Manager();
    EXPECT_EQ(heart->nervousValue, 90);
    EXPECT_EQ(heart->panicValue, 70);
    EXPECT_EQ(heart->holdbreath, 5);
    EXPECT_EQ(heart->hbendUpValue, 30);
    EXPECT_TRUE(heart->PulseEffectDict.empty());
}

TEST_F(HeartBeatingManagerTest, ARateAtAThresholdStaysInTheStateBelow) {
    Tables();
    HeartBeatingManager* heart = Manager();
    // A rate must exceed a threshold to change state: 90 is still Clam and 91 is Nervous, 120 is
    // still Nervous and 121 is Panic.
    struct Case {
        int rate;
        HeartSta sta;
    } cases[] = {{0, HeartSta::Clam},      {90, HeartSta::Clam},    {91, HeartSta::Nervous},
                 {120, HeartSta::Nervous}, {121, HeartSta::Panic},  {200, HeartSta::Panic}};
    for (const Case& c : cases) {
        heart->RealHeartBeatValue = c.rate;
        EXPECT_EQ(heart->WhichHeartSta(), c.sta) << "rate " << c.rate;
    }
}

TEST_F(HeartBeatingManagerTest, NothingMovesBeforeTheScreenThenTheFirstCalmFrameLiftsToTheFloor) {
    Tables();
    HeartBeatingManager* heart = Manager();
    engine::Engine::Frame();
    EXPECT_EQ(heart->RealHeartBeatValue, 0);
    EXPECT_EQ(heart->HeatBeatValue, 0);
    engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();
    engine::Engine::Frame();
    EXPECT_EQ(heart->RealHeartBeatValue, 65);
    EXPECT_EQ(heart->HeatBeatValue, 65);
}

TEST_F(HeartBeatingManagerTest, AHoldAbovePanicEndsInPanicUntilTheJump) {
    // The seventh value, holdbreath, is 130 here, above the panic threshold of 120. The rate left
    // by the hold therefore classifies as Panic when the hold ends.
    Tables("140, 65, 1, 100, 90, 120, 130, 100, 1, 95, 100");
    HeartBeatingManager* heart = Manager();
    engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();
    // The battle screen's rolling counter is no part of the model: the jump leaves it alone.
    HeartBeatValue* counter = engine::SceneObject::Create("HeartBeatValue")->AddComponent<HeartBeatValue>();
    heart->PlayerHoldBreath();
    engine::Engine::Frame();
    EXPECT_EQ(heart->RealHeartBeatValue, 130);
    EXPECT_EQ(heart->HeatBeatValue, 130);
    EXPECT_TRUE(heart->IsRanHB);
    heart->PlayerHoldBreathEnd();
    EXPECT_EQ(heart->_hsta, HeartSta::Panic);
    EXPECT_FALSE(heart->IsRanHB);
    // hbendUptime is 1 s, so 0.75 s falls before the jump and the further 0.5 s, 1.25 s in all,
    // after it. The rate then goes straight from 130 to hbendUpValue, 95.
    engine::Engine::RunSeconds(0.75);
    EXPECT_EQ(heart->RealHeartBeatValue, 130) << "the jump waits hbendUptime";
    engine::Engine::RunSeconds(0.5);
    EXPECT_EQ(heart->RealHeartBeatValue, 95);
    EXPECT_FALSE(counter->Open);
    EXPECT_EQ(counter->a, 0);
}

}  // namespace
