// Shootable scene pieces: the cage and its lock, falling trees, the gas canister and the plain
// object that soaks up shots.
#include <gtest/gtest.h>

#include "battle/scripting/objects/ObjectsFixture.h"
#include "battle/scripting/objects/SceneObjects.h"
#include "core/EventDispatcher.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using objectstest::Unit;
using Wexlo::GROUP_ID;

// A caged unit's brain, with a tree the cage can hold.
class CagedAgent : public battletest::NotingAgent {
public:
    // Sets the inherited field directly, so that CurBt() has a tree to give to the cage.
    void Tree(engine::BehaviorTree* bt) { _curBt = bt; }
};

// Fixture for scene pieces that react to shots and touches. The tests call OnHit and
// OnTriggerEnter themselves instead of waiting for the physics, so the number and order of
// contacts is exact.
class SceneObjectTest : public objectstest::ObjectsTest {
protected:
    // A trigger that a unit's body can enter (a kinematic body so contacts are reported).
    template <class T>
    static T* TriggerPiece(const std::string& name, engine::SceneObject* parent = nullptr) {
        auto* obj = engine::SceneObject::Create(name, parent);
        obj->AddComponent<engine::BoxCollider>()->isTrigger = true;
        obj->AddComponent<engine::Rigidbody>()->isKinematic = true;
        return obj->AddComponent<T>();
    }
};

TEST_F(SceneObjectTest, TheCageHoldsEachCloneOfItsUnitsUntilItsLockIsShot) {
    OpenSample();  // "BotBase" 1 is "Soldier_01"
    std::vector<battletest::Character<CagedAgent>> caged;
    for (int i = 0; i < 2; ++i) {
        // Named as an instantiated copy of the template in row 1, since the cage has to find its
        // units among the clones in the scene.
        auto c = MakeCharacter<CagedAgent>("Soldier_01(Clone)", GROUP_ID::Enemy);
        auto* bt = c.obj->AddComponent<engine::BehaviorTree>();
        // An empty sequence will do, as the test looks at whether the tree is enabled and not at
        // what it runs.
        ASSERT_TRUE(bt->Load({{"root", {{"task", "Sequence"}, {"children", nlohmann::json::array()}}}}));
        bt->EnableBehavior();
        c.agent->Tree(bt);
        c.pawn->InCustody = true;
        caged.push_back(c);
    }
    auto* cage = engine::SceneObject::Create("Cage")->AddComponent<CageActionController>();
    // One entry for each caged unit, so the same id twice means two units. The second entry must
    // not settle on the clone the first one took.
    cage->InCageAiId = {1, 1};
    auto* lock = engine::SceneObject::Create("Lock")->AddComponent<CageLock>();

    // Shot before the opening screen closed: the cage knows nobody yet.
    lock->OnHit(nullptr, 100, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    EXPECT_TRUE(caged[0].pawn->InCustody);

    // This event makes the cage collect its units and hold their trees.
    EventDispatcher::SendEvent("ActionController_InCageAICurBt");
    ASSERT_EQ(cage->Caged().size(), 2u);
    EXPECT_NE(cage->Caged()[0].get(), cage->Caged()[1].get());  // two clones, two units
    for (auto& c : caged) EXPECT_FALSE(c.agent->CurBt()->isTreeEnabled());  // held
    // The same lock is shot again: the early shot must not have used it up.
    lock->OnHit(nullptr, 100, {}, {}, Wexlo::BodyType::Chest, nullptr, false);
    for (auto& c : caged) {
        EXPECT_FALSE(c.pawn->InCustody);
        EXPECT_TRUE(c.agent->CurBt()->isTreeEnabled());
    }
}

TEST_F(SceneObjectTest, OneShotFellsEveryTreeAndItCrushesEachUnitItTouchesOnce) {
    auto* tree = engine::SceneObject::Create("Tree");
    tree->AddComponent<TreeActionController>();
    auto* fall = TriggerPiece<TreeTrigger>("Crown", tree);
    // Not a child of the tree, so it can learn of the shot only through something that reaches
    // beyond the tree's own hierarchy.
    auto* other = TriggerPiece<TreeTrigger>("OtherCrown");
    auto* trunk = engine::SceneObject::Create("Trunk", tree)->AddComponent<TreeHit>();
    // The units stand 30 away from the pieces at the origin, so the touches come from the calls
    // below.
    Unit shooter = UnitAt("Shooter", GROUP_ID::LocalPlayer, {0, 0, 30});
    Unit a = UnitAt("A", GROUP_ID::Enemy, {0, 0, 30});
    Unit b = UnitAt("B", GROUP_ID::Enemy, {0, 0, 30});
    // The unit's collider sits on its first child, not on its root.
    auto* zoneA = a.obj->transform().GetChild(0)->gameObject()->GetComponent<engine::Collider>();
    auto* zoneB = b.obj->transform().GetChild(0)->gameObject()->GetComponent<engine::Collider>();

    // Before the shot a touch does nothing.
    fall->OnTriggerEnter(zoneA);
    EXPECT_EQ(Hits(a), 0);
    trunk->OnHit(shooter.pawn, 30, {1, 2, 3}, {0, 0, 1}, Wexlo::BodyType::Chest, nullptr, false);
    EXPECT_EQ(fall->targ.get(), shooter.pawn);
    EXPECT_EQ(other->targ.get(), shooter.pawn);
    // A is touched twice and B once, yet each is hit a single time: the crown remembers whom it
    // has crushed, per unit.
    fall->OnTriggerEnter(zoneA);
    fall->OnTriggerEnter(zoneA);
    fall->OnTriggerEnter(zoneB);
    EXPECT_EQ(Hits(a, "hit 99999 "), 1);
    EXPECT_EQ(Hits(b, "hit 99999 "), 1);
    // The victim's attacker is the tree's controller, although the crowns keep the shooter as
    // their targ.
    EXPECT_EQ(a.agent->_Attack.get(), tree->GetComponent<TreeActionController>());
    engine::Engine::RunFrames(9);  // the fall takes a second, then the crown stops touching
    EXPECT_FALSE(fall->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(SceneObjectTest, AGasCanisterHurtsEveryEntryAfterItsGasTime) {
    // Gives the canister a parent, which is where the cloud must end up after the blast.
    auto* canisterRoot = engine::SceneObject::Create("Room");
    auto* canister = engine::SceneObject::Create("Canister", canisterRoot);
    canister->AddComponent<ShengWuGuanActionController>();
    auto* gasObj = engine::SceneObject::Create("Gas", canister);
    auto* sphere = gasObj->AddComponent<engine::SphereCollider>();
    // Starts off, so that entering the gas can't hurt until the gas time has passed.
    sphere->setEnabled(false);
    auto* gas = gasObj->AddComponent<ShengWuGuanTrigger>();
    auto* cloud = engine::SceneObject::Create("Cloud", gasObj);
    cloud->SetActive(false);
    gas->selfEffect = cloud;
    gas->GasTime = 1;
    Unit shooter = UnitAt("Shooter", GROUP_ID::LocalPlayer, {0, 0, 30});
    Unit walker = UnitAt("Walker", GROUP_ID::Enemy, {0, 0, 30});
    auto* zone = walker.obj->transform().GetChild(0)->gameObject()->GetComponent<engine::Collider>();

    // Options hold std::any, and any_cast matches the exact type, so the pawn is cast to Pawn* and
    // the damage is written as a float.
    EventDispatcher::SendEvent("ActionController_GasHit",
                               Options{static_cast<Pawn*>(shooter.pawn), 40.0f, engine::Vector3(1, 0, 0),
                                       engine::Vector3(0, 0, 1)});
    EXPECT_EQ(gas->targ.get(), shooter.pawn);
    gas->Boom();
    EXPECT_TRUE(cloud->activeSelf());
    EXPECT_EQ(cloud->transform().parent(), &canisterRoot->transform());
    // Seven frames are 0.875 s, short of the gas time of 1 s; two more make 1.125 s and the
    // collider is on.
    engine::Engine::RunFrames(7);
    EXPECT_FALSE(sphere->enabled());
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(sphere->enabled());
    // Unlike the tree's crown, the gas keeps no list of victims: two entries give two hits. Each
    // is noted as 100, not the 40 sent with the shot.
    gas->OnTriggerEnter(zone);
    gas->OnTriggerEnter(zone);
    EXPECT_EQ(Hits(walker, "hit 100 "), 2);
}

TEST_F(SceneObjectTest, APlainSceneObjectTakesEveryHitAsATenthOfAPoint) {
    auto* obj = engine::SceneObject::Create("Crate");
    obj->SetActive(false);
    auto* agent = obj->AddComponent<battletest::NotingAgent>();
    auto* crate = obj->AddComponent<SceneObjActionController>();
    obj->SetActive(true);
    crate->InitWithData(Record(100));
    // A huge and a tiny damage are noted alike, so the amount of the shot plays no part.
    for (float damage : {5000.0f, 1.0f}) crate->OnHit(nullptr, damage, {}, {}, Wexlo::BodyType::Head, nullptr, false);
    EXPECT_EQ(agent->Count("hit 0 strike 0x0"), 2);  // 0.1 noted as a whole number
}

}  // namespace
