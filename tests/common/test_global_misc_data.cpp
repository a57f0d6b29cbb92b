/*
 * Checks how the shared GlobalMiscData keeps the sensitivity setting and the tutorial phase for
 * the signed-in player. The fixture points the settings at a fresh folder and signs out; a test
 * calls SignIn when it needs role data, then drives the setters, Init or the level-end refresh and
 * reads the results back. The managers are process-wide and SetUp does not reset the sensitivity,
 * so a test has to set or load it before reading it.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/GlobalMiscData.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "engine/device/Settings.h"
#include "progression/UserRoleManager.h"

namespace {

// Each test gets its own device store and starts signed out.
class CrossScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel test runs apart and the test name keeps the tests of one
        // run apart, so no two share a folder.
        root = std::filesystem::temp_directory_path() /
               ("longshot_misc_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        // The folder is set before Reload so that the settings are read from it. A failed ASSERT
        // here makes gtest skip the test body.
        ASSERT_TRUE(engine::Paths::SetDataFolder(root.string()));
        engine::Settings::Reload();
        UserRoleManager::Instance().userRoleInfo.reset();
        UserRoleManager::Instance()._playerModuleStatus.clear();
        GlobalMiscData::_tutorialPahse = 0;
    }
    void TearDown() override {
        UserRoleManager::Instance().userRoleInfo.reset();
        std::filesystem::remove_all(root);
    }
    static void SignIn() {
        auto role = std::make_shared<UserRoleInfo>();
        // This id ends the settings key, which is why the tests look for Sensitivity39.
        role->srvData.id = 39;
        UserRoleManager::Instance().userRoleInfo = role;
    }

    std::filesystem::path root;
};

TEST_F(CrossScene, SensitivityIsClampedAndSavedPerPlayer) {
    GlobalMiscData& misc = GlobalMiscData::Instance();
    misc.Sensitivity(0.5f);  // signed out: kept, not saved
    EXPECT_FLOAT_EQ(misc.Sensitivity(), 0.1f);
    EXPECT_FALSE(engine::Settings::HasKey("Sensitivity39"));

    SignIn();
    struct Case {
        float in, stored;
    };
    for (Case c : {Case{0.5f, 0.1f}, Case{0.001f, 0.01f}, Case{-3.0f, 0.01f}, Case{0.05f, 0.05f}}) {
        misc.Sensitivity(c.in);
        EXPECT_FLOAT_EQ(misc.Sensitivity(), c.stored) << c.in;
        // The fallback of -1 lies outside the clamped range of 0.01 to 0.1, so a key that was
        // never written cannot pass for a stored value.
        EXPECT_FLOAT_EQ(engine::Settings::GetFloat("Sensitivity39", -1), c.stored) << c.in;
    }
}

TEST_F(CrossScene, InitTakesTheSavedValueElseTheDefault) {
    SignIn();
    GlobalMiscData& misc = GlobalMiscData::Instance();
    engine::Settings::SetFloat("Sensitivity39", 0.07f);
    misc.Init();
    EXPECT_FLOAT_EQ(misc.Sensitivity(), 0.07f);
    // A saved 0 counts as none; the default (0 before the static values are read) is clamped.
    engine::Settings::SetFloat("Sensitivity39", 0.0f);
    misc.Init();
    EXPECT_FLOAT_EQ(misc.Sensitivity(), 0.01f);
}

TEST_F(CrossScene, TutorialPhaseReadsEndOutsideItsRange) {
    GlobalMiscData::TutorialPhase(4);
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 19);  // no role data yet
    SignIn();
    struct Case {
        int stored, read;
        bool tutorialBattle;
    };
    // The values sit on the edges: 8 is the last battle phase and 9 the first without one, while
    // -1 and 40 both read as the end, 19.
    for (Case c : {Case{4, 4, true}, Case{0, 0, true}, Case{8, 8, true}, Case{9, 9, false},
                   Case{18, 18, false}, Case{19, 19, false}, Case{-1, 19, false}, Case{40, 19, false}}) {
        GlobalMiscData::TutorialPhase(c.stored);
        EXPECT_EQ(GlobalMiscData::TutorialPhase(), c.read) << c.stored;
        EXPECT_EQ(GlobalMiscData::GetIsTutorialBattle(), c.tutorialBattle) << c.stored;
    }
}

TEST_F(CrossScene, LevelEndTakesThePhaseFromTheTutorialRecord) {
    SignIn();
    PlayerModuleStatus pms(300);
    pms.int1 = 5;
    UserRoleManager::Instance()._playerModuleStatus[300] = pms;
    bool called = false;
    GlobalMiscData::Instance().RefreshTutorialPhaseAtLevelEnd([&] { called = true; });
    EXPECT_EQ(GlobalMiscData::TutorialPhase(), 5);
    EXPECT_TRUE(called);

    // At the end of the tutorials nothing happens.
    GlobalMiscData::TutorialPhase(19);
    called = false;
    GlobalMiscData::Instance().RefreshTutorialPhaseAtLevelEnd([&] { called = true; });
    EXPECT_FALSE(called);
    // The raw field is read because the getter also gives 19 for stored values outside the range.
    EXPECT_EQ(GlobalMiscData::_tutorialPahse, 19);
}

TEST_F(CrossScene, RefusedRecordWriteLeavesThePhase) {
    // No player row to write to: the service refuses both the advance and the first record.
    engine::Log::SetEcho(false);
    SignIn();
    for (bool hasRecord : {true, false}) {
        UserRoleManager::Instance()._playerModuleStatus.clear();
        if (hasRecord) {
            PlayerModuleStatus pms(300);
            pms.int1 = 5;
            // With int3 at 1 the refresh has to write the record first; the refused write keeps
            // the phase at 3 instead of taking int1, which is 5.
            pms.int3 = 1;
            UserRoleManager::Instance()._playerModuleStatus[300] = pms;
        }
        GlobalMiscData::TutorialPhase(3);
        bool called = false;
        GlobalMiscData::Instance().RefreshTutorialPhaseAtLevelEnd([&] { called = true; });
        EXPECT_EQ(GlobalMiscData::TutorialPhase(), 3) << hasRecord;
        EXPECT_FALSE(called) << hasRecord;
    }
}

}  // namespace
