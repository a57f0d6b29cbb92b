// The character pawn: agents gathered and cached by type, a single spawn, the guard time, the
// armour rules, whole damage and the stagger a player's weapon skill carries, the damage filters'
// displays, item skills and the healing after an item.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleFixture.h"
#include "battle/interface/PanelFixture.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/MoveAgent.h"
#include "engine/navigation/NavMeshAgent.h"
#include "battle/actors/player/AIPlayer.h"
#include "battle/interface/BattleIndicator.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/interface/UIAgent.h"
#include "battle/scripting/objects/BombPawnCtrl.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "battle/stage/PVEGameManager.h"
#include "battle/stage/PVELevelManager.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/HWeapon.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "core/EventDispatcher.h"
#include "data/records/ActorRecords.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using battletest::BattleTest;
using battletest::Character;
using battletest::NotingAgent;

// Adds a listener for the "AI_OnHit" event and two helpers to the battle fixture: Shooter builds
// an armed attacker, and Shoot delivers one hit straight to the victim's pawn. What the victim's
// brain received is then read from its journal.
class ActionControllerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        EventDispatcher::RegEvent("AI_OnHit", onHitNoted_);
    }
    void TearDown() override {
        EventDispatcher::UnRegEvent("AI_OnHit", onHitNoted_);  // it writes to this fixture
        BattleTest::TearDown();
    }
    // An attacker whose master weapon fires rounds of the type.
    static Character<> Shooter(WeaponBulletType bullet) {
        // The weapon manager goes on while the object is still inactive, so the brain already has
        // it when the next line asks for it.
        auto c = MakeCharacter("Shooter", Wexlo::GROUP_ID::Enemy,
                               [](engine::SceneObject* o) { o->AddComponent<PVEWeaponManager>(); });
        auto* wm = c.agent->_weaponManager.get();
        auto* gun = engine::SceneObject::Create("Gun")->AddComponent<HWeapon>();
        gun->_WeaponBulletType = bullet;
        // It is the only weapon added, so its bullet type is the one the armour rules get to see.
        wm->AddWeapon(gun);
        return c;
    }
    // Point and direction are zero, no part is named and the hit is not critical, so the outcome
    // depends on attacker, damage and zone alone.
    static void Shoot(Pawn* attacker, Pawn* victim, float damage, Wexlo::BodyType zone) {
        victim->OnHit(attacker, damage, {}, {}, zone, nullptr, false);
    }

    std::vector<std::string> onHit;  // "AI_OnHit" options
    // The name is taken out as exactly std::string; a sender passing another type, such as a char
    // pointer, would make any_cast throw.
    EventDispatcher::OnEvent onHitNoted_{[this](bool, const MaybeOptions& o) {
        onHit.push_back(std::any_cast<std::string>(o->at(0)));
        return MaybeOptions{};
    }};
};

// Follows a pawn from waking through loading to spawning, then gives another one two brains of the
// same type.
TEST_F(ActionControllerTest, AgentsAreGatheredOnceAndFoundByTypeThroughTheCache) {
    auto c = MakeCharacter("Soldier", Wexlo::GROUP_ID::Enemy, [](engine::SceneObject* o) {
        o->AddComponent<engine::Animator>();
        o->AddComponent<AniAgent>();
        o->AddComponent<MoveAgent>();
    });
    EXPECT_EQ(c.pawn->AIAgent(), c.agent);
    EXPECT_EQ(c.agent->AcOwner(), c.pawn);  // the brain got its owner
    EXPECT_EQ(c.pawn->GetAgent<Wexlo::AIAgent>(), c.agent);
    // The same question is asked twice on purpose: the second answer may come from the cache and
    // must equal the first.
    EXPECT_EQ(c.pawn->GetAgent<Wexlo::AIAgent>(), c.agent);
    // The concrete type leads to the same brain as its base type, so the lookup does not depend on
    // which of the two the caller names.
    EXPECT_EQ(c.pawn->GetAgent<NotingAgent>(), c.agent);
    auto* ani = c.obj->GetComponent<AniAgent>();
    EXPECT_EQ(c.pawn->GetAgent<AniAgent>(), ani);  // not an HObject: found as a component
    EXPECT_EQ(ani->_objOwner.get(), c.pawn);
    // A type the pawn does not have gives null, so callers have to check.
    EXPECT_EQ(c.pawn->GetAgent<HWeapon>(), nullptr);

    // Loading hands the brain its animation agent; spawning brings it alive once.
    c.pawn->InitWithData(Record(100));
    EXPECT_EQ(c.agent->AniAgent(), ani);
    c.pawn->Spawn();
    // The second call must not bring the brain alive again, or its OnBorn would run twice.
    c.pawn->Spawn();
    EXPECT_EQ(c.agent->Count("born"), 1);
    EXPECT_TRUE(c.pawn->IsSpawned());
    EXPECT_TRUE(c.agent->_isActive);

    // Two agents of one type are a content error: the pawn's creation stops there.
    engine::Log::ClearLines();
    // MakeCharacter adds one NotingAgent itself and this lambda adds the other. The log was
    // cleared just before, so the message found next comes from this creation.
    auto twice = MakeCharacter("Twice", Wexlo::GROUP_ID::Enemy,
                               [](engine::SceneObject* o) { o->AddComponent<NotingAgent>(); });
    EXPECT_TRUE(engine::Log::Contains("two agents of type"));
    EXPECT_EQ(twice.pawn->AIAgent(), nullptr);
}

// A hoplite stops plain rounds at the chest but not at the head, and piercing rounds pass. The
// bomb-only kind stops plain rounds even at the head and yields to a bomb pawn or to bursting
// rounds. An assault pawn has no such armour.
TEST_F(ActionControllerTest, ArmourLetsPlainRoundsThroughOnlyWhereTheKindAllows) {
    struct Case {
        const char* name;
        SPawnType kind;
        Wexlo::BodyType zone;
        WeaponBulletType bullet;
        bool bomb;  // the attacker is a bomb pawn
        bool hits;
    };
    const Case cases[] = {
        {"hoplite chest, plain", SPawnType::Hoplite, Wexlo::BodyType::Chest, WeaponBulletType::None, false,
         false},
        {"hoplite head, plain", SPawnType::Hoplite, Wexlo::BodyType::Head, WeaponBulletType::None, false,
         true},
        {"hoplite chest, piercing", SPawnType::Hoplite, Wexlo::BodyType::Chest,
         WeaponBulletType::ArmorPiercing, false, true},
        {"bomb-only, plain", SPawnType::HopliteOnlyBeHitByBomb, Wexlo::BodyType::Head, WeaponBulletType::None,
         false, false},
        {"bomb-only, bomb", SPawnType::HopliteOnlyBeHitByBomb, Wexlo::BodyType::Head, WeaponBulletType::None,
         true, true},
        {"bomb-only, bursting", SPawnType::HopliteOnlyBeHitByBomb, Wexlo::BodyType::Chest,
         WeaponBulletType::ArmorBursting, false, true},
        {"assault chest, plain", SPawnType::Assault, Wexlo::BodyType::Chest, WeaponBulletType::None, false,
         true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        onHit.clear();
        // Each case gets a new victim with an empty journal, so the count below is exactly 0 or 1.
        auto victim = MakeCharacter("Victim", Wexlo::GROUP_ID::Enemy);
        victim.pawn->Type(k.kind);
        Pawn* attacker = nullptr;
        if (k.bomb) {
            auto* obj = engine::SceneObject::Create("Bomb");
            // Built by hand because MakeCharacter always adds an ActionController as the pawn. The
            // object is inactive for the same reason as there: the agents must be in place when
            // the pawn wakes.
            obj->SetActive(false);
            auto* agent = obj->AddComponent<NotingAgent>();
            obj->AddComponent<PVEWeaponManager>();
            auto* bomb = obj->AddComponent<BombPawnCtrl>();
            obj->SetActive(true);
            // The bomb needs a weapon, since an attacker without one always hits and the case
            // would then prove nothing about bombs. The fuse keeps its default bullet type, so it
            // is the kind of pawn that gets through.
            agent->_weaponManager->AddWeapon(engine::SceneObject::Create("Fuse")->AddComponent<HWeapon>());
            attacker = bomb;
        } else {
            attacker = Shooter(k.bullet).pawn;
        }
        Shoot(attacker, victim.pawn, 40, k.zone);
        // An entry holds the damage as a whole number, then the strike type and its amount. No
        // weapon skill is involved here, so both of those are 0.
        EXPECT_EQ(victim.agent->Count("hit 40 strike 0x0"), k.hits ? 1 : 0);
        // The event follows the armour decision: a dropped hit is not announced.
        EXPECT_EQ(onHit.size(), k.hits ? 1u : 0u);
        EXPECT_TRUE(victim.agent->BeHit);  // dropped hits still count as hits
    }
    // Attackers without a weapon always hit.
    auto victim = MakeCharacter("Victim", Wexlo::GROUP_ID::Enemy);
    // The strictest kind is used, so a hit with no attacker at all shows that the armour rule is
    // skipped.
    victim.pawn->Type(SPawnType::HopliteOnlyBeHitByBomb);
    Shoot(nullptr, victim.pawn, 99.9f, Wexlo::BodyType::Chest);
    EXPECT_EQ(victim.agent->Count("hit 99 strike 0x0"), 1);  // truncated
    EXPECT_EQ(onHit.back(), "Victim");
}

// Spent energy counts in whole hundreds, multiplied by the skill's factor: 250 gives 2 x 2 = 4,
// and 99 gives 0. Multiplying first would give 5 for 250.
TEST_F(ActionControllerTest, APlayersWeaponSkillTurnsSpentEnergyIntoStagger) {
    // The routine below gets the address of this local, so it has to live until the last shot.
    Wexlo::SkillBase fire;
    fire.skill_attribute = static_cast<int>(StrikeType::Fire);
    fire.skill_attribute_factor = 2;
    auto player = MakeCharacter<battletest::NotingPlayer>(
        "Soldier", Wexlo::GROUP_ID::LocalPlayer,
        [](engine::SceneObject* o) { o->AddComponent<PVEWeaponManager>(); });
    auto* routine = engine::SceneObject::Create("Skill")->AddComponent<HSkillRoutine>();
    routine->_skillBaseData = &fire;
    player.agent->_weaponManager->weaponSkills.push_back(routine);
    player.pawn->InitWithData(Record(100));
    auto victim = MakeCharacter("Boss", Wexlo::GROUP_ID::Enemy);
    victim.pawn->InitWithData(Record(1000));
    // The hurt reaction notes its state changes after the hit.
    auto lastHit = [&] {
        for (auto it = victim.agent->journal.rbegin(); it != victim.agent->journal.rend(); ++it)
            if (it->rfind("hit ", 0) == 0) return *it;
        return std::string();
    };

    for (auto [consumed, amount] : {std::pair{250, 4}, std::pair{99, 0}}) {
        // Notes the energy as spent, which the next shot turns into stagger.
        player.pawn->ConfigData()->ConsumeSp(consumed);
        Shoot(player.pawn, victim.pawn, 10, Wexlo::BodyType::Chest);
        EXPECT_EQ(lastHit(), "hit 10 strike 1x" + std::to_string(amount));
        // One shot uses up the whole amount, even the 99 that bought no stagger, so remainders do
        // not add up over several shots.
        EXPECT_EQ(player.pawn->ConfigData()->ConsumeSp(), 0);
    }
    // Without a weapon skill the shot carries none.
    player.agent->_weaponManager->weaponSkills.clear();
    // With the skill still in place 500 would give 10, so the 0 below comes from the missing skill
    // and not from missing energy.
    player.pawn->ConfigData()->ConsumeSp(500);
    Shoot(player.pawn, victim.pawn, 10, Wexlo::BodyType::Chest);
    EXPECT_EQ(lastHit(), "hit 10 strike 0x0");
}

// The guard needs two things at once: a current wave with UseGlobalHitRate and a game time still
// within Guardtime. It then drops hits on the player unless the attacker has a player's agent.
TEST_F(ActionControllerTest, OthersCannotHitThePlayerInTheGuardTimeOfAGlobalHitRateWave) {
    auto* level = engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>();
    level->waves.resize(2);
    level->waves[1].UseGlobalHitRate = true;
    // CurEventID is an index into waves counted from 0, so 1 selects the second wave, the one with
    // the global hit rate.
    level->CurEventID = 1;
    auto* lm = engine::SceneObject::Create("Level")->AddComponent<PVELevelManager>();
    lm->Guardtime(1);
    // The guard time runs from this moment, so the first shots fall at its very start.
    lm->_gameStartTime = engine::Time::time();
    auto player = MakeCharacter<battletest::NotingPlayer>("Soldier", Wexlo::GROUP_ID::LocalPlayer);
    player.pawn->InitWithData(Record(1000));
    auto enemy = MakeCharacter("Bot", Wexlo::GROUP_ID::Enemy);
    auto mate = MakeCharacter<battletest::NotingPlayer>("Mate", Wexlo::GROUP_ID::Player);

    Shoot(enemy.pawn, player.pawn, 5, Wexlo::BodyType::Chest);
    Shoot(mate.pawn, player.pawn, 6, Wexlo::BodyType::Chest);  // a player's agent is not held back
    // The whole journal is compared, so the enemy's shot left no trace of any kind.
    EXPECT_EQ(player.agent->journal, (std::vector<std::string>{"hit 6 strike 0x0"}));
    // Nine frames of 0.125 seconds make 1.125, just past the guard time of 1; eight would land
    // exactly on the limit.
    engine::Engine::RunFrames(9);
    Shoot(enemy.pawn, player.pawn, 5, Wexlo::BodyType::Chest);
    EXPECT_EQ(player.agent->Count("hit 5 strike 0x0"), 1);

    level->CurEventID = 2;  // past the last wave: no wave, no guard
    // The guard time starts afresh, so the hit that follows can only be due to the missing wave.
    lm->_gameStartTime = engine::Time::time();
    Shoot(enemy.pawn, player.pawn, 7, Wexlo::BodyType::Chest);
    EXPECT_EQ(player.agent->Count("hit 7 strike 0x0"), 1);
}

// Three characters show three routes: an ally's health goes to its own bar and the friends' bar,
// the local player's to the "ShowHP" event and the red overlay, and a boss's strike gauge depends
// on the kind of strike.
TEST_F(ActionControllerTest, HealthChangesReachTheBarsTheGaugeAndTheMoverOfADeadOne) {
    auto* ui = engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();
    ui->indicator = engine::SceneObject::Create("Indicator")->AddComponent<BattleIndicator>();
    auto* health = paneltest::AddHealthOverlay(ui->indicator.get());
    auto* friendBar = engine::SceneObject::Create("Friend", ui->indicator->gameObject())->AddComponent<Wexlo::ProgressBar>();
    ui->indicator->FrendPro = friendBar;
    // The panel and the battle UI must exist before the ally wakes, because its bar is already
    // checked right after creation.
    paneltest::RegisterPanel();
    auto ally = MakeCharacter("Ally", Wexlo::GROUP_ID::FriendlyForces, [](engine::SceneObject* o) {
        o->AddComponent<UIAgent>()->panelPrefab = paneltest::kPanel;
        o->AddComponent<engine::NavMeshAgent>();
        o->AddComponent<MoveAgent>();
        o->setLayer(Wexlo::Layers::player);
    });
    auto* bar = ally.obj->GetComponent<UIAgent>();
    EXPECT_EQ(ally.pawn->SelfUIAgent(), bar);
    EXPECT_EQ(bar->CanvasTransfrom(), ui->gameObject());
    ASSERT_NE(bar->HpBar(), nullptr);
    ally.pawn->InitWithData(Record(200, 50));
    // 150 of 200 points remain, so both bars have to show 0.75.
    ally.pawn->HPChange(-50);
    EXPECT_FLOAT_EQ(bar->Progress(), 0.75f);
    // The friends' bar moves to its new value over time; jumping to the end makes the reading
    // independent of frames.
    friendBar->StopAnimationToEnd();
    EXPECT_FLOAT_EQ(friendBar->CurProgress(), 0.75f);
    ally.pawn->StrickChange(-10);
    // More than the 150 points left, so the ally dies, and its navigation agent must be off or the
    // body could go on moving.
    ally.pawn->HPChange(-500);
    EXPECT_FALSE(ally.obj->GetComponent<engine::NavMeshAgent>()->enabled());

    std::vector<float> shown;
    EventDispatcher::OnEvent onShowHP([&](bool, const MaybeOptions& o) {
        // The event carries a pointer to the live attribute, so the value is read at once; a
        // stored pointer would show later changes.
        shown.push_back(std::any_cast<HAttribute*>(o->at(0))->Value());
        return MaybeOptions{};
    });
    EventDispatcher::RegEvent("ShowHP", onShowHP);
    auto player = MakeCharacter<battletest::NotingPlayer>("Soldier", Wexlo::GROUP_ID::LocalPlayer);
    player.pawn->InitWithData(Record(100));
    // A positive share is a loss here, whereas HPChange takes a loss as a negative number: a
    // quarter of 100 leaves 75.
    player.pawn->HPChangePercent(0.25f);
    // Exactly one value is expected although the listener was in place before the record was
    // loaded, so loading sends no event.
    EXPECT_EQ(shown, std::vector<float>{75});
    EventDispatcher::UnRegEvent("ShowHP", onShowHP);  // it writes to a local of this test
    // The overlay's alpha is half the lost share: 0.25 x 0.5 = 0.125.
    EXPECT_FLOAT_EQ(paneltest::RedAlpha(health), 0.125f);  // a quarter lost
    EXPECT_TRUE(health->beHit);

    // Only strikes of the record's kind count.
    auto boss = MakeCharacter("Boss", Wexlo::GROUP_ID::Enemy);
    auto data = Record(100, 100);
    data->strick.sType = static_cast<int>(StrikeType::Cold);
    boss.pawn->InitWithData(data);
    // TakeStrike returns what is left in the gauge. A fire strike leaves the cold gauge at 100,
    // and a cold one of the same size brings it to 70.
    EXPECT_FLOAT_EQ(boss.pawn->TakeStrike(nullptr, -30, StrikeType::Fire), 100);
    EXPECT_FLOAT_EQ(boss.pawn->TakeStrike(nullptr, -30, StrikeType::Cold), 70);
}

// Covers an item's way through the pawn: equipped with the record, spent with a healing effect,
// picked up during battle, and spent by an enemy.
TEST_F(ActionControllerTest, AnItemSpentByThePlayerHealsInFiveSteps) {
    auto* ui = engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();
    ui->indicator = engine::SceneObject::Create("Indicator")->AddComponent<BattleIndicator>();
    auto* health = paneltest::AddHealthOverlay(ui->indicator.get());
    auto player = MakeCharacter<battletest::NotingPlayer>("Soldier", Wexlo::GROUP_ID::LocalPlayer);
    auto data = Record(100);
    auto medkit = std::make_shared<EquipSkill>(0, 1101, 2, 0);
    // The item goes into the record before InitWithData, which builds the skill map from it.
    data->skills->push_back(medkit);
    player.pawn->InitWithData(data);
    ASSERT_EQ(player.pawn->SkillMap().count(1101), 1u);
    // Leaves 10 of 100 points, so there is room for all five healing steps to show.
    player.pawn->HPChange(-90);

    const float before = paneltest::RedAlpha(health);
    player.pawn->ConsumeSkill(1202, 1);  // not equipped: nothing
    EXPECT_FLOAT_EQ(paneltest::RedAlpha(health), before);
    player.pawn->ConsumeSkill(1101, 1);
    EXPECT_EQ(medkit->OriginCount, 1);
    EXPECT_EQ(medkit->RealUsedCount, 1);
    // The breathing layer follows the lost health, (1 - fraction) x 0.5, at each healing step.
    std::vector<int> seen;
    for (int frame = 0; frame < 40; ++frame) {
        const int alpha = static_cast<int>(std::lround(paneltest::RedAlpha(health) * 100));
        // Keeps a value only when it differs from the last one, so the list shows the steps and
        // not how many frames each lasted. Rounding to hundredths keeps float noise from looking
        // like a step.
        if (seen.empty() || seen.back() != alpha) seen.push_back(alpha);
        engine::Engine::Frame();
    }
    // The health behind these values is 30, 50, 70, 90 and 100: steps of 20, the last one stopping
    // at the maximum. The first value is read before any frame has run, so the first step comes
    // with the use itself.
    EXPECT_EQ(seen, (std::vector<int>{35, 25, 15, 5, 0}));

    // A picked-up item joins the record and the buttons; a second pick adds a charge.
    player.pawn->PickedUpSkill(1202, 1);
    EXPECT_EQ(data->skills->size(), 2u);
    // The buttons read this list and not the pawn's map, so a pickup has to reach both.
    const auto& battleSkills = PVEGameManager::Instance().skills;  // the buttons' list
    ASSERT_TRUE(battleSkills);
    ASSERT_EQ(battleSkills->size(), 2u);
    EXPECT_EQ(battleSkills->at(1)->skillId, 1202);
    player.pawn->PickedUpSkill(1202, 1);
    EXPECT_EQ(player.pawn->SkillMap().at(1202)->PickedCount, 2);
    EXPECT_EQ(battleSkills->at(1)->PickedCount, 2);

    // An enemy's item is spent without healing.
    auto bot = MakeCharacter("Bot", Wexlo::GROUP_ID::Enemy);
    bot.pawn->InitWithData(Record(100));
    // Grants the enemy a charge, so that the use below has something to spend.
    bot.pawn->TutorialUpSkill(1101, 1);
    bot.pawn->HPChange(-50);
    bot.pawn->ConsumeSkill(1101, 1);
    // As many frames as the player's healing was given above, so a healing that did start would
    // show by now.
    engine::Engine::RunFrames(40);
    EXPECT_FLOAT_EQ(bot.pawn->HitPoint().Value(), 50);
}

TEST_F(ActionControllerTest, ATutorialSkillWhoseIdIsHeldIsRefusedAndTheChargesStay) {
    auto player = MakeCharacter<battletest::NotingPlayer>("Soldier", Wexlo::GROUP_ID::LocalPlayer);
    auto data = Record(100);
    auto medkit = std::make_shared<EquipSkill>(0, 1101, 2, 0);
    data->skills->push_back(medkit);
    player.pawn->InitWithData(data);
    // One of the two charges is spent first. If the refused grant refilled or replaced the item,
    // the count below would not be 1.
    medkit->Consume();
    engine::Log::ClearLines();
    player.pawn->TutorialUpSkill(1101, 1);
    // The map must still hold the very same object, not an equal new one.
    EXPECT_EQ(player.pawn->SkillMap().at(1101), medkit);
    EXPECT_EQ(medkit->Count(), 1);
    // The record must not gain a second entry for the id either.
    EXPECT_EQ(data->skills->size(), 1u);
    EXPECT_TRUE(engine::Log::Contains("skill 1101")) << "the refusal is logged";
    // A new id is granted: one more entry, one charge.
    player.pawn->TutorialUpSkill(1202, 1);
    ASSERT_EQ(data->skills->size(), 2u);
    EXPECT_EQ(player.pawn->SkillMap().at(1202)->Count(), 1);
    // The lesson's charge is a gift of the battle, never reported as a used prop; the player's own stays his.
    EXPECT_TRUE(player.pawn->SkillMap().at(1202)->granted);
    EXPECT_FALSE(medkit->granted);
}

}  // namespace

namespace {

// Every attack start and end switches each character's muzzle fire; one without a fire is not
// troubled, and a character gone leaves the events working for the rest.
TEST_F(ActionControllerTest, TheAttackEventsSwitchEveryMuzzleFire) {
    // The muzzle fire is assigned while the object is inactive, so the pawn finds it in place on
    // waking. The object is returned, not the pawn, because the test destroys some of these later.
    auto makeArmed = [](const std::string& name, engine::SceneObject* fire) {
        auto* obj = engine::SceneObject::Create(name);
        obj->SetActive(false);
        obj->AddComponent<NotingAgent>()->_groupId = Wexlo::GROUP_ID::Enemy;
        auto* pawn = obj->AddComponent<ActionController>();
        pawn->FireGunFire = fire;
        obj->SetActive(true);
        return obj;
    };
    auto* fireA = engine::SceneObject::Create("FireA");
    auto* fireB = engine::SceneObject::Create("FireB");
    // Both fires start switched off, so the start event has a visible effect.
    fireA->SetActive(false);
    fireB->SetActive(false);
    auto* a = makeArmed("A", fireA);
    makeArmed("B", fireB);
    // This pawn has no fire, and the events must pass over its null pointer and still reach the
    // others.
    auto* plain = makeArmed("Plain", nullptr);
    EventDispatcher::SendEvent("ActionController_StartAttack");
    EXPECT_TRUE(fireA->activeSelf());
    EXPECT_TRUE(fireB->activeSelf());
    EventDispatcher::SendEvent("ActionController_EndAttack");
    EXPECT_FALSE(fireA->activeSelf());
    EXPECT_FALSE(fireB->activeSelf());
    // The removal is immediate, so both pawns are gone before the next event is sent. Their
    // listeners must go with them, or the event would call into destroyed objects.
    engine::SceneObject::DestroyImmediate(a);
    engine::SceneObject::DestroyImmediate(plain);
    EventDispatcher::SendEvent("ActionController_StartAttack");
    // FireA is an object of its own and outlives its pawn, so its state can still be read: it
    // stays off because nobody switches it any more.
    EXPECT_FALSE(fireA->activeSelf());
    EXPECT_TRUE(fireB->activeSelf());
}

}  // namespace
