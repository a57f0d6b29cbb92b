// A new player's first stage, played as a player would on the built sample content: the entry sends
// the player without a tutorial record into stage 100001, where the shooting lesson is walked through
// by a drag, the zoom slider, the fire button and the panels' buttons; after the win the lobby's hub
// stores the next phase and begins its lesson.
#include <gtest/gtest.h>

#include <string>

#include "armory/StorageManager.h"
#include "battle/stage/StageFixture.h"
#include "battle/interface/BattleControl.h"
#include "battle/interface/PVEUIManager.h"
#include "battle/stage/SectionManager.h"
#include "common/GlobalMiscData.h"
#include "data/DataStore.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Settings.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "progression/UserRoleInfo.h"
#include "progression/tutorial/TutorialEquipWeapon.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/tutorial/TutorialShoot.h"
#include "ui/navigation/NavigationFixture.h"

namespace {

class FirstStageTutorial : public navtest::NavigationTest {
protected:
    static TutorialShoot* Lesson() {
        TutorialManager* manager = TutorialManager::UIInstance();
        return manager ? dynamic_cast<TutorialShoot*>(manager->Phases()) : nullptr;
    }
    static bool Reported(const std::string& name) { return engine::Settings::GetInt(name, 0) == 1; }
    static std::string Record() {
        auto rows = DataStore::Instance().Query("select int1, int2, int3 from player_module_status where type = 300");
        if (!rows || rows->empty()) return "none";
        const auto& r = rows->front();
        auto cell = [&](const char* name) { return std::to_string(std::any_cast<int>(r.at(name))); };
        return "{" + cell("int1") + ", " + cell("int2") + ", " + cell("int3") + "}";
    }
};

TEST_F(FirstStageTutorial, TheShootingLessonLeadsANewPlayerThroughTheFirstStageIntoTheEquipLesson) {
    if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
    engine::SceneManager::LoadScene("Boot");
    ASSERT_TRUE(engine::Engine::RunUntil([] { return WasTraced("step 3 StaticValueManager.Init"); }, 60 * 60));
    ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("DELETE FROM player_module_status WHERE type = 300"));

    // The entry takes the new player straight into the first stage, where the lesson begins.
    ASSERT_TRUE(engine::Engine::RunUntil([] { return Lesson() != nullptr; }, 60 * 60));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "scenes_city00_01");
    EXPECT_EQ(SectionManager::Instance().subLevelId, 100001);
    TutorialShoot* lesson = Lesson();
    engine::SceneObject* overlay = engine::SceneObject::Find("BattleUI/TutorialShoot(Clone)");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->transform().parent()->children().back(), overlay);
    EXPECT_TRUE(engine::SceneObject::Find("BattleUI/TutorialShoot(Clone)/Step0"));
    EXPECT_TRUE(Reported("TutorialShoot-0"));

    ASSERT_TRUE(stagetest::CloseObjectivesPage());

    // Step 0: a drag looks around, the panel's button moves on.
    const char* touchLayer = "BattleUI/BattleControl/TouchLayer";
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return engine::SceneObject::Find(touchLayer) != nullptr; }, 10 * 60));
    ASSERT_TRUE(engine::EventSystem::Drag(engine::SceneObject::Find(touchLayer), {engine::Vector2(-40, 0)}));
    EXPECT_TRUE(Reported("TutorialShoot-2"));
    ASSERT_TRUE(engine::EventSystem::Tap("BattleUI/TutorialShoot(Clone)/Step0/BtnNext"));
    EXPECT_EQ(lesson->TutorialStep, 1);
    EXPECT_TRUE(Reported("TutorialShoot-1"));

    // Step 1: the view turns to the target until the rifle rests on it.
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return lesson->TutorialStep == 2; }, 20 * 60));
    BattleControl* control = PVEUIManager::Instance()->control.get();
    ASSERT_TRUE(control->FalcrestSlider->gameObject()->activeSelf());
    EXPECT_FALSE(control->bottom.btn_Fire->gameObject()->activeInHierarchy());

    // Step 2: the zoom slider all the way up; step 3: the fire button.
    engine::Engine::Frame();
    control->FalcrestSlider->setValue(0.95f);
    EXPECT_EQ(lesson->TutorialStep, 3);
    EXPECT_TRUE(Reported("TutorialShoot-3"));
    engine::Engine::RunUntil([] { return false; }, 30);  // the scope opens
    ASSERT_TRUE(control->bottom.btn_Fire->gameObject()->activeInHierarchy());
    ASSERT_TRUE(engine::EventSystem::Tap("BattleUI/BattleControl/bottom/btn_fire"));
    EXPECT_EQ(lesson->TutorialStep, 4);
    EXPECT_TRUE(Reported("TutorialShoot-4"));

    // The shot ends the stage in a win.
    ASSERT_TRUE(engine::Engine::RunUntil([] { return WasTraced("Battle_Win_Event true"); }, 20 * 60));
    EXPECT_EQ(Record(), "none");  // the lesson itself writes no record
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 1);

    // The win page leaves for the mission map at once; from the main page the player opens the hub,
    // whose refresh turns the missing record into the equip lesson.
    ASSERT_TRUE(engine::Engine::RunUntil([] { return Pages().GetCurPageName() == "SurvivalModePage"; }, 20 * 60));
    EXPECT_EQ(TutorialManager::UIInstance(), nullptr);  // the mission map makes none in phase 1
    ASSERT_TRUE(engine::EventSystem::Tap("MainUIRoot/TopMenu/TopMenu(Clone)/Back"));
    ASSERT_TRUE(engine::Engine::RunUntil([] { return Pages().GetCurPageName() == "GameMainPage"; }, 5 * 60));
    ASSERT_TRUE(engine::Engine::RunUntil(
        [] { return engine::EventSystem::Tap("MainUIRoot/UIRoot/GameMainPage(Clone)/AttackBtn"); }, 5 * 60));
    ASSERT_TRUE(engine::Engine::RunUntil(
        [] {
            TutorialManager* manager = TutorialManager::UIInstance();
            return manager && dynamic_cast<TutorialEquipWeapon*>(manager->Phases());
        },
        10 * 60));
    EXPECT_TRUE(WasTraced("phase 2 TutorialEquipWeapon begins"));
    EXPECT_EQ(Pages().GetCurPageName(), "WeaponDisplayPage");
    EXPECT_EQ(Record(), "{2, 0, 0}");
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 2);
    EXPECT_NE(engine::SceneObject::Find("MainUIRoot/TutorialUI/TutorialEquipWeapon(Clone)"), nullptr);
    EXPECT_EQ(StorageManager::Instance().weaponDict.Find(UserRoleInfo::TutorialWeaponId), nullptr);
}

}  // namespace
