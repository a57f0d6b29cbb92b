// A skill routine: the first cool-down from its creation, prepare, cast and post on game time, a
// cast refused while cooling down, cancelling, clearing and presetting the cool-down, and the
// damage by the owner's side.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/scripting/skills/EquipSkill.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "data/records/ActorRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "progression/tasks/SystemTaskEvent.h"

namespace {

using battletest::BattleTest;
using State_HskillRoutine = HSkillRoutine::State;

// Notes the hooks the base runs.
class NotingRoutine : public HSkillRoutine {
public:
    // The first three hooks only note their call and do not run the base versions. OnFinish and
    // OnCancel note theirs and then run the base, so the end of a cast keeps its own work.
    void OnEnterPrepare() override { journal.push_back("enter prepare"); }
    void OnPrepare() override { journal.push_back("prepare"); }
    void OnPost() override { journal.push_back("post"); }
    void OnFinish() override {
        journal.push_back("finish");
        HSkillRoutine::OnFinish();
    }
    void OnCancel() override {
        journal.push_back("cancel");
        HSkillRoutine::OnCancel();
    }
    // Adds the result of each comparison, which is 1 for a matching entry and 0 for the others.
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& j : journal) n += j == what;
        return n;
    }
    std::vector<std::string> journal;
};

class SkillRoutineTest : public BattleTest {
protected:
    // A routine of an owner of the side, made now: first cool-down 0.5 s, cool-down 2 s, cast 0.5 s.
    NotingRoutine* Make(Wexlo::GROUP_ID side = Wexlo::GROUP_ID::Enemy, float duration = 0.5f) {
        // Each call replaces owner and rewrites the shared row, so after several calls owner
        // belongs to the latest routine.
        owner = MakeCharacter("Owner", side).agent;
        row.id = 7;
        row.fInitCoolDown = 0.5f;
        row.fCoolDown = 2;
        row.fDuration = duration;
        auto* r = engine::SceneObject::Create("Skill")->AddComponent<NotingRoutine>();
        r->InitWithData(owner, &row, 1, 3);
        return r;
    }
    // A frame of these tests is 0.125 s of game time, so 4 frames are 0.5 s and 8 are one second.
    // The frame counts below rest on this.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Frame();
    }

    Wexlo::SkillBase row;
    battletest::NotingAgent* owner = nullptr;
};

TEST_F(SkillRoutineTest, TheFirstCoolDownRefusesCastsUntilItRunsOut) {
    auto* r = Make();
    EXPECT_FALSE(r->CanUse());
    // A refused cast must leave no trace: the state stays NONE and no hook is called.
    r->Cast(static_cast<engine::SceneObject*>(nullptr));
    EXPECT_EQ(r->CurrentState(), State_HskillRoutine::NONE);
    EXPECT_TRUE(r->journal.empty());
    Frames(4);  // 0.5 s of game time
    EXPECT_TRUE(r->CanUse());
    r->Cast(static_cast<engine::SceneObject*>(nullptr));
    EXPECT_EQ(r->CurrentState(), State_HskillRoutine::PREPARE);
    // The owner is marked as busy from PREPARE on, before the cast itself has run.
    EXPECT_TRUE(owner->_onSkill);
}

TEST_F(SkillRoutineTest, ACastPreparesForOneFrameThenCastsAndPostsForItsDuration) {
    auto* r = Make();
    // The preparation time counts in TotalDuration, 0.25 + 0.5 = 0.75 s, but it does not lengthen
    // the PREPARE state. A single frame of 0.125 s later the routine is already in CAST.
    r->_prepareDuration = 0.25f;
    EXPECT_FLOAT_EQ(r->TotalDuration(), 0.75f);
    Frames(5);
    r->Cast(static_cast<engine::SceneObject*>(nullptr));
    Frames(1);
    EXPECT_EQ(r->CurrentState(), State_HskillRoutine::CAST);
    EXPECT_EQ(r->journal, (std::vector<std::string>{"enter prepare", "prepare"}));
    Frames(1);  // the cast
    EXPECT_EQ(r->CurrentState(), State_HskillRoutine::POST);
    // The cool-down begins when the cast runs, not when Cast was called.
    EXPECT_TRUE(r->InCD());
    Frames(4);  // 0.5 s after the cast: the last post frame ends it
    EXPECT_EQ(r->CurrentState(), State_HskillRoutine::DONE);
    EXPECT_EQ(r->Count("post"), 4);
    // DONE lasts until the next frame, and the finish hook and the return to NONE are seen after
    // it. A test waiting for the end of a cast has to allow for this extra frame.
    Frames(1);
    EXPECT_EQ(r->CurrentState(), State_HskillRoutine::NONE);
    EXPECT_EQ(r->Count("finish"), 1);
    EXPECT_FALSE(owner->_onSkill);
}

TEST_F(SkillRoutineTest, ACastWithoutDurationEndsWithoutPosting) {
    auto* r = Make(Wexlo::GROUP_ID::Enemy, 0);
    Frames(5);
    r->Cast(static_cast<engine::SceneObject*>(nullptr));
    // One frame prepares and one casts. With a duration of 0 the cast leads straight to DONE, so
    // POST is skipped and its hook is not called.
    Frames(2);
    EXPECT_EQ(r->CurrentState(), State_HskillRoutine::DONE);
    Frames(1);
    EXPECT_EQ(r->Count("post"), 0);
    EXPECT_EQ(r->Count("finish"), 1);
}

TEST_F(SkillRoutineTest, ASecondCastWhilePreparingCastsAtOnce) {
    auto* r = Make();
    Frames(5);
    r->Cast(static_cast<engine::SceneObject*>(nullptr));
    // The second call finds the routine in PREPARE and runs the cast inside the call, leaving it
    // in POST without a frame. The prepare hook is skipped. Later tests use this pair of calls as
    // a shortcut.
    r->Cast(static_cast<engine::SceneObject*>(nullptr));
    EXPECT_EQ(r->CurrentState(), State_HskillRoutine::POST);
    EXPECT_EQ(r->Count("prepare"), 0);
}

TEST_F(SkillRoutineTest, ACastDuringTheCoolDownDoesNothingUntilItEnds) {
    auto* r = Make();
    Frames(5);
    r->Cast(static_cast<engine::SceneObject*>(nullptr));
    Frames(7);  // cast, post, done, back to NONE: 0.75 s after the cast
    ASSERT_EQ(r->CurrentState(), State_HskillRoutine::NONE);
    r->journal.clear();
    r->Cast(static_cast<engine::SceneObject*>(nullptr));
    EXPECT_EQ(r->CurrentState(), State_HskillRoutine::NONE);
    EXPECT_TRUE(r->journal.empty());
    EXPECT_FALSE(owner->_onSkill);
    // The cast ran on the second of the seven frames, so five frames or 0.625 s of the cool-down
    // have passed: 2 - 0.625 = 1.375 s. That is 11 frames, which is why 10 more are not enough and
    // the next one ends it.
    EXPECT_FLOAT_EQ(r->GetCoolDownRestTime(), 1.375f);
    Frames(10);
    EXPECT_FALSE(r->CanUse());
    Frames(1);  // 2 s after the cast
    EXPECT_TRUE(r->CanUse());
}

TEST_F(SkillRoutineTest, AClientPlayersCastIgnoresTheCoolDown) {
    auto* r = Make(Wexlo::GROUP_ID::Player);
    // No frame has run since Make, so the first cool-down of 0.5 s is still going when this cast
    // is accepted.
    r->Cast(static_cast<engine::SceneObject*>(nullptr));
    EXPECT_EQ(r->CurrentState(), State_HskillRoutine::PREPARE);
}

TEST_F(SkillRoutineTest, ClearingTheCoolDownFreesTheRoutineForGood) {
    auto* r = Make();
    r->ClearCD();  // also during the first cool-down
    EXPECT_TRUE(r->CanUse());
    r->Cast(static_cast<engine::SceneObject*>(nullptr));
    EXPECT_EQ(r->CurrentState(), State_HskillRoutine::PREPARE);
    // Eight frames are 1 s, enough for the cast to run but well inside the row's cool-down of 2 s.
    // The routine is usable only because ClearCD also set the length of the cool-down to 0.
    Frames(8);
    EXPECT_EQ(r->GetCoolDownTime(), 0);
    EXPECT_TRUE(r->CanUse());
}

TEST_F(SkillRoutineTest, APresetCoolDownLeavesExactlyItsSeconds) {
    auto* r = Make();
    Frames(5);
    // The argument is the time left, not the time already spent. With a cool-down of 2 s, 1.5
    // leaves 1.5 s, which is 12 frames.
    r->SetInPreCooldown(1.5f);
    EXPECT_TRUE(r->InCD());
    EXPECT_FLOAT_EQ(r->GetCoolDownRestTime(), 1.5f);
    Frames(12);
    EXPECT_TRUE(r->CanUse());
}

TEST_F(SkillRoutineTest, CancelPassesThroughCancelOnTheNextFrame) {
    auto* r = Make();
    Frames(5);
    r->Cast(static_cast<engine::SceneObject*>(nullptr));
    r->Cancel();
    // Cancel only changes the state. The following frame brings the routine back to NONE.
    EXPECT_EQ(r->CurrentState(), State_HskillRoutine::CANCEL);
    Frames(1);
    EXPECT_EQ(r->CurrentState(), State_HskillRoutine::NONE);
    EXPECT_EQ(r->Count("cancel"), 1);
    EXPECT_FALSE(owner->_onSkill);
}

TEST_F(SkillRoutineTest, TheDamageFollowsTheOwnersSide) {
    using G = Wexlo::GROUP_ID;
    struct Case {
        G side;
        // Sides that ignore the power get 9 here, so a wrong use of it would show: a Player would
        // come to 9 x 1.5 + 20 = 33 instead of 21.
        float power;
        // The damage is a whole number with the fraction cut off, not rounded, so 1.5 + 20 = 21.5
        // becomes 21.
        int damage;
    } cases[] = {
        {G::LocalPlayer, 9, 30},  // 1.5 x 20, a product, power unused
        {G::Player, 9, 21},       // 1.5 + 20
        {G::OfflinePlayer, 9, 21},
        {G::Enemy, 2, 23},        // 2 x 1.5 + 20
        {G::Lansquenet, 9, 12},   // 2.5 + 10, truncated
        {G::Hostage, 9, 100},
    };
    Wexlo::SkillBase damageRow;
    damageRow.fPlayerSkillFactor = 1.5f;
    damageRow.iPlayerBaseDamage = 20;
    damageRow.fEnemySkillFactor = 1.5f;
    damageRow.iEnemyBaseDamage = 20;
    damageRow.fLansquenetSkillFactor = 2.5f;
    damageRow.iLansquenetBaseDamage = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        auto* r = Make(c.side);
        // Make has already initialised the routine with the common row. This second call computes
        // the damage again from damageRow and the power of the case.
        r->InitWithData(owner, &damageRow, c.power, 0);
        EXPECT_EQ(r->_damage, c.damage);
    }
}

TEST_F(SkillRoutineTest, ALocalPlayersCastSpendsOneChargeOfItsItemButSkillTwoSpendsNone) {
    auto player = MakeCharacter<battletest::NotingPlayer>("Player", Wexlo::GROUP_ID::LocalPlayer);
    // The arguments after the first are the skill id, the charges owned and the charges picked up.
    // Both items start with 3 owned charges, so skill 2 spends none although it could.
    auto item = std::make_shared<EquipSkill>(0, 7, 3, 0);
    auto boost = std::make_shared<EquipSkill>(0, 2, 3, 0);
    player.pawn->ReEquipSkill({item, boost});
    for (int id : {7, 2}) {
        SCOPED_TRACE(id);
        // The row is reset so that nothing from the previous id carries over. With a first
        // cool-down of 0, one frame is enough to make the routine ready.
        row = {};
        row.id = id;
        row.fInitCoolDown = 0;
        auto* r = engine::SceneObject::Create("Skill")->AddComponent<NotingRoutine>();
        r->InitWithData(player.agent, &row, 1, 0);
        Frames(1);
        r->Cast(static_cast<engine::SceneObject*>(nullptr));
        r->Cast(static_cast<engine::SceneObject*>(nullptr));  // casts at once from PREPARE
    }
    // One completed cast takes one charge: 3 owned become 2 and the used count becomes 1, although
    // Cast was called twice.
    EXPECT_EQ(item->UsedCount, 1);
    EXPECT_EQ(item->OriginCount, 2);
    EXPECT_EQ(boost->UsedCount, 0);
}

TEST_F(SkillRoutineTest, ThePlayersCastTellsTheDailyTasksByGameMode) {
    std::vector<int> sent;
    // Notes the task type of each event, read from the first option, and answers with no options.
    EventDispatcher::OnEvent note([&sent](bool, const MaybeOptions& o) {
        sent.push_back(std::any_cast<const SystemTaskEvent&>(o->front()).taskTypeID);
        return MaybeOptions();
    });
    EventDispatcher::RegEvent(RefreshTaskEventName, note);
    auto player = MakeCharacter<battletest::NotingPlayer>("Player", Wexlo::GROUP_ID::LocalPlayer);
    for (auto mode : {GlobalMiscData::GameMode::SinglePVE, GlobalMiscData::GameMode::PVP}) {
        GlobalMiscData::Instance()._gameMode = mode;
        row = {};
        row.id = 2;
        row.fInitCoolDown = 0;
        auto* r = engine::SceneObject::Create("Skill")->AddComponent<NotingRoutine>();
        r->InitWithData(player.agent, &row, 1, 0);
        Frames(1);
        r->Cast(static_cast<engine::SceneObject*>(nullptr));
        r->Cast(static_cast<engine::SceneObject*>(nullptr));
    }
    // The mode is still PVP here, so the owner's side is what keeps this cast from being reported.
    auto* enemy = Make();  // an enemy's cast counts for nobody
    Frames(40);            // past its first cool-down
    enemy->Cast(static_cast<engine::SceneObject*>(nullptr));
    Frames(2);
    // Shows that the enemy's cast was really accepted. Without this check a refused cast would
    // pass as one that sends nothing.
    EXPECT_EQ(enemy->Count("enter prepare"), 1);
    EXPECT_EQ(sent, (std::vector<int>{35, 31}));
    // The handler refers to the local list sent, so it has to be removed before the test returns.
    // An event sent later would otherwise write to a list that no longer exists.
    EventDispatcher::UnRegEvent(RefreshTaskEventName, note);
}

TEST(EquipSkillTest, AChargePickedUpIsSpentBeforeAnOwnedOne) {
    // The item starts with 2 owned charges and 1 picked up, 3 in all. The first use takes the
    // picked one and leaves RealUsedCount at 0. The second takes an owned one, so RealUsedCount is
    // 1 while UsedCount, which counts both, is 2. One owned charge and a newly picked one then
    // make 2.
    EquipSkill item(0, 1, 2, 1);
    EXPECT_EQ(item.Count(), 3);
    item.Consume();
    EXPECT_EQ(item.PickedCount, 0);
    EXPECT_EQ(item.OriginCount, 2);
    EXPECT_EQ(item.RealUsedCount, 0);
    item.Consume();
    EXPECT_EQ(item.OriginCount, 1);
    EXPECT_EQ(item.RealUsedCount, 1);
    EXPECT_EQ(item.UsedCount, 2);
    item.Pick();
    EXPECT_EQ(item.Count(), 2);
}

}  // namespace
