// The special soldiers: the bomb setter's countdown, the gem carrier's burst, the gunman's laser,
// the eye minion's skill cycle and the super bomb its death takes, the prop carrier's route end and
// the flyer's explosion.
#include "battle/actors/units/UnitKindsFixture.h"

#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/units/BotAgent_Eye.h"
#include "battle/actors/units/BotAgent_FixBomb.h"
#include "battle/actors/units/BotAgent_Fly.h"
#include "battle/actors/units/BotAgent_Gem.h"
#include "battle/actors/units/BotAgent_Gun.h"
#include "battle/actors/units/BotAgent_Props.h"
#include "battle/interface/panels/RoundIndicator.h"
#include "battle/scripting/skills/enemy/ThrownSkills.h"
#include "battle/stage/TaskManager.h"
#include "data/records/ActorRecords.h"
#include "data/records/WeaponRecords.h"
#include "battle/weapons/guns/Laser.h"
#include "battle/weapons/guns/Weapon_Snipe.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "resources/PoolUtils.h"

namespace {

class VariantsTest : public unitkinds::UnitKindsTest {};

TEST_F(VariantsTest, ABombSetterCountsFifteenSecondsWithoutOptionsAndNeverFiresOnceDead) {
    // Without options the trigger falls back to 15 seconds; with 12 as the first option it uses
    // 12.
    struct Case {
        Options options;
        float seconds;
    } cases[] = {{{}, 15}, {{12.0f}, 12}};
    for (const Case& k : cases) {
        auto c = Unit<BotAgent_FixBomb>("Soldier_FixBomb", SPawnType::Assault);
        c.agent->OnBorn();
        auto* ring = engine::SceneObject::Create("Ring")->AddComponent<RoundIndicator>();
        // The ring is handed over before the trigger, which then starts the countdown on it.
        c.agent->_indicator = ring;
        c.agent->OnWayPointTrigger(WayPointTriggerType::StartTimmer, nullptr, k.options);
        EXPECT_FLOAT_EQ(ring->_duration, k.seconds);
        Kill(c.pawn);
        c.agent->OnDie(false);
        // Once dead, the setter must have let go of its indicator, so that no countdown stays tied
        // to it.
        EXPECT_FALSE(c.agent->_indicator);
    }
}

TEST_F(VariantsTest, AGemCarrierCountsForTheGemObjectiveOnlyWhenShot) {
    int gems = 0;
    TaskManager::Instance().onGemkill += engine::Event<TaskEventData*>::Slot([&](TaskEventData*) { ++gems; });
    // The counter runs across both passes, the suicide first and then the shot, so a suicide that
    // counted would make the total 2.
    for (bool suicide : {true, false}) {
        auto c = Unit<BotAgent_Gem>("Gem", SPawnType::Assault);
        c.agent->OnBorn();
        Kill(c.pawn);
        c.agent->OnDie(suicide);
    }
    EXPECT_EQ(gems, 1);
}

TEST_F(VariantsTest, AGunmansLaserShowsOnlyWhileItAims) {
    auto c = Unit<BotAgent_Gun>("Soldier_Gun", SPawnType::Assault);
    auto* rifle = engine::SceneObject::Create("Rifle")->AddComponent<Weapon_Snipe>();
    rifle->_type = static_cast<int>(WeaponType::Snipe);
    rifle->laser = engine::SceneObject::Create("Laser", rifle->gameObject())->AddComponent<Laser>();
    // The rifle joins the weapon manager before birth, with its type and laser already set.
    c.agent->_weaponManager->AddWeapon(rifle);
    // Stops the test here if the rifle does not count as a sniper gun, since the laser checks
    // would then mean nothing.
    ASSERT_TRUE(rifle->IsSnipeGun());
    c.agent->OnBorn();
    EXPECT_EQ(c.agent->_groupId, Wexlo::GROUP_ID::Enemy);  // birth sets the side again
    c.agent->OnTaskEnter(AI_STATE::Aim);
    EXPECT_TRUE(rifle->laser->gameObject()->activeSelf());
    for (AI_STATE next : {AI_STATE::Move, AI_STATE::Reload}) {
        // Aiming again turns the laser back on before each change of state; otherwise the Reload
        // pass would start with it off and prove nothing.
        c.agent->OnTaskEnter(AI_STATE::Aim);
        c.agent->OnTaskEnter(next);
        EXPECT_FALSE(rifle->laser->gameObject()->activeSelf());
    }
}

TEST_F(VariantsTest, AnEyeMinionOpensItsSkillWindowAtThePlayerEveryCycle) {
    auto player = MakeCharacter<battletest::NotingPlayer>("Player", Wexlo::GROUP_ID::LocalPlayer);
    Wexlo::ActorManager::Instance().RegisterActor(player.pawn, Wexlo::GROUP_ID::LocalPlayer);
    // Both intervals are shortened before the minion is made and born, so that cycles come round
    // within the 20 frames below.
    config.fCycleUseSkillInterval = 1;
    config.fSeekAttackBunkerInterval = 1;
    auto c = Unit<BotAgent_Eye>("Eye", SPawnType::Assault);
    c.agent->OnBorn();
    bool assault = false, crouching = false;
    // The two flags are gathered frame by frame, because a trigger that came and went would be
    // missed by one look at the end.
    for (int i = 0; i < 20; ++i) {
        engine::Engine::RunFrames(1);
        assault |= c.agent->Timer(HAIEventFlag::CycleAssault)->isWillTrigger();
        crouching |= c.agent->Timer(HAIEventFlag::PlayerCrouching)->isWillTrigger();
    }
    EXPECT_FALSE(assault);
    EXPECT_FALSE(crouching);
    HEventTimer* skill = c.agent->Timer(HAIEventFlag::ActiveUseSkill);
    EXPECT_TRUE(skill->isWillTrigger());
    // The target has to be the pawn registered above as the local player.
    EXPECT_EQ(skill->Target(), player.pawn);
}

// Its death names it as the dying agent the way the bosses do: a super bomb it carries goes
// without a blast and the throw is cancelled.
TEST_F(VariantsTest, AnEyeMinionsDeathTakesTheSuperBombItCarries) {
    auto c = Unit<BotAgent_Eye>("Eye", SPawnType::Assault);
    c.agent->OnBorn();
    Wexlo::SkillBase row;
    row.id = 6037;
    auto* bomb = engine::SceneObject::Create("Bomb")->AddComponent<ThrowSuperBomb>();
    // Ties the bomb to this minion, which is how the minion's death can be matched to the bomb it
    // carries.
    bomb->InitWithData(c.agent, &row, 0, 0);
    // The carried ball and the ability to hurt are set by hand, so the bomb is caught in the
    // middle of its throw when its owner dies.
    bomb->_ball = engine::SceneObject::Create("Carried");
    bomb->_canHurt = true;
    Kill(c.pawn);
    c.agent->OnDie(false);
    EXPECT_FALSE(bomb->_ball);
    EXPECT_EQ(bomb->CurrentState(), HSkillRoutine::State::CANCEL);
}

TEST_F(VariantsTest, APropCarrierDiesAsASuicideAtItsRoutesEnd) {
    auto c = Unit<BotAgent_Props>("Props", SPawnType::Assault);
    c.agent->OnBorn();
    // This trigger reaches the same handler but must not kill, which shows that the kind of
    // trigger decides and not just any way point.
    c.agent->OnWayPointTrigger(WayPointTriggerType::PauseBehaviour, nullptr, {});
    EXPECT_FALSE(c.agent->DeathDone());
    c.agent->OnWayPointTrigger(WayPointTriggerType::MovePathEnd, nullptr, {});
    EXPECT_TRUE(c.agent->DeathDone());
}

TEST_F(VariantsTest, AFlyerVanishesAtDeathAndLeavesItsExplosionForOneAndAHalfSeconds) {
    engine::Templates::Register("Test/FlyBoom", {{"name", "FlyBoom"}});
    auto c = Unit<BotAgent_Fly>("Fly", SPawnType::Assault);
    // Named before the death, because OnDie is what creates the effect from this template.
    c.agent->explodeEffectPrefab = "Test/FlyBoom";
    c.agent->OnBorn();
    Kill(c.pawn);
    c.agent->OnDie(false);
    EXPECT_FALSE(c.obj->activeSelf());
    // A created copy carries the template's name with "(Clone)" added. It is an object of its own,
    // so hiding the flyer's body does not hide it.
    engine::SceneObject* boom = engine::SceneObject::Find("FlyBoom(Clone)");
    ASSERT_NE(boom, nullptr);
    // The two checks bracket the 1.5 s: at 1.25 s the effect still shows, and at 1.25 + 0.5 = 1.75
    // s it is gone.
    engine::Engine::RunSeconds(1.25f);
    EXPECT_TRUE(boom->activeSelf());
    engine::Engine::RunSeconds(0.5f);
    // The effect is switched off rather than destroyed, so the pointer found above can still be
    // read here.
    EXPECT_FALSE(boom->activeSelf());
}

}  // namespace
