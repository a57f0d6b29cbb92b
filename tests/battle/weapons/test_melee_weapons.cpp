// The grab tool and the slap: the grab's three moves by distance, cover and the empty air, an enemy
// that cannot be pulled, the hand weapon's reload it pauses until the moment each move gives it back;
// the slap's target and damage.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/actors/bases/ActorManager.h"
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

// The player, whose finishing moves can be held: each then waits for the test to play its striking
// moment and its end.
class Mover_MeleeWeapons : public weapontest::Shooter {
public:
    void RiotAttck(Callback attack, Callback succ) override {
        if (!Hold(attack, succ)) Shooter::RiotAttck(std::move(attack), std::move(succ));
    }
    void RiotAttckHead(Callback attack, Callback succ, float time) override {
        if (!Hold(attack, succ)) Shooter::RiotAttckHead(std::move(attack), std::move(succ), time);
    }
    void StartGrab(Callback attack, Callback succ) override {
        if (!Hold(attack, succ)) Shooter::StartGrab(std::move(attack), std::move(succ));
    }
    void StartFloat(Callback attack, Callback succ) override {
        if (!Hold(attack, succ)) Shooter::StartFloat(std::move(attack), std::move(succ));
    }
    // The held move's striking moment; its end (the next move may be held by then).
    void Strike() {
        if (auto a = std::exchange(striking, nullptr)) a();
    }
    void Over() {
        if (auto s = std::exchange(ending, nullptr)) s();
    }

    bool hold = false;
    Callback striking, ending;

private:
    bool Hold(const Callback& attack, const Callback& succ) {
        if (!hold) return false;
        striking = attack;
        ending = succ;
        return true;
    }
};

class GrabTest : public weapontest::WeaponTest {
protected:
    void SetUp() override {
        WeaponTest::SetUp();
        engine::Trace::Capture(true);
        player = MakeCharacter<Mover_MeleeWeapons>("Player", Wexlo::GROUP_ID::LocalPlayer);
        player.pawn->InitWithData(Record(1000));
        player.agent->StateMech().SetNextState(AI_STATE::Std, true);
        player.agent->_isStanded = true;
        Wexlo::ActorManager::Instance().RegisterActor(player.pawn, Wexlo::GROUP_ID::LocalPlayer);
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

    // Cover 4 m ahead on the grab's ray.
    static void Cover() {
        auto* cover = engine::SceneObject::Create("Cover");
        cover->setLayer(9);
        cover->transform().setPosition({0, 0, 4});
        cover->AddComponent<engine::BoxCollider>()->size = {2, 2, 0.4f};
    }

    battletest::Character<Mover_MeleeWeapons> player;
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
    Cover();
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

// The reload a grab breaks into stands still until the move gives it back: at once where no move
// follows, else at the strike, at the empty strike's end, or after the pulled enemy's flight and the
// blows that end it.
TEST_F(GrabTest, TheReloadTheGrabBreaksIntoWaitsForTheMoveThatGivesItBack) {
    enum class Step { Strike, Over, Flight };
    struct Case {
        const char* name;
        std::function<void()> scene;  // what the ray meets
        engine::Vector3 aim;
        std::vector<Step> steps;  // the reload stays paused after each but the last, which gives it back
    };
    const std::vector<Case> cases = {
        {"cover", [] { Cover(); }, {0, 0, 1}, {}},
        {"an enemy that cannot be pulled", [this] { EnemyAt(5, false); }, {0, 0, 1}, {}},
        {"a dead enemy", [this] { EnemyAt(5)->_hitPoint.Init(0, 1000, 0, 0); }, {0, 0, 1}, {}},
        {"the sky", [] {}, {0, 1, 0}, {Step::Strike, Step::Over}},
        {"the far strike", [this] { EnemyAt(12); }, {0, 0, 1}, {Step::Strike}},
        {"the head strike", [this] { EnemyAt(1); }, {0, 0, 1}, {Step::Strike}},
        {"the pull", [this] {
             EnemyAt(5);
             flight->StopDistance = 0.5f;  // as the units' templates have it: the flight ends
         },
         {0, 0, 1},
         {Step::Strike, Step::Over, Step::Flight, Step::Strike, Step::Over, Step::Strike, Step::Over}},
    };
    player.agent->hold = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.scene();
        master->_isReloading = true;
        master->_currReloadTime = 2;
        grab->Aim({0, 0, 0}, c.aim);
        player.agent->StartFireGrab();
        grab->LateUpdate();
        EXPECT_FALSE(grab->enabled());
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(master->_ReloadInterrupt);
            engine::Engine::Frame();
            EXPECT_FLOAT_EQ(master->CurrReloadTime(), 2) << "paused";
            switch (c.steps[i]) {
                case Step::Strike: player.agent->Strike(); break;
                case Step::Over: player.agent->Over(); break;
                case Step::Flight:
                    ASSERT_TRUE(flight->isBign);
                    ASSERT_TRUE(engine::Engine::RunUntil([&] { return !flight->isBign; }, 100));
                    break;
            }
        }
        EXPECT_FALSE(master->_ReloadInterrupt);
        engine::Engine::Frame();
        EXPECT_LT(master->CurrReloadTime(), 2) << "running again";
        // The next case starts from rest.
        player.agent->striking = player.agent->ending = nullptr;
        for (const char* name : {"Enemy", "Cover"})
            if (engine::SceneObject* o = engine::SceneObject::Find(name)) engine::SceneObject::Destroy(o);
        master->_isReloading = false;
        master->_currReloadTime = 0;
        grab->ISuse = true;
        engine::Engine::Frame();
    }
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
