// The sample soldier: its template gathers its agents and hit zones, its controller holds the
// states the soldier's brain names, its death states run the exit callback, and its ragdoll and its
// dropped gun come to rest on the ground.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "battle/BattleFixture.h"
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/bases/HitTriggerAgent.h"
#include "engine/ai/BehaviorTree.h"
#include "battle/actors/companions/AniAgent.h"
#include "battle/actors/companions/BotSndEffect.h"
#include "battle/actors/companions/HurtAgent.h"
#include "battle/actors/companions/BotMoveAgent.h"
#include "battle/actors/companions/MoveAgent.h"
#include "battle/actors/companions/RagdollAgent.h"
#include "battle/actors/units/BotAgent.h"
#include "battle/weapons/HWeapon.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "battle/stage/TaskLevel.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "data/records/WeaponRecords.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/media/Renderer.h"

namespace {

using battletest::BattleTest;

// SetUp opens the sample rows but makes no level: the first test adds its own, and the physics
// tests do without one.
class SoldierTemplateTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        OpenSample();
    }
};

TEST_F(SoldierTemplateTest, TheSoldierComesTogetherFromItsTemplateAndItsRows) {
    const auto* bb = Wexlo::DAO<Wexlo::BotBase>::GetById(1);
    ASSERT_NE(bb, nullptr);
    // The level draws the soldier's gun from its bot weapons.
    engine::SceneObject::Create("LevelConfig")->AddComponent<TaskLevel>();
    engine::Engine::RunFrames(1);
    // Cleared after the level's frame, so that whatever the level logged does not count against
    // the template.
    engine::Log::ClearLines();
    auto* obj = engine::Instantiate(engine::Templates::Load("ai/" + bb->szPrefabPath));
    ASSERT_NE(obj, nullptr);
    // Instantiate names a copy after its template with (Clone) added, so this also tells that the
    // row's szPrefabPath leads to Soldier_01.
    EXPECT_EQ(obj->name(), "Soldier_01(Clone)");
    EXPECT_TRUE(engine::Log::Lines().empty()) << engine::Log::Lines().front();

    // From here to the record, the checks look at a pawn without data: the links between pawn,
    // agents and hit zones have to come from instantiating the template alone.
    auto* pawn = obj->GetComponent<ActionController>();
    ASSERT_NE(pawn, nullptr);
    auto* agent = pawn->AIAgent();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->_groupId, Wexlo::GROUP_ID::Enemy);
    EXPECT_EQ(agent->AcOwner(), pawn);
    EXPECT_NE(agent->_weaponManager.get(), nullptr);
    EXPECT_NE(pawn->_moveAgent.get(), nullptr);
    EXPECT_NE(dynamic_cast<BotAgent*>(agent), nullptr);
    auto* walker = obj->GetComponent<BotMoveAgent>();
    ASSERT_NE(walker, nullptr);
    EXPECT_EQ(walker->NavAgent(), obj->GetComponent<engine::NavMeshAgent>());
    EXPECT_GT(walker->NavmeshStoppingDistance(), 0);  // a walk can end strictly inside it
    EXPECT_NE(pawn->_ragdollAgent.get(), nullptr);
    EXPECT_NE(pawn->GetAgent<HurtAgent>(), nullptr);
    EXPECT_EQ(pawn->_colliders.size(), 6u);  // spine, head, two arms, two legs
    EXPECT_NE(pawn->Chest(), nullptr);
    EXPECT_EQ(pawn->GetPosByBodyPart(BodyPart::HEAD)->gameObject()->name(), "Head");
    EXPECT_NE(obj->GetComponent<BotSndEffect>()->Source(), nullptr);

    // Its record from the rows, its registration and birth.
    auto data = std::make_shared<ActorData>();
    data->FillFromBot(*bb, *Wexlo::DAO<Wexlo::BotProp>::GetById(bb->iAttrType),
                      ActorData::EnemyLevel(0, bb->iLevel));
    // Record, registration, birth, in this order. The collider lookup is checked between the last
    // two, so the pawn must be findable before it is born.
    pawn->InitWithData(data);
    Wexlo::ActorManager::Instance().RegisterActor(pawn, Wexlo::GROUP_ID::Enemy);
    EXPECT_EQ(Wexlo::ActorManager::Instance().GetActorByCollider(pawn->_colliders[1].get()), pawn);
    pawn->Spawn();
    EXPECT_TRUE(agent->_isActive);
    EXPECT_FLOAT_EQ(pawn->HitPoint().Value(), 200);
    auto* brain = dynamic_cast<Wexlo::AIBehaviorAgent*>(agent);
    ASSERT_NE(brain, nullptr);
    // Its gun is drawn from the BotWeapon rows of its weapon type and takes the unit's numbers.
    HWeapon* gun = brain->MasterWeapon();
    ASSERT_NE(gun, nullptr);
    ASSERT_NE(gun->WeaponInfo(), nullptr);
    EXPECT_EQ(gun->WeaponInfo()->id, 2001);
    EXPECT_EQ(gun->_hitPercent, static_cast<int>(data->aiHitPercent));
    engine::BehaviorTree* tree = brain->TreeOfGroup(0);
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->loaded());
    // A unit still in its birth need not have started its tree, so the running state is asked for
    // only once it has left Born.
    if (brain->StateMech().CurrentState() != AI_STATE::Born)
        EXPECT_EQ(tree->state(), engine::BehaviorTree::State::Running);
    EXPECT_EQ(pawn->GetPosByBodyPart(BodyPart::HEAD)->gameObject()->GetComponent<Wexlo::HitTriggerAgent>()
                  ->ShootWhichBodytype(),
              Wexlo::BodyType::Head);

    // The states its brain names are in its controller.
    auto* animator = obj->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator->hasController());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).path, "Base.Idle");
    auto* ani = agent->AniAgent();
    ASSERT_NE(ani, nullptr);
    for (std::string state : {"Base.Hide.Stand_Shoot",   "Base.Hide.Crouch_R",
                              "Base.Move.Default",       "Base.Move.Attack",
                              "Base.Shot.Crouch_R",      "Base.Shot.Crouch_L",
                              "Base.Shot.Stand",         "Base.Walk",
                              "Base.SquatWarning",       "Base.StandWarning",
                              "Base.Dead.death_head0",   "Base.Dead.death_head2",
                              "Base.Dead.death_chest1",  "Base.Dead.death_arm_L1",
                              "Base.Dead.death_leg_R1",  "Base.Hurt.HeadHurt_attack",
                              "Base.Hurt.BodyHurt_idle", "Base.Hurt.Crouch_Hurt",
                              "Base.Hurt.Stand_L_Hurt",  "Base.Hurt.Stand_R_Hurt",
                              "Base.IdleRandom.State4",  "Base.PatrolRandom.State0",
                              "Layer_Arm.Reload"}) {
        // The fade is asked of the AniAgent but checked on the animator, so the name has to
        // survive the way between them and match a state of the controller.
        ani->CrossFade(state, 0.1f);
        EXPECT_FALSE(animator->requests().back().miss) << state;
    }
    for (std::string clip : {"attack_head", "idle_attack_head", "attack_body", "idle_attack_body",
                             "Assault_squat_YH hit", "Assault_stand_YH L hit", "Assault_stand_YH R hit"})
        EXPECT_GT(animator->GetClipLength(clip), 0) << clip;

    // A death state's exit runs the agent's callback once.
    int called = 0;
    // The callback is set for death_chest0 and two frames pass; the fade to Base.Idle then leaves
    // that state, and after two more frames the count is 1. It captures called by reference, so it
    // has to run before the test ends.
    ani->PlayExitCallBack("Base.Dead.death_chest0", [&] { ++called; });
    engine::Engine::RunFrames(2);
    ani->CrossFade("Base.Idle", 0.1f);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(called, 1);

    // Its body material has the outline the pawn switches off at death.
    pawn->DeadCancleOutline();
    auto* body = obj->transform().Find("Body")->gameObject()->GetComponent<engine::SkinnedMeshRenderer>();
    EXPECT_EQ(body->material()->GetFloat("_switch"), 0);
    // The path is made of the name and the row's number: Soldier and 1 give Materials/Soldier/1.
    pawn->SetMaterial("Soldier", bb->number);
    EXPECT_EQ(body->sharedMaterial()->path(), "Materials/Soldier/1");
}

TEST_F(SoldierTemplateTest, ThePlayersShotRayFindsTheSoldiersHead) {
    // The player needs the weapon manager because the gun is initialised with the one its agent
    // holds, and the gun's layer mask is what the ray below uses.
    auto player = MakeCharacter<battletest::NotingPlayer>("Player", Wexlo::GROUP_ID::LocalPlayer,
                                                         [](engine::SceneObject* o) { o->AddComponent<PVEWeaponManager>(); });
    auto* gun = engine::SceneObject::Create("Gun")->AddComponent<HWeapon>();
    gun->Init(player.pawn, player.agent->_weaponManager.get());
    auto* soldier = engine::Instantiate(engine::Templates::Load("ai/Soldier_01"));
    soldier->transform().setPosition({0, 0, 20});
    engine::Transform* head = soldier->transform().Find("Bip01/Spine/Head");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->gameObject()->layer(), Wexlo::Layers::enemy);
    engine::RaycastHit hit;
    // The eye stands level with the head and 20 units before it, so a ray along +z runs through
    // the head's own position, well inside the 100 units allowed. Working from the head's position
    // keeps this right if the skeleton's height changes.
    const engine::Vector3 eye = head->position() - engine::Vector3(0, 0, 20);
    ASSERT_TRUE(engine::Physics::Raycast(eye, {0, 0, 1}, hit, 100, gun->Layermask()));
    // The ray reports the nearest collider, so the head must not be covered by another zone of the
    // body.
    EXPECT_EQ(hit.gameObject(), head->gameObject());
    EXPECT_EQ(hit.gameObject()->GetComponent<Wexlo::HitTriggerAgent>()->ShootWhichBodytype(), Wexlo::BodyType::Head);
}

engine::SceneObject* Ground() {
    auto* ground = engine::SceneObject::Create("Ground");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0 and the tests can read a
    // height as the distance from the ground.
    ground->transform().setPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->size = {40, 1, 40};
    return ground;
}

// Its bones are joined: a death lets it fall onto the ground in one piece.
TEST_F(SoldierTemplateTest, TheKilledSoldiersRagdollLiesOnTheGroundInOnePiece) {
    Ground();
    auto* soldier = engine::Instantiate(engine::Templates::Load("ai/Soldier_01"));
    auto* ragdoll = soldier->GetComponent<RagdollAgent>();
    // Init is called by hand, as this soldier has neither record nor birth.
    ragdoll->Init();
    struct Held {
        engine::CharacterJoint* joint;
        engine::Vector3 onOther;  // the anchor in the connected bone's space, as it took hold
    };
    std::vector<Held> joints;
    for (auto* j : soldier->GetComponentsInChildren<engine::CharacterJoint>()) {
        ASSERT_NE(j->connectedBody.get(), nullptr) << j->name();
        // The anchor goes from the joint's space to the world and on into the other bone's space.
        // As long as the joint holds, taking that stored point back to the world lands on the
        // anchor again.
        joints.push_back({j, j->connectedBody->transform().InverseTransformPoint(j->transform().TransformPoint(j->anchor))});
    }
    EXPECT_EQ(joints.size(), 5u);
    ragdoll->ShowDead(nullptr, {0, 0, 1}, 20, soldier->transform().Find("Bip01/Spine")->position());
    // 250 steps of 0.02 s give 5 s to fall and settle. Only physics is stepped, no engine frames.
    for (int i = 0; i < 250; ++i) engine::Physics::Step(0.02f);
    for (auto* bone : soldier->GetComponentsInChildren<engine::Rigidbody>()) {
        SCOPED_TRACE(bone->name());
        // Above 0 means the bone did not sink through the floor, below 0.5 that it is not still
        // held upright, and the speed limit that it has come to rest.
        EXPECT_GT(bone->transform().position().y, 0.0f);
        EXPECT_LT(bone->transform().position().y, 0.5f);
        EXPECT_LT(glm::length(bone->velocity), 0.1f);
    }
    for (const auto& h : joints) {
        SCOPED_TRACE(h.joint->name());
        engine::Vector3 here = h.joint->transform().TransformPoint(h.joint->anchor);
        // A drift of 0.03 is allowed for the solver's give; a torn joint would leave the two
        // points far apart.
        EXPECT_LT(glm::length(h.joint->connectedBody->transform().TransformPoint(h.onOther) - here), 0.03f);
    }
}

// The soldier's gun, given a body as a death does, lands instead of falling for ever.
TEST_F(SoldierTemplateTest, ADroppedGunLandsOnTheGround) {
    Ground();
    auto* gun = engine::Instantiate(engine::Templates::Load("weapon/AK47/weapon_AK47"));
    gun->transform().setPosition({0, 1.2f, 0});
    // The template brings the collider and the body comes from here; without a collider the gun
    // would fall through the ground.
    gun->AddComponent<engine::Rigidbody>()->useGravity = true;
    // 150 steps are 3 s, while a free fall from 1.2 takes about half a second. With nothing to
    // stop it, the gun would by then be some 40 units below the ground.
    for (int i = 0; i < 150; ++i) engine::Physics::Step(0.02f);
    EXPECT_GT(gun->transform().position().y, 0.0f);
    EXPECT_LT(gun->transform().position().y, 0.45f);
    EXPECT_LT(glm::length(gun->GetComponent<engine::Rigidbody>()->velocity), 0.05f);
}

}  // namespace
