// The player's covers and movers: the sideways walk with its states and its exact arrival, the path
// and route walks, and the cover moves of the player agent base.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/actors/player/Bunker.h"
#include "battle/actors/player/BunkerMover.h"
#include "battle/actors/player/BunkerRouteMover.h"
#include "battle/actors/player/PVEMoveAgent.h"
#include "battle/scripting/waypoints/MeleeAttackPoint.h"
#include "battle/scripting/waypoints/WayPoint.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavMeshAgent.h"

namespace {

using battletest::BattleTest;

// The player's brain, noting the states it enters.
class TracedPlayer : public AIPlayer {
public:
    void OnTaskEnter(AI_STATE s) override {
        states.push_back(s);
        AIPlayer::OnTaskEnter(s);
    }
    std::vector<AI_STATE> states;
};

Bunker* MakeBunker(const std::string& name, const engine::Vector3& at, const engine::Vector3* cover = nullptr) {
    auto* obj = engine::SceneObject::Create(name);
    obj->SetActive(false);
    obj->transform().setPosition(at);
    auto* b = obj->AddComponent<Bunker>();
    if (cover) {
        auto* wp = engine::SceneObject::Create(name + "Cover", obj);
        wp->transform().setPosition(*cover);
        b->_wayPoint = wp->AddComponent<WayPoint>();
    }
    obj->SetActive(true);
    return b;
}

WayPoint* MakePoint(const engine::Vector3& at) {
    auto* obj = engine::SceneObject::Create("Node");
    obj->transform().setPosition(at);
    return obj->AddComponent<WayPoint>();
}

class PlayerMoversTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        auto c = MakeCharacter<TracedPlayer>("Soldier", Wexlo::GROUP_ID::LocalPlayer, [](engine::SceneObject* o) {
            o->AddComponent<PVEMoveAgent>();
            // At its speed from the first step: the walks below are counted in whole steps.
            o->AddComponent<engine::NavMeshAgent>()->acceleration = 1e6f;
            o->AddComponent<PVEWeaponManager>();
        });
        c.pawn->InitWithData(Record(200));
        pawn = c.pawn;
        player = c.agent;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Frame();
    }
    engine::Vector3 Position() const { return pawn->transform().position(); }

    ActionController* pawn = nullptr;
    TracedPlayer* player = nullptr;
};

TEST_F(PlayerMoversTest, ACoverTurnsItsCameraYawOnSideOneAndGivesItsCoverPoint) {
    auto* obj = engine::SceneObject::Create("Side");
    obj->SetActive(false);
    auto* b = obj->AddComponent<Bunker>();
    b->_sideIndex = 1;
    b->CameraYaw = 30;
    obj->SetActive(true);
    EXPECT_FLOAT_EQ(b->CameraYaw, 210);
    EXPECT_EQ(b->GetCoverPosition(), engine::Vector3(0, 0, 0));  // no cover way point: its own

    const engine::Vector3 cover(1, 0, -0.5f);
    EXPECT_EQ(MakeBunker("WithCover", {1, 0, 0}, &cover)->GetCoverPosition(), cover);
}

TEST_F(PlayerMoversTest, TheFirstOfTwoEquallyNearFreeMeleePointsWins) {
    Bunker* b = MakeBunker("B", {0, 0, 0});
    auto point = [&](const engine::Vector3& at) {
        auto* obj = engine::SceneObject::Create("Melee");
        obj->SetActive(false);
        obj->transform().setPosition(at);
        auto* p = obj->AddComponent<MeleeAttackPoint>();
        p->_bundlePlayerBunker = b->gameObject();
        obj->SetActive(true);  // registers with its cover
        return p;
    };
    MeleeAttackPoint* reserved = point({0, 0, 1});
    reserved->WillBeUsed(true);
    MeleeAttackPoint* first = point({1, 0, 0});
    point({-1, 0, 0});
    ASSERT_EQ(b->MeleeAttackPoints().size(), 3u);
    engine::Transform& unit = engine::SceneObject::Create("Unit")->transform();
    EXPECT_EQ(b->GetUnoccupiedMeleeAttackPoint(&unit, nullptr, 0), first);
    EXPECT_EQ(b->GetNearestUnoccupiedMeleeAttackPoint({0, 0, 0}), first);
    EXPECT_EQ(b->GetUnoccupiedMeleeAttackPoint(nullptr, nullptr, 0), nullptr);
}

// Each way walks Std -> Move -> Moveing -> GoEnd -> Std and, although a single frame's step passes
// the destination, stands exactly on its cover point with the move reported once.
TEST_F(PlayerMoversTest, ASwitchLeftOrRightWalksTheStatesAndEndsOnTheCoverPosition) {
    const engine::Vector3 leftCover(-3, 0, -0.4f), rightCover(3, 0, -0.4f);
    Bunker* middle = MakeBunker("Middle", {0, 0, 0});
    Bunker* left = MakeBunker("Left", {-3, 0, 0}, &leftCover);
    Bunker* right = MakeBunker("Right", {3, 0, 0}, &rightCover);
    middle->_leftBunker = left;
    middle->_rightBunker = right;
    left->PlayerSpeed = right->PlayerSpeed = 100;  // 12.5 units a frame: past the 3 units there

    struct Case {
        const char* name;
        void (AIPlayerBase::*go)();
        Bunker* dest;
        engine::Vector3 cover;
    };
    for (const Case& c : {Case{"left", &AIPlayerBase::GoLeftBunker, left, leftCover},
                          Case{"right", &AIPlayerBase::GoRightBunker, right, rightCover}}) {
        SCOPED_TRACE(c.name);
        player->GotoBunker0(middle);
        ASSERT_EQ(player->StateMech().CurrentState(), AI_STATE::Std);
        player->states.clear();
        int ends = 0;
        EventDispatcher::OnEvent count([&](bool, const MaybeOptions&) {
            ++ends;
            return MaybeOptions();
        });
        EventDispatcher::RegEvent("Player_MoveEnd", count);
        (player->*c.go)();
        EXPECT_EQ(player->CurrentBunker(), c.dest);
        Frames(8);
        EXPECT_EQ(player->states,
                  (std::vector<AI_STATE>{AI_STATE::Move, AI_STATE::Moveing, AI_STATE::GoEnd, AI_STATE::Std}));
        EXPECT_EQ(Position(), c.cover);
        EXPECT_FALSE(player->GetMoveInfo().IsMoving);
        EXPECT_EQ(ends, 1);
        EventDispatcher::UnRegEvent("Player_MoveEnd", count);
    }
}

TEST_F(PlayerMoversTest, CrouchingTurnsAwayFromTheCoversFacingAndAWalkInStartsOnlyFromACover) {
    for (auto [playerYaw, yaw] : {std::pair{0.0f, 180.0f}, std::pair{90.0f, 270.0f}}) {  // 270: -90
        Bunker* b = MakeBunker("Facing", {0, 0, 0});
        b->PlayerYaw = playerYaw;
        player->GotoBunker0(b);
        player->Crouch();
        EXPECT_EQ(player->StateMech().CurrentState(), AI_STATE::Hiding);
        EXPECT_NEAR(pawn->transform().eulerAngles().y, yaw, 0.01f) << "PlayerYaw " << playerYaw;
    }

    // No cover yet: Move is entered but nothing walks; the cover is applied afterwards.
    auto c = MakeCharacter<TracedPlayer>("Walker", Wexlo::GROUP_ID::LocalPlayer, [](engine::SceneObject* o) {
        o->AddComponent<PVEMoveAgent>();
        o->AddComponent<engine::NavMeshAgent>();
    });
    Bunker* first = MakeBunker("First", {0, 0, 5});
    c.agent->FindPathToPos(first->GetCoverPosition(), first);
    EXPECT_EQ(c.agent->StateMech().CurrentState(), AI_STATE::Move);
    EXPECT_FALSE(c.agent->GetMoveInfo().IsMoving);
    EXPECT_EQ(c.agent->CurrentBunker(), first);
}

TEST_F(PlayerMoversTest, CoverMovesOfTheAgentBase) {
    Bunker* a = MakeBunker("A", {0, 0, 0});
    Bunker* b = MakeBunker("B", {3, 0, 0});
    Bunker* c = MakeBunker("C", {6, 0, 0});
    Bunker* far = MakeBunker("Far", {3, 0, 50});
    a->_rightBunker = b;
    b->_leftBunker = a;
    b->_rightBunker = far;  // faced before the walk to b departs
    b->PreRotateSpeed = 0.5f;
    c->_leftBunker = b;
    player->GotoBunker0(a);
    PVEMoveAgent* move = player->MoveAgent();

    // The base fire during the turn before departure leaves the move alone and fires nothing.
    player->GoRightBunker();
    Frames(1);
    ASSERT_TRUE(move->IsBunkerMoveTurning());
    player->AIPlayerBase::StartFire();
    EXPECT_EQ(player->StateMech().CurrentState(), AI_STATE::Move);
    EXPECT_TRUE(move->IsBunkerMoveTurning());
    EXPECT_TRUE(player->GetMoveInfo().IsMoving);

    // A left move while moving starts again toward the left of the bunker now current (the
    // destination b): a.
    player->states.clear();
    player->GoLeftBunker();
    EXPECT_EQ(player->CurrentBunker(), a);
    EXPECT_EQ(player->states, std::vector<AI_STATE>{AI_STATE::Move});
    EXPECT_EQ(move->GetBunkerMover()->moveDestBunker.get(), a);

    // Without a neighbour on that side nothing starts.
    player->states.clear();
    player->GoLeftBunker();  // a has no left neighbour
    EXPECT_TRUE(player->states.empty());

    // A dead pawn switches no weapon.
    pawn->HPChange(-1000);
    EXPECT_FALSE(player->SwichWeapon());
    EXPECT_FALSE(player->_weaponManager->IsSwitchingWeapon());
}

TEST_F(PlayerMoversTest, PathAndRouteWalks) {
    MakeBunker("Here", {0, 0, 0});
    auto* nav = pawn->gameObject()->GetComponent<engine::NavMeshAgent>();
    PVEMoveAgent* move = player->MoveAgent();
    MoveInfo& info = player->GetMoveInfo();
    info.MoveSpeed = 4;

    // A path of one way point ends as soon as 0.01 or less is left, and drops its list.
    info.type = PVEMoveAgent::MoveType::BUNKER_PATH;
    info.wayPoints = std::make_shared<PVEMoveAgent::WayPointList>(PVEMoveAgent::WayPointList{MakePoint({0, 0, 2})});
    auto list = info.wayPoints;
    move->StartMove(info);
    EXPECT_EQ(player->StateMech().CurrentState(), AI_STATE::Move);
    Frames(3);  // 1.5 units walked
    EXPECT_TRUE(info.IsMoving);
    Frames(2);
    EXPECT_FALSE(info.IsMoving);
    EXPECT_FALSE(nav->enabled());
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(player->StateMech().CurrentState(), AI_STATE::Std);

    // A route walked right, turned round on its way, heads back to the node it was leaving.
    pawn->transform().setPosition({0, 0, 0});
    std::vector<WayPoint*> nodes{MakePoint({0, 0, 0}), MakePoint({10, 0, 0}), MakePoint({20, 0, 0})};
    auto route = [&] {
        auto l = std::make_shared<PVEMoveAgent::WayPointList>();
        for (auto* n : nodes) l->push_back(n);
        return l;
    };
    info.type = PVEMoveAgent::MoveType::BUNKER_ROUTE;
    info.MoveDirection = PVEMoveAgent::MoveDirectionType::RIGHT;
    info.wayPoints = route();
    move->StartMove(info);
    auto* mover = static_cast<BunkerRouteMover*>(move->GetMover(PVEMoveAgent::MoveType::BUNKER_ROUTE));
    EXPECT_EQ(mover->nextIndex, 1);
    EXPECT_TRUE(player->IsBunkerMoving);
    Frames(2);  // 1 unit toward node 1
    info.MoveDirection = PVEMoveAgent::MoveDirectionType::LEFT;
    info.wayPoints = route();
    move->StartMove(info);
    EXPECT_EQ(mover->nowIndex, 1);
    EXPECT_EQ(mover->nextIndex, 0);
    EXPECT_EQ(nav->destination(), nodes[0]->GetPosition());
    Frames(4);
    EXPECT_FALSE(info.IsMoving);
    EXPECT_FALSE(player->IsBunkerMoving);
    EXPECT_LE(engine::Distance(Position(), nodes[0]->GetPosition()), 0.01f);
}

}  // namespace
