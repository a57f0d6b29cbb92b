// The grab tool and the slap: the grab's three moves by distance, cover and the empty air, an enemy
// that cannot be pulled, the hand weapon's reload it breaks into; the slap's target and damage.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/actors/companions/AutoPhysical.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "battle/weapons/WeaponFixture.h"
#include "battle/weapons/melee/Hweapon_Slap.h"
#include "battle/weapons/melee/Hweapon_grab.h"
#include "common/GlobalMiscData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"

namespace {

using weapontest::ProbePawn;
using weapontest::TestGun;

// A melee fighter: its hurt reaction ends at once and calls back.
class Fighter_MeleeWeapons : public weapontest::Victim {
public:
    void EnterHurtState(Callback callback) override {
        Note("hurt");
        if (callback) callback();
    }
};

class GrabTest : public weapontest::WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        engine::Trace::Capture(true);
        player = MakeShooter();
        holder = player.obj->AddComponent<PVEWeaponManager>();
        player.agent->_weaponManager = holder;
        master = MakeGun(player.pawn, 1001);
        master->Init(player.pawn, holder);
        holder->_weaponMap[0] = master;
        grab = engine::SceneObject::Create("Grab")->AddComponent<TestGun<Hweapon_grab>>();
        grab->_weaponEffect.GrabEffect = "Effect/Grab/GrabLightning";
        grab->Init(player.pawn, holder);
        grab->InitWeaponData(nullptr, 0, nullptr);
        holder->_weaponMap[2] = grab;
        grab->setEnabled(false);
    }

    // An enemy whose head zone the grab's ray (from the origin along +z) meets after `distance` m.
    ProbePawn* EnemyAt(float distance, bool canBePulled = true) {
        ProbePawn* enemy =
            MakeTarget<Fighter_MeleeWeapons>("Enemy", {0, 0, 0.5f + distance + 0.3f},
                                             {{"Head", Wexlo::BodyType::Head, {0, 0, 0}, 0.3f}}, &brain);
        enemy->_head = enemy->transform().Find("Head")->gameObject();
        if (canBePulled) flight = enemy->gameObject()->AddComponent<AutoPhysical>();
        return enemy;
    }

    // The grab button: the grab fires along `dir` until a move or the end of the frames.
    void Grab(engine::Vector3 dir = {0, 0, 1}) {
        grab->Aim({0, 0, 0}, dir);
        player.agent->StartFireGrab();
        engine::Engine::RunFrames(8);
    }

    static bool Traced(const std::string& fragment) {
        const auto& lines = engine::Trace::Captured();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(fragment) != std::string::npos; });
    }

    battletest::Character<weapontest::Shooter> player;
    PVEWeaponManager* holder = nullptr;
    TestGun<>* master = nullptr;
    TestGun<Hweapon_grab>* grab = nullptr;
    Fighter_MeleeWeapons* brain = nullptr;
    AutoPhysical* flight = nullptr;
};

TEST_F(GrabTest, TheDistanceChoosesTheMoveAndTheFinishingBlowsOverkill) {
    struct Case {
        const char* name;
        float distance;
        std::vector<weapontest::Hit> hits;  // what the enemy was handed, in order
        bool pulled;
    };
    const std::vector<Case> cases = {
        {"12 m: the far strike kills with health + 10000", 12,
         {{0, Wexlo::BodyType::Head, "Head", true}, {11000, Wexlo::BodyType::Head, "Head", true}}, false},
        {"5 m: the pull flies it to the player", 5, {{0, Wexlo::BodyType::Head, "Head", true}}, true},
        {"1 m: the head strike kills it by its own head", 1,
         {{0, Wexlo::BodyType::Head, "Head", true}, {11000, Wexlo::BodyType::Head, "Head", true}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProbePawn* enemy = EnemyAt(c.distance);
        Grab();
        ASSERT_EQ(enemy->hits.size(), c.hits.size());
        for (size_t i = 0; i < c.hits.size(); ++i) {
            EXPECT_FLOAT_EQ(enemy->hits[i].damage, c.hits[i].damage) << i;
            EXPECT_EQ(enemy->hits[i].zone, c.hits[i].zone) << i;
            EXPECT_EQ(enemy->hits[i].part, c.hits[i].part) << i;
            EXPECT_EQ(enemy->hits[i].crit, c.hits[i].crit) << i;
        }
        EXPECT_EQ(flight->isBign, c.pulled);
        if (c.pulled) {
            EXPECT_EQ(flight->StartPos(), &enemy->transform());
            EXPECT_EQ(flight->EndPos(), &player.pawn->transform());
            EXPECT_EQ(brain->StateMech().CurrentState(), AI_STATE::BegGrab);
            EXPECT_TRUE(brain->_hasDeadAni && brain->_hasHeadshotAni);
        }
        EXPECT_FALSE(grab->enabled());
        EXPECT_TRUE(grab->ISuse);
        EXPECT_EQ(grab->TargetPawn.get(), nullptr);
        EXPECT_FALSE(grab->ThirdWeaponEffect->activeSelf());
        engine::SceneObject::Destroy(enemy->gameObject());
        engine::Engine::RunFrames(1);
    }
}

TEST_F(GrabTest, AnEnemyThatCannotBePulledIsLeftAloneAndTheGrabIsReadyAgain) {
    ProbePawn* enemy = EnemyAt(5, false);
    Grab();
    EXPECT_TRUE(enemy->hits.empty());
    EXPECT_EQ(brain->Count("hurt"), 0);
    EXPECT_FALSE(grab->enabled());
    EXPECT_TRUE(grab->ISuse);
}

TEST_F(GrabTest, CoverStopsTheGrabWithoutAMoveAndTheSkyPlaysTheEmptyHeadStrike) {
    auto* cover = engine::SceneObject::Create("Cover");
    cover->setLayer(9);
    cover->transform().setPosition({0, 0, 4});
    cover->AddComponent<engine::BoxCollider>()->size = {2, 2, 0.4f};
    ASSERT_NE(grab->_lightning.get(), nullptr);  // the effect's lightning, hidden at rest
    EXPECT_FALSE(grab->ThirdWeaponEffect->activeSelf());
    Grab();
    EXPECT_FALSE(grab->enabled());
    EXPECT_TRUE(grab->ThirdWeaponEffect->activeSelf());  // the lightning stays on the cover
    EXPECT_EQ(player.agent->StateMech().CurrentState(), AI_STATE::Std);

    Grab({0, 1, 0});
    EXPECT_TRUE(Traced("grab meets nothing: empty head strike"));
    EXPECT_FALSE(grab->enabled());
    EXPECT_EQ(player.agent->StateMech().CurrentState(), AI_STATE::Std);  // back after the strike
    EXPECT_FALSE(grab->ThirdWeaponEffect->activeSelf());
    EXPECT_TRUE(grab->ISuse);
}

// The reload a grab breaks into must not hang when no move gives it back (here: cover).
TEST_F(GrabTest, AGrabDuringTheReloadInterruptsItAndGivesItBackWhenItStops) {
    master->_isReloading = true;
    master->_currReloadTime = 2;
    auto* cover = engine::SceneObject::Create("Cover");
    cover->setLayer(9);
    cover->transform().setPosition({0, 0, 4});
    cover->AddComponent<engine::BoxCollider>()->size = {2, 2, 0.4f};
    grab->Aim({0, 0, 0}, {0, 0, 1});
    player.agent->StartFireGrab();
    grab->LateUpdate();
    EXPECT_FALSE(grab->enabled());
    EXPECT_FALSE(master->_ReloadInterrupt);
    engine::Engine::RunFrames(40);  // 5 s: the reload ran to its end
    EXPECT_FALSE(master->IsReloading());
}

TEST_F(GrabTest, TheGrabFiresOnlyWhileItsOwnerLives) {
    ProbePawn* enemy = EnemyAt(5);
    player.pawn->_hitPoint.Init(0, 1000, 0, 0);
    grab->Aim({0, 0, 0}, {0, 0, 1});
    player.agent->StartFireGrab();
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(enemy->hits.empty());
    EXPECT_FALSE(grab->IsFiring());
}

class SlapTest : public weapontest::WeaponTest {};

TEST_F(SlapTest, TheSlapLandsOnTheTargetAsAWholeNumberUnlessItIsAnAllyInAVersusGame) {
    auto zombie = MakeCharacter("Zombie", Wexlo::GROUP_ID::Enemy);
    zombie.pawn->InitWithData(Record(100));
    ProbePawn* target = MakeTarget("Target", {0, 0, 30}, {});
    zombie.agent->Target(target);
    auto* slap = engine::SceneObject::Create("Slap")->AddComponent<TestGun<Hweapon_Slap>>();
    slap->Init(zombie.pawn, nullptr);
    slap->_damage = 12.8f;
    slap->Aim({0, 0, 0}, {0, 1, 0});  // the cast meets nothing
    slap->StartAttack();
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FLOAT_EQ(target->hits[0].damage, 12);
    EXPECT_EQ(target->hits[0].part, "");
    EXPECT_FALSE(target->hits[0].crit);

    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::PVP;
    target->AIAgent()->Side = zombie.agent->Side;
    slap->StartAttack();
    EXPECT_EQ(target->hits.size(), 1u);

    zombie.pawn->_hitPoint.Init(0, 100, 0, 0);
    GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::SinglePVE;
    slap->StartAttack();
    EXPECT_EQ(target->hits.size(), 1u);
}

}  // namespace
