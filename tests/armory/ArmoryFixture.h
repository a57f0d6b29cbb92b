#pragma once
// The arsenal's tests: a data-layer fixture with the configuration preloaded, the app root hosting
// routines only, and the sample content when a test asks for it.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameRoot.h"
#include "armory/StorageManager.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "data/DataStore.h"
#include "engine/core/Templates.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"
#include "ui/navigation/NavigationFixture.h"
#include "ui/navigation/PageManager.h"

namespace armorytest {

// A template of the sample content's sources (path without ".json"), parsed.
inline nlohmann::json ContentJson(const std::string& path) {
    std::ifstream file(std::string(LONGSHOT_SOURCE_DIR) + "/content/" + path + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str());
}
// The player's weapon table; a test inserts its rows after it.
inline const std::string kPlayerWeaponTable = R"(
CREATE TABLE player_weapon (id INTEGER, player_id INTEGER, weapon_id INTEGER, star INTEGER, level INTEGER,
  appraise INTEGER, lv_crit INTEGER, lv_rof INTEGER, lv_ammo INTEGER, lv_precise INTEGER, lv_penetrate INTEGER,
  lv_recoil INTEGER, rev_id INTEGER, locked INTEGER, equiped INTEGER);
)";

// The page manager in a lobby of its own: a root for pages and pop-ups and the black mask the
// viewers use, without opening a page.
inline void EnterTestLobby() {
    auto& pages = PageManager::Instance();
    pages._isInUIScene = true;
    pages._mainUIRoot = engine::SceneObject::Create("MainUIRoot");
    pages.m_pupUi = engine::SceneObject::Create("PopUI");
    auto* mask = engine::SceneObject::Create("mask");
    mask->SetActive(false);
    pages._blackMask = mask->AddComponent<engine::Image>();
}

// Page templates carrying the navigation tests' counting page, for the pages a screen opens.
inline void RegisterTestPages(std::initializer_list<const char*> names) {
    for (const std::string name : names)
        engine::Templates::Register(
            Constant::UIPagesPath + name,
            {{"components", {{{"type", "RectTransform"}}, {{"type", "NavTestPage"}}}}});
}

// Registers sample content templates under their own paths.
inline void RegisterContent(std::initializer_list<const char*> paths) {
    for (const char* path : paths) engine::Templates::Register(path, ContentJson(path));
}

class ArmoryTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        ASSERT_NE(GameRoot::Instance(), nullptr);
        GameRoot::Instance()->setEnabled(false);
    }
    // Opens fixture databases and preloads the configuration.
    void Open(const std::string& configSql, const std::string& playerSql) {
        Start(configSql, playerSql);
        DBListManager::Instance().Init();
    }
    // Fixture configuration and weapon rows (after kPlayerWeaponTable), the inventory loaded from
    // them, and the sample stage and lobby guns; the models named in `standIns` take the M24's.
    void OpenArsenal(const std::string& configSql, const std::string& weaponRows,
                     std::initializer_list<const char*> standIns) {
        Open(configSql, kPlayerWeaponTable + weaponRows);
        RegisterContent(
            {"ABPath/Prefabs/UI/Widgets/Player3D", "weapon/M24/weapon_M24_UI", "weapon/SVD/weapon_SVD_UI"});
        for (const std::string gun : standIns)
            engine::Templates::Register("weapon/" + gun + "/weapon_" + gun + "_UI",
                                        ContentJson("weapon/M24/weapon_M24_UI"));
        auto& storage = StorageManager::Instance();
        storage.Init();
        storage.InitWeaponData();
    }
    // Opens the built sample content with the key the build used, and the player table schema.
    void OpenSample() {
        engine::Paths::SetPackageFolder(LONGSHOT_BUILT_CONTENT);
        engine::ProgramSettings::Set("db_key", datatest::SampleKey());
        ASSERT_TRUE(DBManager::Instance().Init()->IsDone()) << DBManager::Instance().LastError();
        DBListManager::Instance().Init();
        ASSERT_TRUE(DataStore::Instance().InitPlayerTables());
    }
};

}  // namespace armorytest
