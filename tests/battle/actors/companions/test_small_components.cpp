// Small actor components: the alertness gauge, the low-health watcher, the hurt rules and the buff
// holder.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/AIWarningValueSystem.h"
#include "battle/actors/companions/BuffManager.h"
#include "battle/actors/companions/HitPointLowEvent.h"
#include "battle/actors/companions/HurtAgent.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"

namespace {

using battletest::BattleTest;

// Checks small actor parts one at a time, mostly by setting a value and reading the result
// directly. SetUp registers a handler for HitPointLowEvent that counts each call in sent, which is
// how the low-health test sees what its watcher sends. That test needs engine frames to run; the
// gauge, hurt and buff checks do not.
class SmallComponentsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        engine::Time::setFixedDeltaTime(0.125f);  // one physics step a frame
        EventDispatcher::RegEvent("HitPointLowEvent",
                                  EventDispatcher::OnEvent([this](bool, const MaybeOptions&) {
                                      ++sent;
                                      return MaybeOptions{};
                                  }));
    }
    int sent = 0;
};

TEST_F(SmallComponentsTest, TheAlertnessGaugeIsNeverClamped) {
    auto c = MakeCharacter("Bot", Wexlo::GROUP_ID::Enemy);
    AIWarningValueSystem gauge(c.agent);
    gauge.Init();
    EXPECT_FLOAT_EQ(gauge.GetWarningValueStage(), 0);
    EXPECT_FLOAT_EQ(gauge.MaxWarningValue(), 30);
    gauge.SetWarningValueUp(45);
    // The stage is the value over the maximum: 45 / 30 = 1.5, so it can pass 1.
    EXPECT_FLOAT_EQ(gauge.GetWarningValueStage(), 1.5f);
    gauge.SetWarningValueDown(60);
    EXPECT_FLOAT_EQ(gauge.CurrentWarningValue(), -15);
}

TEST_F(SmallComponentsTest, TheLowHealthWatcherSendsAsOftenAsItMay) {
    struct Case {
        float rate;
        int maxCount;
        int expected;
    };
    // Losing 50 of 100 leaves exactly the 0.5 rate, so the limit itself counts as low. A rate of 0
    // is never met at half health.
    for (const Case& k : {Case{0.5f, 1, 1}, Case{0.5f, 3, 3}, Case{0, 1, 0}}) {
        sent = 0;
        auto* obj = engine::SceneObject::Create("Boss");
        auto* pawn = obj->AddComponent<Pawn>();
        pawn->InitWithData(Record(100));
        auto* watcher = obj->AddComponent<HitPointLowEvent>();
        watcher->lowHPRate = k.rate;
        watcher->maxTriggerCount = k.maxCount;
        // At full health nothing may be sent, however many frames pass.
        engine::Engine::RunFrames(3);
        EXPECT_EQ(sent, 0);
        pawn->HPChange(-50);  // exactly half
        // Ten frames leave room for more than three sends, so 1 and 3 show the count being capped.
        engine::Engine::RunFrames(10);
        EXPECT_EQ(sent, k.expected) << k.rate << " " << k.maxCount;
        // Removed at once so that this watcher cannot add to the next case's count.
        engine::SceneObject::DestroyImmediate(obj);
    }
}

TEST_F(SmallComponentsTest, HurtRulesAndTheBuffHolder) {
    auto c = MakeCharacter("Bot", Wexlo::GROUP_ID::Enemy, [](engine::SceneObject* o) {
        o->AddComponent<HurtAgent>();
        o->AddComponent<BuffManager>();
    });
    auto* hurt = c.obj->GetComponent<HurtAgent>();
    c.pawn->Spawn();  // every agent is handed the pawn
    EXPECT_EQ(hurt->AcOwner(), c.pawn);
    EXPECT_TRUE(hurt->CanHit());
    EXPECT_EQ(hurt->GetHitType(0), 2);
    EXPECT_EQ(hurt->GetHitType(7), 2);
    // The holder is already linked to the agent before its own Init gives it an owner.
    EXPECT_EQ(c.agent->buffManager.get(), c.obj->GetComponent<BuffManager>());
    c.agent->buffManager->Init(c.pawn);
    EXPECT_EQ(c.agent->buffManager->Owner(), c.pawn);
}

}  // namespace
