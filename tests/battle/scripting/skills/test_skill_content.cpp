// The sample skills: every SkillBase row names a routine template that exists and carries a routine.
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/scripting/skills/HSkillRoutine.h"
#include "data/DAO.h"
#include "data/records/ActorRecords.h"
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
    for (int id : {1, 2, 3, 4}) EXPECT_NE(Wexlo::DAO<Wexlo::SkillBase>::GetById(id), nullptr) << id;
    for (const auto* row : *rows) {
        SCOPED_TRACE(row->id);
        auto* obj = engine::Instantiate(engine::Templates::Load("Prefabs/Skill/" + row->szPrefab));
        ASSERT_NE(obj, nullptr);
        EXPECT_NE(obj->GetComponent<HSkillRoutine>(), nullptr);
    }
}

}  // namespace
