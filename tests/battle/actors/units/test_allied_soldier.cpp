// The allied soldier and the trait filter: no stagger, the nearest enemy as target (never unit
// class 9), the police alert, the flinch and the filter's masks.
#include "battle/actors/units/UnitKindsFixture.h"

#include "battle/actors/bases/SearchUnitFilter.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/actors/units/BotAgent_Microbot.h"
#include "battle/interface/PVEUIManager.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {

using Ally_AlliedSoldier = BotAgent_Microbot;

class AllyTest : public unitkinds::UnitKindsTest {
protected:
    battletest::Character<Ally_AlliedSoldier> MakeAlly(const std::string& name = "Ally_01") {
        auto a = Unit<Ally_AlliedSoldier>(name, SPawnType::FriendlyForces);
        // OnBorn is called by hand, as Unit stops after the record.
        a.agent->OnBorn();
        return a;
    }
    ActionController* Enemy(const std::string& name, float x, int unitClass = 1) {
        auto e = MakeCharacter<BotAgent>(name, Wexlo::GROUP_ID::Enemy);
        auto data = Record(100);
        // The class has to be in the record before the pawn takes it.
        data->iUnitype = unitClass;
        e.pawn->InitWithData(data);
        e.pawn->Type(SPawnType::Assault);
        e.agent->OnBorn();
        e.obj->transform().setPosition({x, 0, 0});
        return e.pawn;
    }
};

TEST_F(AllyTest, TheNearestEnemyIsTheTargetAndUnitClassNineIsNeverChosen) {
    auto a = MakeAlly();
    // Unit created the pawn in the Enemy group, so the agent itself has moved to its own side.
    EXPECT_EQ(a.agent->_groupId, Wexlo::GROUP_ID::FriendlyForces);
    EXPECT_EQ(a.agent->mercenaryType, Ally_AlliedSoldier::ElansType::Assist);
    EXPECT_EQ(a.agent->SeekEnemy(), nullptr);

    // The unit of class 9 stands nearest, at 1, and is passed over as if nobody were there. With
    // the others at 12 and 5 the choice is 5, and after that one's death 12.
    Enemy("Spared", 1, 9);
    EXPECT_EQ(a.agent->SeekEnemy(), nullptr);
    ActionController* far = Enemy("Far", 12);
    ActionController* near = Enemy("Near", 5);
    EXPECT_EQ(a.agent->SeekEnemy(), near);
    EXPECT_EQ(a.agent->Target(), near);
    Kill(near);
    // Kill takes the health, and the death step is run by hand before the next search.
    near->AIAgent()->OnDie(false);
    EXPECT_EQ(a.agent->SeekEnemy(), far);
}

TEST_F(AllyTest, AnAllyIsNeverStaggered) {
    auto a = MakeAlly();
    // The new record has a gauge of 50 and the strike below brings 500, so the ally is spared by
    // its kind and not by a weak hit.
    a.pawn->InitWithData(Record(100, 50));
    a.agent->OnHit(nullptr, 10, {}, {}, Wexlo::BodyType::Chest, nullptr, false, StrikeType::Fire, 500, true);
    EXPECT_FALSE(a.pawn->IsStricked());
}

TEST_F(AllyTest, APoliceUnitShowsTheProtectAlertWhenCreated) {
    auto* ui = engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();
    // The two units differ in nothing but their names, so the name alone makes one of them police.
    // The UI is created before both, to be there when the alert is shown.
    auto police = Unit<Ally_AlliedSoldier>("Police_01", SPawnType::FriendlyForces);
    auto other = Unit<Ally_AlliedSoldier>("Ally_01", SPawnType::FriendlyForces);
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(police.agent->isPolice);
    EXPECT_FALSE(other.agent->isPolice);
    EXPECT_EQ(ui->currentState, static_cast<int>(Wexlo::AIState::ProtectPolice));
}

TEST_F(AllyTest, AHurtInsideAnotherRestoresTheSpeedSavedFirst) {
    // Built without Unit, which adds no NavMeshAgent, while here the walking speed is what is
    // tested.
    auto a = MakeCharacter<Ally_AlliedSoldier>("Ally_01", Wexlo::GROUP_ID::FriendlyForces,
                                               [](engine::SceneObject* o) {
                                                   o->AddComponent<engine::Animator>();
                                                   o->AddComponent<AniAgent>();
                                                   o->AddComponent<engine::NavMeshAgent>();
                                                   o->AddComponent<BotMoveAgent>();
                                               });
    a.pawn->InitWithData(Record(100));
    auto* nav = a.obj->GetComponent<engine::NavMeshAgent>();
    // The first hurt comes at 0 s, the second at 0.25 s. At 0.625 s the speed is still 0, and by
    // 0.875 s it is back at 3. Had the second hurt saved the speed afresh, it would have kept 0
    // and the ally could not walk again.
    nav->speed = 3;
    a.agent->EnterHurtState(nullptr);
    EXPECT_FLOAT_EQ(nav->speed, 0);
    engine::Engine::RunSeconds(0.25f);
    a.agent->EnterHurtState(nullptr);
    engine::Engine::RunSeconds(0.375f);
    EXPECT_FLOAT_EQ(nav->speed, 0);  // the second wait still runs
    engine::Engine::RunSeconds(0.25f);
    EXPECT_FLOAT_EQ(nav->speed, 3);
    EXPECT_FALSE(a.agent->_isPlayingHurtAnim);
}

TEST_F(AllyTest, TheFilterNeedsAWantedBitAndNoRefusedOne) {
    auto make = [](const std::string& name, int flags) {
        auto c = MakeCharacter(name, Wexlo::GROUP_ID::Enemy);
        c.pawn->Flag(flags);
        return static_cast<Pawn*>(c.pawn);
    };
    Pawn* boss = make("Boss", static_cast<int>(HFlagType::Enemy) | static_cast<int>(HFlagType::Boss));
    Pawn* grunt = make("Grunt", static_cast<int>(HFlagType::Enemy));
    Pawn* hostage = make("Hostage", static_cast<int>(HFlagType::Hostage));
    SearchUnitFilter filter;
    filter.includeFlags = {HFlagType::Enemy, HFlagType::Hostage};
    filter.excludeFlags = {HFlagType::Boss};
    EXPECT_TRUE(filter.FilterUnits({boss, grunt, hostage}).empty());  // masks 0 until Init
    filter.Init();
    // The boss has the wanted Enemy bit but also the refused one; the others have one wanted bit
    // each. The result keeps the order of the input.
    EXPECT_EQ(filter.FilterUnits({boss, grunt, hostage}), (std::vector<Pawn*>{grunt, hostage}));
}

}  // namespace
