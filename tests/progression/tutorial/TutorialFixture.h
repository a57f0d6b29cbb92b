#pragma once
// The tutorial's tests: the services over the sample player rows (tutorial record removed unless a
// test writes one), a lobby of test pages with its tutorial root, and the sample overlays.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/GameRoot.h"
#include "armory/ArmoryFixture.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Settings.h"
#include "progression/UserRoleManager.h"
#include "progression/tutorial/TutorialExcute.h"
#include "progression/tutorial/TutorialManager.h"
#include "services/ServiceFixture.h"
#include "ui/navigation/PageManager.h"

namespace tutorialtest {

// The raid opens after stage 100110, the blacklist after 100205; chapter 2 (first stage 100201)
// opens once blacklist stage 100105 is won.
inline const std::string kConfig = R"(
CREATE TABLE StaticValue (id INTEGER PRIMARY KEY, value REAL);
INSERT INTO StaticValue VALUES (23, 100110), (24, 100205);
CREATE TABLE StageLevel (id INTEGER, chapter_id INTEGER, req_stage_level_id INTEGER);
INSERT INTO StageLevel VALUES (100201, 2, 100105);
CREATE TABLE Chapter (id INTEGER); INSERT INTO Chapter VALUES (1), (2);
)";

using Record = std::array<int, 3>;  // {phase, step, ended}

class TutorialTest : public servicetest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        ASSERT_NE(GameRoot::Instance(), nullptr);
        GameRoot::Instance()->setEnabled(false);
        engine::Trace::Capture(true);
    }
    // `player`: statements run on the sample rows after the tutorial record is removed.
    void Open(const std::string& player = "", const std::string& config = kConfig) {
        StartServices(config, "DELETE FROM player_module_status WHERE type = 300;" + player);
        UserRoleManager::Instance().InitPlayerModuleStatus();
        auto& stages = StageManager::Instance();
        stages.InitStageResultData();
        stages.InitGveStageResultData();
        armorytest::RegisterContent({"Prefabs/Tutorial/TutorialEquipWeapon", "Prefabs/Tutorial/TutorialUpgradeWeaponPart",
                                     "Prefabs/Tutorial/TutorialBattle", "Prefabs/Tutorial/TutorialReward",
                                     "Prefabs/Tutorial/TutorialBlackListMode"});
        armorytest::RegisterTestPages({"WeaponDisplayPage", "WeaponSystemPage", "SurvivalModePage"});
        armorytest::EnterTestLobby();
        tutorialRoot = engine::SceneObject::Create("TutorialUI", PageManager::Instance().mainUIRoot());
    }
    // The manager of the in-memory phase, started.
    static TutorialManager* Begin(int phase) {
        GlobalMiscData::TutorialPhase(phase);
        if (!TutorialManager::CreateUITutorial()) return nullptr;
        engine::Engine::RunFrames(1);
        return TutorialManager::UIInstance();
    }
    static void Tap() { EventDispatcher::SendEvent("TutorialButtonEvent"); }
    static Record Stored() {
        const PlayerModuleStatus* r = UserRoleManager::Instance().GetPlayerModuleStatus(300);
        return r ? Record{r->int1, r->int2, r->int3} : Record{-1, -1, -1};
    }
    TutorialExcute* Overlay() const {
        return tutorialRoot ? tutorialRoot->GetComponentInChildren<TutorialExcute>(true) : nullptr;
    }
    // The step panel on show, -1 for none.
    int Shown() const {
        TutorialExcute* overlay = Overlay();
        if (!overlay) return -1;
        for (size_t i = 0; i < overlay->TutorialStep.size(); ++i)
            if (overlay->TutorialStep[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    // The step report was made (the analytics front remembers each name on the device).
    static bool Reported(const std::string& name) { return engine::Settings::GetInt(name, 0) == 1; }

    engine::Ref<engine::SceneObject> tutorialRoot;
};

}  // namespace tutorialtest
