// The skill items: a bite of no damage, the poison blob landing where its target stood and hurting
// each pawn in its radius once, team-mates spared, and the scratch leaning by its side.
#include <gtest/gtest.h>

#include "battle/scripting/skills/items/LineMoveToAtkController.h"
#include "battle/scripting/skills/items/SkillItemMeleeAtkDogBite.h"
#include "battle/scripting/skills/items/SkillItemMeleeAtkScratch.h"
#include "battle/weapons/WeaponFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/media/ParticleSystem.h"

namespace {

using namespace weapontest;

class SkillItemTest : public WeaponTest {
protected:
    Pawn* Caster() { return MakeCharacter("Caster", Wexlo::GROUP_ID::Enemy).pawn; }
    template <class Item>
    static Item* MakeItem() {
        return engine::SceneObject::Create("Item")->AddComponent<Item>();
    }
};

TEST_F(SkillItemTest, ABiteOfNoDamageShowsItsEffectButHitsNobody) {
    Victim* brain = nullptr;
    ProbePawn* target = MakeTarget("Target", {0, 0, 2}, {}, &brain);
    brain->_groupId = Wexlo::GROUP_ID::LocalPlayer;
    auto* bite = MakeItem<SkillItemMeleeAtkDogBite>();
    bite->particleEffect = bite->gameObject()->AddComponent<engine::ParticleSystem>();
    bite->Init(Options{Caster(), static_cast<Pawn*>(target), MeleeAtkDirect::Left, 0.0f});
    bite->Fire();
    EXPECT_TRUE(target->hits.empty());
    EXPECT_TRUE(bite->particleEffect->isPlaying());

    auto* hard = MakeItem<SkillItemMeleeAtkDogBite>();
    hard->Init(Options{Caster(), static_cast<Pawn*>(target), MeleeAtkDirect::Left, 25.0f});
    hard->Fire();
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FLOAT_EQ(target->hits[0].damage, 25);
}

TEST_F(SkillItemTest, AScratchFromTheRightLeansTheOtherWay) {
    float lean[3] = {};
    for (MeleeAtkDirect side : {MeleeAtkDirect::Left, MeleeAtkDirect::Right}) {
        auto* scratch = MakeItem<SkillItemMeleeAtkScratch>();
        scratch->Init(Options{static_cast<Pawn*>(nullptr), static_cast<Pawn*>(nullptr), side, 1.0f});
        lean[static_cast<int>(side)] = scratch->transform().right().y;
    }
    EXPECT_NEAR(lean[1], std::sin(glm::radians(75.0f)), 1e-5f);
    EXPECT_NEAR(lean[2], -lean[1], 1e-5f);
}

TEST_F(SkillItemTest, APoisonBlobBurstsWhereItsTargetStoodAndHitsEachFoeOnce) {
    Victim* brain = nullptr;
    ProbePawn* foe = MakeTarget("Foe", {0, 0, 4},
                                {{"Head", Wexlo::BodyType::Head, {0, 1.5f, 0}, 0.3f},
                                 {"Chest", Wexlo::BodyType::Chest, {0, 1, 0}, 0.4f}},
                                &brain);
    brain->_groupId = Wexlo::GROUP_ID::LocalPlayer;
    ProbePawn* mate = MakeTarget("Mate", {0.5f, 0, 4}, {{"Chest", Wexlo::BodyType::Chest, {0, 1, 0}, 0.4f}});
    auto* caster = MakeCharacter("Caster", Wexlo::GROUP_ID::Enemy).pawn;
    auto* blob = MakeItem<LineMoveToAtkController>();
    blob->moveSpeed = 40;  // faster than a frame's distance to the target: the step stops there
    blob->Init(Options{static_cast<Pawn*>(caster), static_cast<Pawn*>(foe), engine::Vector3(0, 0, 0), 2.0f, 30.0f});
    blob->Fire();
    foe->transform().setPosition({0, 0, 10});  // moved after the cast: the blob keeps the old point
    engine::Engine::Frame();
    engine::Engine::Frame();
    EXPECT_FALSE(blob->_isFired);
    EXPECT_EQ(blob->transform().position(), engine::Vector3(0, 0, 4));
    EXPECT_TRUE(mate->hits.empty());
    EXPECT_TRUE(foe->hits.empty()) << "the foe left the blast";

    foe->transform().setPosition({0, 0, 4});
    blob->TakeDamage();
    ASSERT_EQ(foe->hits.size(), 1u);
    EXPECT_FLOAT_EQ(foe->hits[0].damage, 30);
    EXPECT_TRUE(mate->hits.empty());
}

}  // namespace
