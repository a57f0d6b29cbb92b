// The melee units' tasks: a melee point by the player's cover (or by a hostage), the chase point
// of the player's vehicle, and the walk there with its refresh tick.
#include <gtest/gtest.h>

#include "battle/actors/player/Bunker.h"
#include "battle/actors/units/MeleeAgent.h"
#include "battle/scripting/tasks/TaskFixture.h"
#include "battle/scripting/tasks/moves/MoveToAttackPos_zombie.h"
#include "battle/scripting/tasks/seek/SeekAttackposMelee.h"
#include "battle/scripting/waypoints/MeleeAttackPoint.h"
#include "battle/stage/ActorData.h"

namespace {

using engine::TaskStatus;

// Places melee points by a cover and by a hostage, then checks which of them the seek tasks choose
// and how the walk to a chosen point runs. The seeks write their choice to the agent as target,
// melee point and move position, while the walk takes its point from a tree variable. The player's
// current cover is the input they share: without it the seeks fail, so the tests set or clear it
// before each run.
class MeleeTaskTest : public tasktest::BasicTaskTest<MeleeAgent> {
protected:
    void SetUp() override {
        // This has to be set before the base SetUp, which prepares the unit.
        walks = true;
        BasicTaskTest::SetUp();
        cover = engine::SceneObject::Create("Bunker0")->AddComponent<Bunker>();
        near = Point("Near", {1, 0, 0}, cover->gameObject());
    }
    static MeleeAttackPoint* Point(const std::string& name, const engine::Vector3& at, engine::SceneObject* bunker,
                                   engine::SceneObject* parent = nullptr) {
        auto* obj = engine::SceneObject::Create(name, parent);
        // The object stays inactive until its position and bunker are set, so that the point does
        // not wake up half configured.
        obj->SetActive(false);
        obj->transform().setPosition(at);
        auto* p = obj->AddComponent<MeleeAttackPoint>();
        p->_bundlePlayerBunker = bunker;
        obj->SetActive(true);
        return p;
    }
    // A living hostage (unit type 9) with a melee point of its own.
    battletest::Character<> Hostage() {
        auto h = MakeCharacter("Hostage", Wexlo::GROUP_ID::FriendlyForces);
        auto d = Record(100);
        d->iUnitype = 9;
        h.pawn->InitWithData(d);
        // This point has no bunker. It belongs to the hostage only through its parent object.
        hostagePoint = Point("ByHostage", {5, 0, 0}, nullptr, h.obj);
        Pawn::AlivedPawns().emplace_back(h.pawn);
        return h;
    }
    Bunker* cover = nullptr;
    MeleeAttackPoint* near = nullptr;
    MeleeAttackPoint* hostagePoint = nullptr;
};

TEST_F(MeleeTaskTest, TheMeleePointIsByThePlayersCoverOrByAHostageByChance) {
    auto hostage = Hostage();
    struct Case {
        float chance;
        Pawn* target;
        MeleeAttackPoint* point;
    };
    // Chances of 0 and 1 take the luck out of the draw: 0 leads to the player and the cover's
    // point, 1 to the hostage and its own point.
    for (const Case& k : {Case{0, player.pawn, near}, Case{1, hostage.pawn, hostagePoint}}) {
        SCOPED_TRACE(k.chance);
        unit.pawn->ConfigData()->atkLansChance = k.chance;
        // Without cover the seek fails.
        player.agent->GetMoveInfo().curBunker = nullptr;
        Run<SeekAttackposMelee>("SeekAttackposMelee");
        EXPECT_EQ(tree->Result(), TaskStatus::Failure);
        player.agent->GetMoveInfo().curBunker = cover;
        Run<SeekAttackposMelee>("SeekAttackposMelee");
        EXPECT_EQ(tree->Result(), TaskStatus::Success);
        EXPECT_EQ(unit.agent->Target(), k.target);
        EXPECT_EQ(unit.agent->CurrMeleeAttackPoint(), k.point);
        // The chosen point is also the unit's move position, so both must name the same object.
        EXPECT_EQ(unit.agent->CurMovBunker(), k.point);
    }
}

TEST_F(MeleeTaskTest, TheChaseSeekTakesACoverPointAndThePlayer) {
    // The player has no cover yet at this point.
    Run<SeekAttackposVehicle>("SeekAttackposVehicle");
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
    player.agent->GetMoveInfo().curBunker = cover;
    Run<SeekAttackposVehicle>("SeekAttackposVehicle");
    EXPECT_EQ(tree->Result(), TaskStatus::Success);
    EXPECT_EQ(unit.agent->CurrMeleeAttackPoint(), near);
    EXPECT_EQ(unit.agent->Target(), player.pawn);
}

TEST_F(MeleeTaskTest, TheZombieWalkSkipsOneArrivalCheckEveryTwoSecondsAndFailsWithoutAPoint) {
    // After the 2.25 s run below the unit has gone about 4.5 m, so the walk cannot end by
    // arriving.
    near->transform().setPosition({20, 0, 0});  // 10 s away at 2 m/s
    auto walk = [&](MeleeAttackPoint* to) {
        EXPECT_TRUE(tree->Load({{"variables", {{{"name", "MeleeAttackPos"}, {"type", "GameObject"}}}},
                                {"root", {{"task", "MoveToAttackPos_zombie"},
                                          {"fields", {{"attackPos", {{"var", "MeleeAttackPos"}}}}}}}}));
        // The variable exists only once the tree is loaded, and it must be filled before the tree
        // is enabled, because the task needs it at its first tick. A null point is passed as an
        // empty reference.
        tree->SetVariable("MeleeAttackPos", engine::Ref<engine::SceneObject>(to ? to->gameObject() : nullptr));
        tree->EnableBehavior();
        FirstTick();
        return dynamic_cast<MoveToAttackPos_zombie*>(tree->root());
    };
    auto* task = walk(near);
    // The cast gives null if the tree did not load or has another root, and the lines below read
    // the task's fields.
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->_meleeAckPoint.get(), near);
    const float cycle = task->currCycleStartTime;
    engine::Engine::RunSeconds(2.25f);
    // The start of the cycle moves on once the two seconds are over. The margin of 0.1 s leaves
    // room for the length of a tick.
    EXPECT_GT(task->currCycleStartTime, cycle + 1.9f);
    EXPECT_EQ(tree->state(), engine::BehaviorTree::State::Running);

    // Without a point it fails at its first tick.
    walk(nullptr);
    EXPECT_EQ(tree->Result(), TaskStatus::Failure);
}

}  // namespace
