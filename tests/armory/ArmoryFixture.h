#pragma once
// The arsenal's tests: a data-layer fixture with the configuration preloaded, the app root hosting
// routines only, and the sample content when a test asks for it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameRoot.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "data/DataStore.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"

namespace armorytest {

// A template of the source content, to register under its path.
inline nlohmann::json ContentJson(const std::string& path) {
    std::ifstream file(std::string(LONGSHOT_SOURCE_DIR) + "/content/" + path + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return nlohmann::json::parse(text.str());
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
