// The ragdoll: animated bones are kinematic triggers; death makes them loose, with a push on the
// chest body (moved by a hit part); a reset stops them; the flying variant changes nothing.
#include <gtest/gtest.h>

#include "battle/actors/companions/RagdollAgent.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Builds a small skeleton with rigid bodies on Bip01 Spine1 and on Arm, and watches what death and
// reset do to them. Make_RagdollAgent activates the root last, so the agent's setup meets a
// finished skeleton, and returns these pointers for the checks. The tests call the agent directly
// and read the bodies at once; no frames are run, so gravity never alters a velocity.
struct Body_RagdollAgent {
    engine::SceneObject* root;
    engine::Rigidbody* chest;
    engine::Rigidbody* arm;
};

// The agent type is a parameter so that the normal and the flying variant are tried on the same
// skeleton.
template <class Agent>
Body_RagdollAgent Make_RagdollAgent() {
    auto* root = engine::SceneObject::Create("Soldier");
    root->SetActive(false);
    auto* bip = engine::SceneObject::Create("Bip01", root);
    auto* pelvis = engine::SceneObject::Create("Bip01 Pelvis", bip);
    auto* spine = engine::SceneObject::Create("Bip01 Spine", pelvis);
    auto* spine1 = engine::SceneObject::Create("Bip01 Spine1", spine);
    auto* arm = engine::SceneObject::Create("Arm", spine1);
    Body_RagdollAgent b{root, spine1->AddComponent<engine::Rigidbody>(),
                        arm->AddComponent<engine::Rigidbody>()};
    spine1->AddComponent<engine::BoxCollider>();
    arm->AddComponent<engine::CapsuleCollider>();
    root->AddComponent<Agent>();
    root->SetActive(true);
    return b;
}

TEST(RagdollAgentTest, DeathLoosensTheBonesAndPushesTheChestOrTheHitPart) {
    auto b = Make_RagdollAgent<RagdollAgent>();
    auto* agent = b.root->GetComponent<RagdollAgent>();
    EXPECT_EQ(agent->_chestRigidbody.get(), b.chest);
    // Only bones with a rigid body count: the chest and the arm, not Bip01, the pelvis or the
    // lower spine.
    EXPECT_EQ(agent->_allBones.size(), 2u);
    EXPECT_TRUE(b.arm->isKinematic);
    EXPECT_TRUE(b.arm->GetComponent<engine::Collider>()->isTrigger);

    agent->ShowDead(nullptr, {0, 0, 0}, 25, {});  // no direction: no push
    EXPECT_FALSE(b.chest->isKinematic);
    EXPECT_TRUE(b.chest->useGravity);
    EXPECT_FALSE(b.chest->GetComponent<engine::Collider>()->isTrigger);
    EXPECT_EQ(b.chest->velocity, engine::Vector3(0));

    agent->ShowDead(b.arm->gameObject(), {0, 0, 2}, 25, b.arm->transform().position());
    EXPECT_EQ(agent->_chestRigidbody.get(), b.arm);
    // The direction has length 2 but the speed is 25, not 50: only its heading matters.
    EXPECT_FLOAT_EQ(b.arm->velocity.z, 25);
    agent->ShowFightDead({1, 0, 0}, 10, b.arm->transform().position());  // the arm stays the chest body
    EXPECT_FLOAT_EQ(b.arm->velocity.x, 10);

    // Leaves the bones as they were after setup, with the velocity from the pushes cleared.
    agent->ResetRagdoll();
    EXPECT_TRUE(b.arm->isKinematic);
    EXPECT_FALSE(b.arm->useGravity);
    EXPECT_EQ(b.arm->velocity, engine::Vector3(0));
    EXPECT_TRUE(b.arm->GetComponent<engine::Collider>()->isTrigger);
}

TEST(RagdollAgentTest, TheFlyingVariantChangesNothing) {
    // Setup leaves the bodies alone here too, so they keep their non-kinematic, non-trigger
    // defaults.
    auto b = Make_RagdollAgent<RagdollAgent_Fly>();
    auto* agent = b.root->GetComponent<RagdollAgent_Fly>();
    EXPECT_TRUE(agent->_allBones.empty());
    agent->ShowDead(b.arm->gameObject(), {0, 0, 1}, 25, {});
    agent->ShowDeadWithoutHit();
    EXPECT_TRUE(b.arm->isKinematic == false && b.arm->velocity == engine::Vector3(0));  // as created
    EXPECT_FALSE(b.arm->GetComponent<engine::Collider>()->isTrigger);
}

}  // namespace
