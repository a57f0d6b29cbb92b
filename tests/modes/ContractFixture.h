#pragma once
// The booted sample game with chapter 2 open and downloaded, so contracts can be drawn, and
// pop-ups that note the options they were opened with.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "battle/stage/StageManager.h"
#include "core/Constant.h"
#include "data/DataStore.h"
#include "modes/RecordingPopPage.h"
#include "engine/device/Settings.h"
#include "progression/UserRoleManager.h"
#include "ui/navigation/NavigationFixture.h"

namespace contracttest {

using modestest::RecordingPopPage;

class ContractTest : public navtest::NavigationTest {
protected:
    // Boots to the main page with chapter 2 open (blacklist stage 100105 won) and downloaded.
    void Boot() {
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        for (const char* name : {"PopTiliPage", "PowerNotEnoughPopPage"})
            engine::Templates::Register(
                Constant::UIPopPagesPath + name,
                {{"components", {{{"type", "RectTransform"}}, {{"type", "RecordingPopPage"}}}}});
        RecordingPopPage::Opened().clear();
        BootToMainPage();
        T_PlayerGveStage won;
        won.Stage_id(100105);
        won.Count(1);
        auto& stages = StageManager::Instance();
        if (!stages.BlackList) stages.BlackList.emplace();  // none after a login without blacklist rows
        stages.BlackList->push_back(won);
        engine::Settings::SetInt("chapter2", 1);
        ASSERT_EQ(StageManager::Instance().GetNewestChapterUnLocked(), 2);
    }
    static UserRoleInfo& Role() { return *UserRoleManager::Instance().userRoleInfo; }
    // The player row's energy, which the start service charges, and the role's copy of it.
    static void SetEnergy(int ep) {
        ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("update player set ep=" + std::to_string(ep)));
        Role().srvData.ep = ep;
    }
    static std::shared_ptr<WeaponData> Primary() {
        return StorageManager::Instance().GetWeaponData(Role().srvData.primary);
    }
    static int StageStarts() {
        int n = 0;
        for (const auto& line : navtest::Traced("service")) n += line.rfind("StageStartService.stageStart", 0) == 0;
        return n;
    }
    static std::vector<std::pair<std::string, MaybeOptions>>& Opened() { return RecordingPopPage::Opened(); }
};

}  // namespace contracttest
