// The actor registry: sides in registration order, the player sides together, colliders to their
// first owner, the local player, counts on the bus, emptied on leaving the battle, destroyed
// actors skipped, and who fights beside whom.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "core/EventDispatcher.h"
#include "engine/physics/Collider.h"

namespace {

using battletest::BattleTest;
using Wexlo::ActorManager;
using Wexlo::GROUP_ID;

// Fixture for the registry tests. WithZone builds a pawn that owns one collider, Count asks for a
// side's size over the event bus, and Size asks the registry directly, so both ways of reading it
// are covered.
class ActorManagerTest : public BattleTest {
protected:
    // A character with one hit zone whose collider it registers.
    static ActionController* WithZone(const std::string& name, GROUP_ID side, engine::Collider** zone) {
        // The callback fills the caller's zone pointer while the character is being built, so the
        // collider is already in the pawn's _colliders when MakeCharacter returns.
        auto c = MakeCharacter(name, side, [&](engine::SceneObject* o) {
            auto* head = engine::SceneObject::Create("Head", o);
            head->AddComponent<Wexlo::HitTriggerAgent>();
            *zone = head->AddComponent<engine::SphereCollider>();
        });
        return c.pawn;
    }
    static int Count(GROUP_ID side) {
        // The answer is a list whose first entry is the count as an int; any_cast throws if the
        // handler ever answers with another type.
        auto answer = EventDispatcher::SendEvent("ActorCount", Options{static_cast<int>(side)});
        return std::any_cast<int>(answer->at(0));
    }
    static size_t Size(GROUP_ID side) {
        // A side without actors gives no list at all, which is folded to 0 here so that tests can
        // compare sizes.
        auto list = ActorManager::Instance().GetEnemyBysID(side);
        return list ? list->size() : 0;
    }
};

TEST_F(ActorManagerTest, ActorsAreFoundBySideByColliderAndAsTheLocalPlayer) {
    auto& reg = ActorManager::Instance();
    EXPECT_FALSE(reg.GetEnemyBysID(GROUP_ID::Enemy));  // none, not an empty list
    EXPECT_FALSE(reg.GetEnemyBysID(GROUP_ID::AllPlayers));

    engine::Collider* zone1 = nullptr;
    engine::Collider* zone2 = nullptr;
    auto* a = WithZone("A", GROUP_ID::Enemy, &zone1);
    auto* b = WithZone("B", GROUP_ID::Enemy, &zone2);
    ASSERT_EQ(a->_colliders.size(), 1u);
    // B now lists its own zone, A's zone and a null. Registering it must neither take zone1 away
    // from A nor make the null collider findable.
    b->_colliders.push_back(zone1);  // shared with A
    b->_colliders.push_back(nullptr);
    reg.RegisterActor(a, GROUP_ID::Enemy);
    reg.RegisterActor(b, GROUP_ID::Enemy);
    EXPECT_EQ(reg.GetActorByCollider(zone1), a);  // the first owner keeps it
    EXPECT_EQ(reg.GetActorByCollider(zone2), b);
    EXPECT_EQ(reg.GetActorByCollider(nullptr), nullptr);
    auto enemies = reg.GetEnemyBysID(GROUP_ID::Enemy);
    ASSERT_TRUE(enemies);
    ASSERT_EQ(enemies->size(), 2u);
    EXPECT_EQ((*enemies)[0].get(), a);

    auto p1 = MakeCharacter("Soldier", GROUP_ID::LocalPlayer);
    auto p2 = MakeCharacter("Soldier2", GROUP_ID::LocalPlayer);
    reg.RegisterActor(p1.pawn, GROUP_ID::LocalPlayer);
    EXPECT_EQ(reg.LocalPlayer(), p1.pawn);
    // AllPlayers is a combined side: nobody is registered under it, yet the local player shows up
    // in it.
    auto all = reg.GetEnemyBysID(GROUP_ID::AllPlayers);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 1u);
    reg.RegisterActor(p2.pawn, GROUP_ID::LocalPlayer);
    EXPECT_EQ(reg.LocalPlayer(), p2.pawn);  // replaced; both stay listed
    EXPECT_EQ(Size(GROUP_ID::LocalPlayer), 2u);

    // Unregistering takes the actor off its side's list, 2 down to 1, but a collider lookup still
    // leads to it.
    reg.UnRegisterActor(a, GROUP_ID::Enemy);
    EXPECT_EQ(Size(GROUP_ID::Enemy), 1u);
    EXPECT_EQ(reg.GetActorByCollider(zone1), a);  // colliders stay
}

TEST_F(ActorManagerTest, CountsKeepTheDeadUntilTheyAreDestroyedAndLeavingTheBattleEmptiesAll) {
    auto& reg = ActorManager::Instance();
    std::vector<ActionController*> bots;
    engine::Collider* zone = nullptr;
    for (int i = 0; i < 5; ++i) {
        // Each pass overwrites zone, so after the loop it belongs to the last bot, bots[4], the
        // one destroyed below.
        bots.push_back(WithZone("Bot" + std::to_string(i), GROUP_ID::Enemy, &zone));
        reg.RegisterActor(bots.back(), GROUP_ID::Enemy);
    }
    for (auto* b : bots) b->OnHit(10000.0f);  // dead, but still there
    EXPECT_EQ(Count(GROUP_ID::Enemy), 5);
    EXPECT_EQ(Count(GROUP_ID::Hostage), 0);

    // Destroying the object without unregistering must be enough: the count skips it, 5 down to 4.
    // The pointer bots[4] dangles from here on, so later checks use bots[0].
    engine::SceneObject::DestroyImmediate(bots[4]->gameObject());
    EXPECT_EQ(Count(GROUP_ID::Enemy), 4);
    EXPECT_EQ(reg.GetActorByCollider(zone), nullptr);  // its zone went with it

    auto player = MakeCharacter("Soldier", GROUP_ID::LocalPlayer);
    reg.RegisterActor(player.pawn, GROUP_ID::LocalPlayer);
    engine::SceneObject::DestroyImmediate(player.obj);
    EXPECT_EQ(reg.LocalPlayer(), nullptr);
    EXPECT_FALSE(reg.GetEnemyBysID(GROUP_ID::AllPlayers));

    // The registry empties itself on this event. The first four bots still exist as objects, so
    // the zero count comes from the clearing and not from their destruction.
    EventDispatcher::SendEvent("OnLeaveGame");
    EXPECT_EQ(reg.LocalPlayer(), nullptr);
    EXPECT_EQ(Count(GROUP_ID::Enemy), 0);
    EXPECT_FALSE(reg.GetEnemyBysID(GROUP_ID::Enemy));
    EXPECT_EQ(reg.GetActorByCollider(bots[0]->_colliders[0].get()), nullptr);
}

TEST_F(ActorManagerTest, TeamMatesByTheSidesOfTheirBrains) {
    auto make = [](GROUP_ID side) { return MakeCharacter("Unit", side).pawn; };
    struct Case {
        GROUP_ID a, b;
        bool mates;
    };
    // Being on the same side is not the rule: two FriendlyForces are no mates, while LocalPlayer
    // and Lansquenet are, in either order. Player and LocalPlayer do not count as one side.
    const Case cases[] = {
        {GROUP_ID::Enemy, GROUP_ID::Enemy, true},
        {GROUP_ID::Enemy, GROUP_ID::LocalPlayer, false},
        {GROUP_ID::LocalPlayer, GROUP_ID::Lansquenet, true},
        {GROUP_ID::Lansquenet, GROUP_ID::LocalPlayer, true},
        {GROUP_ID::FriendlyForces, GROUP_ID::FriendlyForces, false},
        {GROUP_ID::Player, GROUP_ID::LocalPlayer, false},
    };
    // Each row builds two fresh units that are never passed to RegisterActor, so the answer has to
    // come from the units themselves.
    for (const Case& c : cases)
        EXPECT_EQ(ActorManager::Instance().IsTeamMate(make(c.a), make(c.b)), c.mates)
            << static_cast<int>(c.a) << " and " << static_cast<int>(c.b);
    EXPECT_FALSE(ActorManager::Instance().IsTeamMate(nullptr, make(GROUP_ID::Enemy)));
}

}  // namespace
