// Skill-use tasks: the first-use wait and the 6 s limit, the kind taken from the unit, the cast's
// range check against the square of its parameter, a cooling skill out of range, and the
// grenade against a target that is not the player.
#include <gtest/gtest.h>

#include "battle/actors/player/Bunker.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "battle/scripting/tasks/TaskFixture.h"
#include "battle/scripting/tasks/skills/FixedSkillTasks.h"
#include "battle/scripting/tasks/skills/SkillTasks.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Templates.h"

namespace {

using engine::TaskStatus;

// A routine that reports the kind it was given and notes where it was cast.
class KindRoutine : public HSkillRoutine {
public:
    // Reports whatever number Skill() writes into _skillType after creation, so this one class can
    // stand in for a grenade, a rocket or another kind.
    SkillType SType() const override { return static_cast<SkillType>(_skillType); }
    void Cast(engine::SceneObject* target) override {
        // The target and the time are noted before the base class takes over, so a test can check
        // where and when a cast began, and an empty castAt means that no cast reached this
        // routine.
        castAt.push_back(target);
        castTimes.push_back(engine::Time::time());
        HSkillRoutine::Cast(target);
    }
    std::vector<engine::SceneObject*> castAt;
    std::vector<float> castTimes;
};
// Registration happens during static initialisation. The name has to match the "type" in the
// template that SetUp registers, or the prefab would not get this component.
const bool registered_SkillTasks = engine::ComponentRegistry::Register<KindRoutine>("Test.KindRoutine");

class SkillTaskTest : public tasktest::TaskTest {
protected:
    void SetUp() override {
        TaskTest::SetUp();
        ASSERT_TRUE(registered_SkillTasks);
        // Must be in place before Skill() is called, because the rows made there name "TestKind"
        // as their prefab.
        engine::Templates::Register("Prefabs/Skill/TestKind",
                                    {{"name", "TestKind"}, {"components", {{{"type", "Test.KindRoutine"}}}}});
    }
    void TearDown() override {
        // Templates are registered globally, so the entry is taken out again before the base
        // fixture is torn down and does not reach later tests.
        engine::Templates::Unregister("Prefabs/Skill/TestKind");
        TaskTest::TearDown();
    }
    // A skill of the kind, id and total duration on the unit's holder, ready at once.
    KindRoutine* Skill(SkillType kind, int id, float duration) {
        auto& row = rows.emplace_back();
        row.id = id;
        row.szPrefab = "TestKind";
        row.fDuration = duration;
        row.fSkillRange = 40;
        PVEWeaponManager* holder = unit.agent->_weaponManager.get();
        holder->AddPlayerSkill(&row, 1, 0);
        // Relies on the holder putting the new skill at the end of its list. The cast is unchecked
        // and holds because the row's prefab carries a KindRoutine.
        auto* r = static_cast<KindRoutine*>(holder->SkillList().back().get());
        r->_skillType = static_cast<int>(kind);
        r->_prepareDuration = 0;
        // With no preparation time and a cleared cool-down, the cast times measured in the tests
        // come from the task and not from the skill.
        r->ClearCD();
        return r;
    }
    // A deque, because the holder is handed the address of a row: emplace_back leaves references
    // to earlier elements valid, where a growing vector could move them.
    std::deque<Wexlo::SkillBase> rows;
};

TEST_F(SkillTaskTest, TheFirstUseWaitsThenThrowsAtThePlayersCoverAndGivesUpAtSixSeconds) {
    auto* cover = engine::SceneObject::Create("Bunker0")->AddComponent<Bunker>();
    player.agent->GetMoveInfo().curBunker = cover;
    config.fFirstUseSkillInterval = 4;
    // The cast comes at about 4 s and the skill lasts 3 s, so it would finish at 7 s. The 6 s
    // limit comes first, which is why a thrown grenade still ends in Failure.
    auto* grenade = Skill(SkillType::Grenade, 6001, 3);
    Run<WaitUseSkill>("WaitUseSkill", {{"skillType", 1}, {"waitTimeType", 1}});
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::Hiding);
    EXPECT_NEAR(RunUntilDone(10), 6, 0.13f);
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);  // before the grenade's 3 s were over
    ASSERT_EQ(grenade->castAt.size(), 1u);
    EXPECT_EQ(grenade->castAt[0], cover->gameObject());
    EXPECT_NEAR(grenade->castTimes[0] - startedAt, 4, 0.26f);
}

TEST_F(SkillTaskTest, WithoutAKindTheUnitsOwnRocketIsUsedAndAnEngineerNeverCasts) {
    auto* cover = engine::SceneObject::Create("Bunker0")->AddComponent<Bunker>();
    player.agent->GetMoveInfo().curBunker = cover;
    auto* rocket = Skill(SkillType::RPG, 6003, 1);
    // Run is given no skillType below, so the task has to take the kind from this field.
    unit.agent->_curSkillType = SkillType::RPG;
    Run<WaitUseSkill>("WaitUseSkill");
    engine::Engine::RunFrames(4);
    ASSERT_EQ(rocket->castAt.size(), 1u);
    EXPECT_EQ(unit.agent->StateMech().CurrentState(), AI_STATE::Aim);
    RunUntilDone(3);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);

    Run<WaitUseSkill>("WaitUseSkill", {{"skillType", 4}});
    // The rocket is ready to be found by kind, yet kind 4 casts nothing: the task waits out its 6
    // s, and the count stays at the one cast from the first run.
    EXPECT_NEAR(RunUntilDone(10), 6, 0.13f);
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
    EXPECT_EQ(rocket->castAt.size(), 1u);
}

TEST_F(SkillTaskTest, TheCastsRangeIsTheDistanceAgainstTheSquareOfItsParameter) {
    struct Case {
        float at;
        bool player;
        TaskStatus result;
    };
    auto* skill = Skill(SkillType::Grenade, 7000, 2);
    // No range is passed, so the task's own default applies: 3.5 passes and 4.5 fails, which puts
    // the limit between them. The third case repeats 4.5 with the player and succeeds, so that
    // limit does not stop a cast at the player.
    for (const Case& k : {Case{3.5f, false, TaskStatus::Success}, Case{4.5f, false, TaskStatus::Failure},
                          Case{4.5f, true, TaskStatus::Success}}) {
        SCOPED_TRACE(std::to_string(k.at) + (k.player ? " the player" : " a unit"));
        auto other = MakeCharacter("Other", Wexlo::GROUP_ID::LocalPlayer);
        other.pawn->InitWithData(Record(100));
        Pawn* target = k.player ? static_cast<Pawn*>(player.pawn) : other.pawn;
        target->gameObject()->transform().setPosition({0, 0, k.at});
        // The three cases share one skill, so the cool-down left by an earlier cast must not
        // decide the next result.
        skill->ClearCD();
        unit.agent->Target(target);
        auto* task = Run<CastSkill>("CastSkill", {{"skillId", 7000}, {"isCheckRange", true}});
        EXPECT_TRUE(task->isAttacking);
        float took = RunUntilDone(3);
        EXPECT_EQ(tree->Result(), k.result);
        // The skill lasts 2 s, so a failure this early comes from the range check and not from the
        // end of the cast.
        if (k.result == TaskStatus::Failure) EXPECT_LE(took, 0.63f);  // at the first range check
        other.obj->SetActive(false);
    }
    // Nothing to cast: success at once.
    Run<CastSkill>("CastSkill", {{"skillId", 9999}});
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
}

TEST_F(SkillTaskTest, ACoolingSkillOutOfRangeFailsAndABadIndexFails) {
    auto* skill = Skill(SkillType::Grenade, 7001, 1);
    skill->_checkSkillRange = true;
    skill->_range = 2;
    // The skill is both cooling and out of range: its range is 2 and the player stands 10 away.
    // Failure is expected with either value of OnlyReportFailureOnOutofRange.
    skill->SetInCooldown();
    player.obj->transform().setPosition({0, 0, 10});
    unit.agent->Target(player.pawn);
    for (bool only : {false, true}) {
        Run<UseSkillByIndex>("UseSkillByIndex", {{"skillIndex", 0}, {"OnlyReportFailureOnOutofRange", only}});
        RunUntilDone(1);
        EXPECT_EQ(tree->Result(), TaskStatus::Failure) << only;
    }
    Run<UseSkillByIndex>("UseSkillByIndex", {{"skillIndex", 3}});
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
}

TEST_F(SkillTaskTest, AGrenadeAtSomeoneNotThePlayerThrowsNothing) {
    auto* grenade = Skill(SkillType::Grenade, 7002, 3);
    auto friendUnit = MakeCharacter("Friend", Wexlo::GROUP_ID::Enemy);
    unit.agent->Target(friendUnit.pawn);
    Run<ThrowGrenade>("ThrowGrenade");
    // The task ends after about 0.8 s although the skill lasts 3 s. Success here does not mean
    // that something was thrown, so the empty castAt is the real check.
    EXPECT_NEAR(RunUntilDone(2), 0.8f, 0.13f);
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    EXPECT_TRUE(grenade->castAt.empty());
}

}  // namespace
