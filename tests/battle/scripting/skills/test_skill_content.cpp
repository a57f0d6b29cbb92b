// The sample skills: every SkillBase row names a routine template that exists and carries a routine,
// and a player row's template carries the routine class of its name.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

namespace {

class SkillContentTest : public battletest::BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        OpenSample();
    }
};

TEST_F(SkillContentTest, EveryRowsTemplateCarriesARoutine) {
    auto rows = Wexlo::DAO<Wexlo::SkillBase>::GetAllInfos("SkillBase");
    ASSERT_TRUE(rows);
    for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 6030, 6037, 6041}) EXPECT_NE(Wexlo::DAO<Wexlo::SkillBase>::GetById(id), nullptr) << id;
    for (const auto* row : *rows) {
        SCOPED_TRACE(row->id);
        auto* obj = engine::Instantiate(engine::Templates::Load("Prefabs/Skill/" + row->szPrefab));
        ASSERT_NE(obj, nullptr);
        auto* routine = obj->GetComponent<HSkillRoutine>();
        ASSERT_NE(routine, nullptr);
        if (row->id < 1000 || row->id >= 6030) EXPECT_EQ(engine::ComponentRegistry::NameOf(typeid(*routine)), row->szPrefab);
    }
}

TEST_F(SkillContentTest, ThePlayerRowsNameTheirItemsAndFactors) {
    auto row = [](int id) { return Wexlo::DAO<Wexlo::SkillBase>::GetById(id); };
    EXPECT_EQ(row(2)->szPrefab, "ArmorPiercing");
    EXPECT_EQ(row(3)->iItemResId, 200003);
    EXPECT_EQ(row(7)->iItemResId, 200002);
    EXPECT_EQ(row(9)->iItemResId, 200004);
    EXPECT_FLOAT_EQ(row(6)->fPlayerSkillFactor, 0.5f);
    EXPECT_FLOAT_EQ(row(6)->fPlayerSkillFactor2, 2);
}

TEST_F(SkillContentTest, TheWormsSuperBombIs6037AndTheEnemyItemsCarryTheirControllers) {
    EXPECT_EQ(Wexlo::DAO<Wexlo::SkillBase>::GetById(6037)->szPrefab, "ThrowSuperBomb");
    const std::pair<const char*, const char*> items[] = {
        {"Item/Bite", "SkillItemMeleeAtkDogBite"}, {"Item/Scratch", "SkillItemMeleeAtkScratch"},
        {"Item/PoisonBlob", "LineMoveToAtkController"}, {"Item/SoundBlast", "SkillItemLineToTarget"},
        {"Item/Needling", "NeedlingController"}, {"Item/SpiderEX", "SpiderController"},
        {"Item/SuperBall", "BallController"}, {"Item/jet", "GrenadeController"}, {"Item/smallJet", "GrenadeController"},
        {"Item/fire_rocket", "RocketController"}, {"Item/ice_rocket", "RocketController"},
        {"Item/light_rocket", "RocketController"}};
    for (const auto& [path, controller] : items) {
        SCOPED_TRACE(path);
        auto* obj = engine::Instantiate(engine::Templates::Load(path));
        ASSERT_NE(obj, nullptr);
        bool found = false;
        for (engine::Behaviour* c : obj->GetComponents<engine::Behaviour>())
            found = found || engine::ComponentRegistry::NameOf(typeid(*c)) == controller;
        EXPECT_TRUE(found) << controller;
    }
}

}  // namespace
