// The trial-weapon panel over its own template: it stops game time once, when it starts with a
// lent weapon, and time runs again however the panel goes away; without a weapon it leaves time be.
#include <gtest/gtest.h>

#include <memory>

#include "armory/ArmoryFixture.h"
#include "armory/WeaponData.h"
#include "armory/WeaponRecommendPage.h"
#include "common/GlobalMiscData.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/device/Paths.h"
#include "progression/UserRoleManager.h"

namespace {

const char* kPanel = "ABPath/Prefabs/UI/PopPages/WeaponRecommend";  // what the battle intro places

class WeaponRecommendPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);  // the sample texts
        armorytest::RegisterContent({kPanel});
        UserRoleManager::Instance().userRoleInfo = std::make_shared<UserRoleInfo>();
    }
    void TearDown() override {
        engine::Time::setTimeScale(1);
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::NONE;
        UserRoleManager::Instance().userRoleInfo.reset();
    }
    // The target range lends the role a weapon.
    static void Lend() {
        auto& role = *UserRoleManager::Instance().userRoleInfo;
        GlobalMiscData::Instance()._gameMode = GlobalMiscData::GameMode::TargetRange;
        auto weapon = std::make_shared<WeaponData>();
        weapon->name = "weapon_name_1001";
        role.DailyMissionRecomandWeapon = weapon;
        ASSERT_EQ(role.GetPrimaryWeapon(), weapon);
    }
    // A panel placed by a screen; it starts on the next frame.
    static WeaponRecommendPage* Place() {
        engine::SceneObject* obj = engine::Instantiate(engine::Templates::Load(kPanel));
        engine::Engine::Frame();
        return obj ? obj->GetComponent<WeaponRecommendPage>() : nullptr;
    }
};

TEST_F(WeaponRecommendPageTest, ALentWeaponStopsTimeUntilThePanelIsHiddenOrDestroyed) {
    Lend();
    enum class Leave { Close, Hide, Destroy };
    for (Leave leave : {Leave::Close, Leave::Hide, Leave::Destroy}) {
        SCOPED_TRACE(static_cast<int>(leave));
        WeaponRecommendPage* panel = Place();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(engine::Time::timeScale(), 0);
        EXPECT_EQ(panel->WeaponName->text(), "M24");
        switch (leave) {
            case Leave::Close: panel->Close(); break;
            case Leave::Hide: panel->gameObject()->SetActive(false); break;
            case Leave::Destroy: engine::SceneObject::Destroy(panel->gameObject()); break;
        }
        engine::Engine::Frame();
        EXPECT_EQ(engine::Time::timeScale(), 1);
        if (leave == Leave::Destroy) continue;
        // Shown again, it does not act a second time.
        panel->gameObject()->SetActive(true);
        engine::Engine::Frame();
        EXPECT_EQ(engine::Time::timeScale(), 1);
        engine::SceneObject::Destroy(panel->gameObject());
        engine::Engine::Frame();
    }
}

TEST_F(WeaponRecommendPageTest, WithoutALentWeaponItLeavesTimeAsItWas) {
    engine::Time::setTimeScale(0);  // someone else's pause
    WeaponRecommendPage* panel = Place();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->WeaponName->text(), "");
    engine::SceneObject::Destroy(panel->gameObject());
    engine::Engine::Frame();
    EXPECT_EQ(engine::Time::timeScale(), 0);
}

}  // namespace
