// The upgrade guide after a defeat: to the armory when the stage asks more than the equipped weapon
// can reach, else to the primary weapon's parts for the stage.
#include <gtest/gtest.h>

#include "armory/WeaponData.h"
#include "armory/WeaponManager.h"
#include "armory/parts/PartsFixture.h"
#include "armory/parts/WeaponLevelUpGuidePopPage.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/SectionManager.h"
#include "store/StoreManager.h"

namespace {

struct GuideCase {
    const char* name;
    int firemax;       // of the equipped weapon; the stage asks 900
    const char* page;  // the lobby page asked for
};

// Runs on the booted sample game once for each GuideCase.
class GuideTest : public partstest::PartsTest, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(GuideTest, LeadsByTheEquippedWeaponsTopPower) {
    const GuideCase& c = GetParam();
    auto equipped = WeaponManager::Instance().WeaponEquiped;
    ASSERT_TRUE(equipped && equipped->weaponInfo);
    const Wexlo::WeaponInfo* realInfo = equipped->weaponInfo;
    // A copy takes the changed firemax, so the configuration row that other code shares stays as
    // it was. The copy lives on this stack frame, hence the pointer is put back further down.
    Wexlo::WeaponInfo info = *realInfo;
    info.firemax = c.firemax;
    equipped->weaponInfo = &info;
    const Wexlo::StageLevel* realStage = SectionManager::Instance().stageLevel;
    Wexlo::StageLevel stage;
    stage.fire = 900;
    SectionManager::Instance().stageLevel = &stage;
    auto* battle = engine::SceneObject::Create("BattleUI")->AddComponent<PVEUIManager>();

    Pages().PopPage("WeaponLevelUpGuidePopPage", std::nullopt);
    auto* pop = Popped<WeaponLevelUpGuidePopPage>();
    ASSERT_NE(pop, nullptr);
    // The choice compares firemax with the stage's 900: 850 falls short and leads to the armory,
    // 950 reaches it and leads to the parts page.
    pop->PartLevelUpBtnClick();
    // Both pointers are restored before the assertions below, because a failing ASSERT returns at
    // once and would leave singletons pointing at dead locals.
    equipped->weaponInfo = realInfo;
    SectionManager::Instance().stageLevel = realStage;

    EXPECT_EQ(Pages().GetCurSceneName(), "UIScene");
    const MaybeOptions params = Pages().GetCurSceneParams();
    ASSERT_TRUE(params && !params->empty());
    // The first parameter names the page and the rest are its arguments. any_cast needs the exact
    // stored type and throws on another, so these casts also pin the parameter types.
    EXPECT_EQ(std::any_cast<std::string>((*params)[0]), c.page);
    if (std::string(c.page) == "WeaponSystemPage") {
        auto gold = StoreManager::GetCurrentChapterGoldWeapon();
        ASSERT_TRUE(gold);
        const auto* shown = std::any_cast<const Wexlo::WeaponInfo*>((*params)[1]);
        ASSERT_NE(shown, nullptr);
        // The armory is asked to show the current chapter's gold weapon, matched by id.
        EXPECT_EQ(shown->id, gold->weaponInfo->id);
    } else {
        ASSERT_EQ(params->size(), 3u);
        EXPECT_EQ(std::any_cast<int>((*params)[1]), partstest::kWeapon);
        // Compares addresses only: the page must receive the very stage that was set, which is
        // still in scope here.
        EXPECT_EQ(std::any_cast<const Wexlo::StageLevel*>((*params)[2]), &stage);
    }
    engine::SceneObject::DestroyImmediate(battle->gameObject());
}

INSTANTIATE_TEST_SUITE_P(Guide, GuideTest,
                         ::testing::Values(GuideCase{"Armory", 850, "WeaponSystemPage"},
                                           GuideCase{"Parts", 950, "Weaponpartinfopage"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
