// Way points: reservations of attack positions, route caches with missing points, level sets.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/ActionController.h"
#include "battle/scripting/waypoints/AIAttackPosition.h"
#include "battle/scripting/waypoints/AttackPositionSet.h"
#include "battle/scripting/waypoints/Route.h"
#include "battle/scripting/waypoints/SpawnPoint.h"
#include "engine/core/Fields.h"

namespace {

using battletest::BattleTest;

// Builds small scenes in code and checks how way point components answer through their public
// calls. One test walks a single attack position through reservation, occupation and release. The
// other two read back what a route takes from its scene objects and what a spawn point takes from
// its serialized fields.
class WayPointTest : public BattleTest {};

TEST_F(WayPointTest, AttackPositionsGoFromFreeToReservedToUsedAndBack) {
    auto c = MakeCharacter("Soldier", Wexlo::GROUP_ID::Enemy);
    auto* pos = engine::SceneObject::Create("Pos")->AddComponent<AIAttackPosition>();
    EXPECT_FALSE(pos->hasBunker);
    pos->WillBeUsed(true);
    pos->WillUsedObj(c.obj);
    // A reservation alone is not use: Used() turns true only once Use() is given the pawn.
    EXPECT_FALSE(pos->Used());
    pos->Use(c.pawn);
    EXPECT_TRUE(pos->Used());
    EXPECT_EQ(pos->WillUsedObj(), c.obj);
    EXPECT_EQ(pos->Owner.get(), c.pawn);
    pos->UnUse();
    EXPECT_FALSE(pos->Used() || pos->WillBeUsed());
    EXPECT_EQ(pos->Owner.get(), nullptr);
    EXPECT_EQ(pos->WillUsedObj(), nullptr);
}

TEST_F(WayPointTest, RouteCachesKeepZeroForMissingPoints) {
    auto* a = engine::SceneObject::Create("A");
    a->AddComponent<WayPoint>();
    a->transform().setPosition({1, 0, 0});
    auto* plain = engine::SceneObject::Create("Plain");
    plain->transform().setPosition({0, 0, 5});
    auto* routeObj = engine::SceneObject::Create("Route");
    // The route fills its caches when it becomes active, so the object stays inactive until
    // wayPoints is set. Added to an active object, as the last case shows, it caches an empty
    // path.
    routeObj->SetActive(false);
    auto* route = routeObj->AddComponent<Route>();
    route->wayPoints = {a, nullptr, plain};
    routeObj->SetActive(true);
    ASSERT_EQ(route->PathPositions().size(), 3u);
    EXPECT_EQ(route->PathPositions()[0], engine::Vector3(1, 0, 0));
    EXPECT_EQ(route->PathPositions()[1], engine::Vector3(0));
    EXPECT_EQ(route->AttackPositions()[2], engine::Vector3(0, 0, 5));
    // The plain object has a position but no WayPoint component, so its slot is null while its
    // position is still cached. Slots keep the index of the source list.
    EXPECT_EQ(route->PathWayPoints()[2].get(), nullptr);
    route->OnReachedPathNode(nullptr, 1);  // nothing there
    // Index 7 lies past the three points and must be ignored just like the empty slot.
    route->OnReachedPathNode(nullptr, 7);
    EXPECT_EQ(route->GetStartPosition(), engine::Vector3(1, 0, 0));
    a->transform().setPosition({9, 9, 9});
    EXPECT_EQ(route->PathPositions()[0], engine::Vector3(1, 0, 0));  // cached at creation

    auto* empty = engine::SceneObject::Create("Empty")->AddComponent<Route>();
    EXPECT_TRUE(empty->PathPositions().empty());
    EXPECT_EQ(empty->GetStartPosition(), engine::Vector3(0));
}

TEST_F(WayPointTest, SpawnPointsReadTheirLevelsFromTheTemplateFields) {
    auto* root = engine::SceneObject::Create("Level");
    auto* p1 = engine::SceneObject::Create("P1", root);
    auto* p2 = engine::SceneObject::Create("P2", root);
    auto* spawn = root->AddComponent<SpawnPoint>();
    nlohmann::json data = {{"attackPositionSets", {{{"attackPositions", {"P1"}}}, {{"attackPositions", {"P2", "P1"}}}}}};
    engine::Fields f(data, root, true, "test");
    spawn->Serialize(f);
    ASSERT_EQ(spawn->attackPositionSets.size(), 2u);
    // The index follows the order of the names in the set: P2 is 0 and P1 is 1. An object outside
    // the set, or null, gives -1.
    EXPECT_EQ(spawn->attackPositionSets[1].GetAttackPositionIndex(p1), 1);
    EXPECT_EQ(spawn->attackPositionSets[0].GetAttackPositionIndex(p2), -1);
    EXPECT_EQ(spawn->attackPositionSets[0].GetAttackPositionIndex(nullptr), -1);
}

}  // namespace
