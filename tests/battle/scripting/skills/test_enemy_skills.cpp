// The enemy routines and their projectiles: the lobbed ball's landing after 70 steps and its aim at
// the player's bunker, a throw
// cancelled in its delay, the broken worm's refused throw, the marker every enemy death removes, the jet aimed where its target
// stands at the throw; the needle's contact rules, lifetime and trail; the sound blast's fixed
// radius; spiders shot or orphaned dealing nothing and vanishing once; a melee cast without a target;
// the slap's timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/actors/player/Bunker.h"
#include "battle/scripting/objects/ObjectsFixture.h"
#include "battle/scripting/objects/ShootablePawns.h"
#include "battle/scripting/skills/enemy/EnemySkillSupport.h"
#include "battle/scripting/skills/enemy/MeleeSkills.h"
#include "battle/scripting/skills/enemy/SkillProjectiles.h"
#include "battle/scripting/skills/enemy/ThrownSkills.h"
#include "core/EventDispatcher.h"
#include "data/records/ActorRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

using objectstest::Unit;
using Wexlo::GROUP_ID;
using State_EnemySkills = HSkillRoutine::State;

class EnemySkillTest : public objectstest::ObjectsTest {
protected:
    // Each routine gets the address of the fixture's single row, so the defaults set here
    // (cool-down 10, base damage 40, range 3) hold for all of them, and a test changes what it
    // needs afterwards. The power passed is 0, so an enemy's damage is 0 times its factor plus 40,
    // which is the "hit 40" the slap test looks for.
    template <class R>
    R* MakeRoutine(Wexlo::AIAgent* owner, float prepare = 0.1f, float duration = 1) {
        row.id = 6030;
        row.fCoolDown = 10;
        row.fDuration = duration;
        row.iEnemyBaseDamage = 40;
        row.fSkillDamageRange = 3;
        auto* r = engine::SceneObject::Create("Routine")->AddComponent<R>();
        r->InitWithData(owner, &row, 0, 0);
        // These fields are written after InitWithData because a freshly initialised routine starts
        // inside its first cool-down. Clearing the flags earlier would leave the following Cast
        // refused.
        r->_prepareDuration = prepare;
        r->_inFirstCD = false;  // ready at once, with its cool-down kept
        r->_inCD = false;
        return r;
    }
    // An object that flies by the engine's own bodies, gravity on.
    static engine::SceneObject* Body(const engine::Vector3& at) {
        auto* obj = engine::SceneObject::Create("Ball");
        obj->transform().setPosition(at);
        obj->setLayer(2);
        auto* body = obj->AddComponent<engine::Rigidbody>();
        // The body starts kinematic, so it stays where it was placed while it is carried. It
        // begins to move when Launch or a throw takes it over.
        body->isKinematic = true;
        return obj;
    }
    // The row is a member, not a local of MakeRoutine, because routines are handed its address and
    // run on after that function has returned.
    Wexlo::SkillBase row;
};

TEST_F(EnemySkillTest, ALobOf1point4SecondsTakes70StepsAndLandsOnTheAimPoint) {
    engine::Time::setFrameStep(0.02f);
    // A flight of 1.4 s at 0.02 s a step is 1.4 / 0.02 = 70 steps.
    ASSERT_EQ(enemyskills::FlightSteps(1.4f), 70.0f);
    const engine::Vector3 from{0, 3, 0}, to{4, 0.5f, 12};
    engine::SceneObject* ball = Body(from);
    enemyskills::Launch(ball, true, enemyskills::CalcVelocity(from, to, 1.4f));
    // The clock is read after Launch, so steps() counts the flight alone and not any time that
    // passed before it.
    const double start = engine::Time::fixedTime();
    // Adding 0.5 before the truncation rounds to the nearest step. Without it an elapsed time of
    // 1.39999 s would give 69 steps instead of 70.
    auto steps = [&] { return static_cast<int>((engine::Time::fixedTime() - start) / 0.02 + 0.5); };
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return steps() >= 70; }, 100));
    // The count must be exactly 70, not merely at least 70. One step more would carry the ball
    // past the aim point before its position is read.
    ASSERT_EQ(steps(), 70);
    const engine::Vector3 at = ball->transform().position();
    EXPECT_NEAR(at.x, to.x, 1e-3f);
    EXPECT_NEAR(at.y, to.y, 1e-3f);
    EXPECT_NEAR(at.z, to.z, 1e-3f);
}

// The ball is sent to the local player's current bunker, not to the player standing behind it;
// only a player in no bunker is aimed at himself.
TEST_F(EnemySkillTest, TheSuperBombAimsAtThePlayersBunkerOrAtHimOutsideOne) {
    auto player = MakeCharacter<battletest::NotingPlayer>("Player", GROUP_ID::LocalPlayer);
    player.obj->transform().setPosition({0, 0, 1.6f});
    // The casts below pass no target object, so the aim has to come from the player registered
    // here.
    Wexlo::ActorManager::Instance().RegisterActor(player.pawn, GROUP_ID::LocalPlayer);
    auto* cover = engine::SceneObject::Create("Bunker0")->AddComponent<Bunker>();
    cover->transform().setPosition({0, 0, 2});
    Unit boss = UnitAt("Boss", GROUP_ID::Enemy, {0, 0, 30});
    // Player and bunker stand 0.4 apart on z, so 2 against 1.6 tells which of the two was aimed
    // at.
    for (bool inCover : {true, false}) {
        SCOPED_TRACE(inCover);
        player.agent->GetMoveInfo().curBunker = inCover ? cover : nullptr;
        auto* bomb = MakeRoutine<ThrowSuperBomb>(boss.agent);
        bomb->_ball = engine::SceneObject::Create("Carried");
        // Cast also has an overload taking a Vector3, so the null is given the object pointer type
        // to name the overload meant.
        bomb->Cast(static_cast<engine::SceneObject*>(nullptr));
        // No frame runs between Cast and this check, so the bomb's aim is already fixed inside
        // Cast. The jet further down behaves differently and takes its aim at the throw.
        EXPECT_EQ(bomb->_targetPosition, inCover ? engine::Vector3(0, 0, 2) : engine::Vector3(0, 0, 1.6f));
    }
}

// Cancelled or orphaned in the 0.3 s before the throw: nothing flies, nothing is left behind.
TEST_F(EnemySkillTest, ABombCancelledBeforeItsThrowThrowsNothingAndCoolsDown) {
    Unit boss = UnitAt("Boss", GROUP_ID::Enemy, {0, 0, 10});
    auto* bomb = MakeRoutine<ThrowSuperBomb>(boss.agent);
    // A Ref turns false once its object is destroyed. That lets the test ask about the ball after
    // the routine has let go of it, which a raw pointer could not do.
    engine::Ref<engine::SceneObject> ball = engine::SceneObject::Create("Carried");
    bomb->_ball = ball.get();
    bomb->Cast(static_cast<engine::SceneObject*>(nullptr));
    // The first frame runs the preparation and the second the cast, which leaves the routine in
    // POST with the throw still waiting. Cancelling any earlier would not test the pending throw.
    engine::Engine::RunFrames(2);  // prepared, cast: the throw is pending
    ASSERT_EQ(bomb->CurrentState(), State_EnemySkills::POST);
    bomb->Cancel();
    engine::Engine::RunFrames(4);  // past the 0.3 s
    EXPECT_EQ(bomb->CurrentState(), State_EnemySkills::NONE);
    EXPECT_TRUE(bomb->InCD());
    EXPECT_FALSE(bomb->_ball);
    EXPECT_FALSE(ball) << "the carried ball is destroyed";
    bomb->ThrowJet();  // a late throw with nothing carried does nothing
    EXPECT_FALSE(bomb->_ball);
}

// Answers the one question about the owner with yes, so the test needs no real worm. The skill id
// is then what separates a refused throw from an allowed one.
class BrokenWormBomb : public ThrowSuperBomb {
protected:
    bool OwnerIsBrokenWorm() const override { return true; }
};

TEST_F(EnemySkillTest, ABrokenWormCasting6037GetsNoThrowAndAFullCoolDown) {
    for (int id : {6037, 6030}) {
        SCOPED_TRACE(id);
        Unit worm = UnitAt("Worm", GROUP_ID::Enemy, {0, 0, 10});
        auto* bomb = MakeRoutine<BrokenWormBomb>(worm.agent);
        // MakeRoutine gives every routine the row's id 6030, so the id under test is written over
        // it before the cast.
        bomb->_id = id;
        engine::Ref<engine::SceneObject> ball = engine::SceneObject::Create("Carried");
        bomb->_ball = ball.get();
        bomb->Cast(static_cast<engine::SceneObject*>(nullptr));
        engine::Engine::RunFrames(6);
        // In both cases the routine ends up with an empty _ball, so that field cannot tell them
        // apart. The Ref can: with 6037 the ball object is destroyed, with 6030 it still exists
        // because it was thrown.
        EXPECT_EQ(!ball, id == 6037) << "only the worm's own skill is refused its throw";
        EXPECT_FALSE(bomb->_ball);
        EXPECT_TRUE(bomb->InCD());
    }
}

TEST_F(EnemySkillTest, AMeleeCastWithoutATargetObjectStrikesNobody) {
    Unit dog = UnitAt("Dog", GROUP_ID::Enemy, {0, 0, 1});
    Unit player = UnitAt("Player", GROUP_ID::LocalPlayer, {0, 0, 0});
    // The player is the dog's AI target and stands 1 away, inside the damage range of 3. Neither
    // distance nor a lack of an AI target can therefore explain that nobody is hit.
    dog.agent->Target(player.pawn);
    auto* melee = MakeRoutine<SkillMeleeAtk>(dog.agent);
    melee->skillPrefab = "Item/Missing";
    melee->Cast(static_cast<engine::SceneObject*>(nullptr));
    engine::Engine::RunFrames(3);
    EXPECT_EQ(Hits(player), 0);
    EXPECT_TRUE(melee->InCD()) << "the base states still ran";
}

TEST_F(EnemySkillTest, AnyEnemysDeathRemovesTheBombsMarker) {
    Unit boss = UnitAt("Boss", GROUP_ID::Enemy, {0, 0, 10});
    Unit other = UnitAt("Other", GROUP_ID::Enemy, {5, 0, 10});
    auto* bomb = MakeRoutine<ThrowSuperBomb>(boss.agent);
    engine::Ref<engine::SceneObject> marker = engine::SceneObject::Create("Marker");
    bomb->_rangeDrawer = marker.get();
    engine::Ref<engine::SceneObject> ball = engine::SceneObject::Create("Carried");
    bomb->_ball = ball.get();
    bomb->_canHurt = true;
    // The options carry their values as std::any, which hands a value back only under the exact
    // type it was stored with. The pointer is therefore stored as AIAgent* and not as a pointer to
    // a derived agent, which a handler asking for AIAgent* would not get.
    EventDispatcher::SendEvent("SomeEnemyDead", Options{static_cast<Wexlo::AIAgent*>(other.agent)});
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(marker);
    EXPECT_TRUE(bomb->_ball) << "another's death leaves the ball";
    // No frame runs after this event, so the ball is dropped and the state set to CANCEL while the
    // event is being handled.
    EventDispatcher::SendEvent("SomeEnemyDead", Options{static_cast<Wexlo::AIAgent*>(boss.agent)});
    EXPECT_FALSE(bomb->_ball) << "the owner's death takes it without a blast";
    EXPECT_EQ(bomb->CurrentState(), State_EnemySkills::CANCEL);
}

TEST_F(EnemySkillTest, AJetLandsWhereItsCastTargetStandsAtTheThrow) {
    engine::Time::setFrameStep(0.02f);
    Unit zombie = UnitAt("Zombie", GROUP_ID::Enemy, {0, 0, 10});
    auto* jet = MakeRoutine<ZombieSkill_jet>(zombie.agent);
    auto* target = engine::SceneObject::Create("Target");
    target->transform().setPosition({0, 0, 0});
    jet->_jet = Body({0, 2, 10});
    // The long delay keeps the grenade from exploding by itself during the 22 frames of the test,
    // which are only 0.44 s.
    jet->_jet->AddComponent<GrenadeController>()->explodeDelayTime = 99;
    jet->Cast(target);
    // Two frames bring the routine past its cast, with the throw still waiting. The target moves
    // only then, so a position taken at the cast would still be (0, 0, 0).
    engine::Engine::RunFrames(2);
    target->transform().setPosition({3, 0, 1});  // moves before the throw
    engine::Engine::RunFrames(20);                // 0.3 s later the jet flies
    ASSERT_FALSE(jet->_jet);
    EXPECT_EQ(jet->_targetPosition, engine::Vector3(3, 0, 1));
}

struct NeedleContact {
    const char* what;
    int layer;
    // When set, the contact is the thrower's own zone collider instead of a new surface, and the
    // layer in that row is not used to build anything.
    bool throwersZone;
    // When set, one frame runs between Fire and the contact. That frame is the whole difference
    // between "cover at once" and "cover later".
    bool afterGrace;
    // The expected outcome: a needle that bursts is inactive right after the contact.
    bool blasts;
};

TEST_F(EnemySkillTest, ANeedleBurstsOnWhatItMeetsButNotOnCoverAtFirstNorOnItsThrowersOwn) {
    // The player's zone and the thrower's zone are both listed with layer 8 but end differently,
    // so the layer alone cannot decide a contact. The needle must also look at whose zone it met.
    const NeedleContact cases[] = {
        {"ground", 10, false, false, true},     {"cover at once", 9, false, false, false},
        {"cover later", 9, false, true, true},  {"own enemy layer", 14, false, false, false},
        {"player zone", 8, false, false, true}, {"thrower's zone", 8, true, false, false},
        {"other layer", 2, false, true, false},
    };
    for (const NeedleContact& c : cases) {
        SCOPED_TRACE(c.what);
        Unit thrower = UnitAt("Thrower", GROUP_ID::Enemy, {0, 0, 20}, 1, 8);
        thrower.obj->setLayer(14);
        auto* needle = engine::SceneObject::Create("Needle")->AddComponent<NeedlingController>();
        needle->_acOwner = thrower.pawn;
        needle->Fire({0, 0, 0});
        if (c.afterGrace) engine::Engine::RunFrames(1);
        // The zone is found by a name that begins with the unit's name. Renaming the unit
        // "Thrower" without changing this string makes Find miss it.
        engine::Collider* other =
            c.throwersZone ? thrower.obj->transform().Find("Thrower_zone0")->gameObject()->GetComponent<engine::Collider>()
                           : Surface(c.layer);
        // The contact is delivered by a direct call rather than by the physics, so the test
        // decides exactly how many frames lie between Fire and the touch.
        needle->OnTriggerEnter(other);
        EXPECT_EQ(!needle->IsActive(), c.blasts);
    }
}

TEST_F(EnemySkillTest, ANeedleThatMeetsNothingGoesAfter3SecondsShowingItsTrail) {
    engine::Time::setFrameStep(0.1f);
    auto* needle = engine::SceneObject::Create("Needle")->AddComponent<NeedlingController>();
    needle->_particles = {"", ""};  // blank templates: the index still moves
    // The needle component goes with its object, so after the end of its lifetime only this Ref
    // may be asked, not the raw pointer.
    engine::Ref<engine::SceneObject> alive = needle->gameObject();
    needle->Fire({0, 0, 10});
    // 29 frames of 0.1 s are 2.9 s, just short of the lifetime. Three more make 3.2 s, by which
    // time the object must be gone.
    engine::Engine::RunFrames(29);
    EXPECT_TRUE(needle->IsActive());
    // The index reaches 9 with only two templates in the list, so it counts on and does not wrap
    // at the list's size.
    EXPECT_EQ(needle->_pIdx, 9);
    engine::Engine::RunFrames(3);
    EXPECT_FALSE(alive);
}

TEST_F(EnemySkillTest, TheSoundBlastHurtsARadiusOf2WhateverItsMarkerShows) {
    Unit caster = UnitAt("Caster", GROUP_ID::Enemy, {0, 0, 20});
    // The two players stand at 1.5 and 2.8, on either side of the radius of 2.
    Unit near = UnitAt("Near", GROUP_ID::LocalPlayer, {1.5f, 0, 0});
    Unit far = UnitAt("Far", GROUP_ID::LocalPlayer, {2.8f, 0, 0});
    auto* blast = engine::SceneObject::Create("Blast")->AddComponent<SkillItemLineToTarget>();
    blast->_acOwner = caster.pawn;
    blast->_damageRadius = 2;
    blast->_damage = 30;
    engine::Ref<engine::SceneObject> alive = blast->gameObject();
    blast->Fire({0, 0, 0});
    // The hit is counted before any frame has run, so the damage is dealt within Fire itself.
    EXPECT_EQ(Hits(near, "hit 30 "), 1);
    EXPECT_EQ(Hits(far), 0);
    engine::Engine::RunFrames(8 * 2 + 1);
    EXPECT_FALSE(alive) << "the blast object is removed after it";
}

TEST_F(EnemySkillTest, ASpiderShotOrOrphanedDealsNothingAndVanishesOnce) {
    // Capturing has to be on before the first spider vanishes, because vanished() counts lines in
    // the captured trace.
    engine::Trace::Capture(true);
    Unit thrower = UnitAt("Thrower", GROUP_ID::Enemy, {0, 0, 20});
    Unit player = UnitAt("Player", GROUP_ID::LocalPlayer, {0, 0, 0.5f});
    // Builds a spider with a collider, its controller and a pawn that can be shot. Its damage
    // radius of 3 easily covers the player 0.5 away, so a vanishing that dealt damage would reach
    // him.
    auto make = [&] {
        auto* obj = engine::SceneObject::Create("Spider");
        obj->AddComponent<engine::SphereCollider>();
        auto* spider = obj->AddComponent<SpiderController>();
        obj->AddComponent<ExPawn>()->InitWithData(nullptr);
        spider->_acOwner = thrower.pawn;
        spider->_damageRadius = 3;
        return spider;
    };
    // Counts the trace lines in which a spider's blast hits an empty list. The count runs over the
    // whole test, so it stands at 1 after the first spider and at 2 after the second.
    auto vanished = [] {
        const auto& lines = engine::Trace::Captured();
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("blast Spider hits []") != std::string::npos;
        });
    };
    SpiderController* shot = make();
    shot->Fire({0, 0, 0});
    auto* pawn = shot->GetComponent<ExPawn>();
    // Three more shots at the dead spider: no second death.
    for (int i = 0; i < 13; ++i) pawn->OnHit(nullptr, 1, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    // Of the 13 shots of 1 damage the tenth kills the spider, and the last three land on a dead
    // pawn. They must not add a second vanishing line.
    EXPECT_FALSE(shot->IsActive());
    EXPECT_FALSE(pawn->IsAlived());
    EXPECT_EQ(vanished(), 1);
    EXPECT_FALSE(shot->GetComponent<engine::SphereCollider>()->enabled()) << "its body takes no more shots";
    SpiderController* orphan = make();
    orphan->Fire({0, 0, 0});
    // The thrower gets a record of 1000 hit points and then loses exactly 1000. The spider finds
    // its owner dead on the next frame, so one frame has to run before the check.
    thrower.pawn->InitWithData(Record(1000));
    thrower.pawn->HPChange(-1000);
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(orphan->IsActive());
    EXPECT_EQ(Hits(player), 0);
    // Shot down after it vanished, it does not vanish again.
    auto* orphanPawn = orphan->GetComponent<ExPawn>();
    for (int i = 0; i < 10; ++i)
        orphanPawn->OnHit(nullptr, 1, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    EXPECT_EQ(vanished(), 2);
}

TEST_F(EnemySkillTest, ASlapShowsItsItemAtTwoThirdsAndHitsOnceAtItsPreparationTime) {
    engine::Time::setFrameStep(0.05f);
    // In the third case the preparation time of 3 s is longer than the 1 s the routine posts. The
    // routine ends before the hit is due, yet it must still complete.
    struct Case {
        const char* what;
        float prepare;
        bool targetAlive;
        int hits;
    } cases[] = {{"0.6 s slap", 0.6f, true, 1}, {"dead target", 0.6f, false, 0}, {"longer than the routine", 3, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Unit zombie = UnitAt("Zombie", GROUP_ID::Enemy, {0, 0, 1});
        Unit player = UnitAt("Player", GROUP_ID::LocalPlayer, {0, 0, 0});
        if (!c.targetAlive) player.pawn->HPChange(-1000);
        zombie.agent->Target(player.pawn);
        auto* slap = MakeRoutine<ZombieSkill_slap>(zombie.agent, c.prepare, 1);
        slap->Cast(engine::Vector3(0, 0, 0));
        // Two thirds of 0.6 s is 0.4 s. Seven frames of 0.05 s stop at 0.35 s and two more reach
        // 0.45 s, so the pair of checks encloses that moment.
        engine::Engine::RunFrames(7);  // 0.35 s: before two thirds of 0.6
        EXPECT_FALSE(slap->_hurtEffect);
        engine::Engine::RunFrames(2);  // 0.45 s
        // The dead target also has a preparation of 0.6 s, so the item is shown for it too and
        // only the hit is left out.
        EXPECT_EQ(slap->_hurtEffect, c.prepare < 1);
        engine::Engine::RunFrames(40);
        EXPECT_EQ(Hits(player, "hit 40 "), c.hits);
        EXPECT_EQ(slap->CurrentState(), State_EnemySkills::NONE) << "the cast completes";
    }
}

}  // namespace
