#pragma once
// A temporary package and data folder with small keyed databases made from SQL, so each test
// builds exactly the tables it talks about.
#define SQLITE_HAS_CODEC 1
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "data/DBManager.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"

namespace datatest {

constexpr const char* kKey = "t3stK9";

// Creates a keyed SQLite file from SQL text (key empty: a plain file).
inline void MakeDb(const std::string& path, const std::string& key, const std::string& sql) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    if (!key.empty()) {
        ASSERT_EQ(sqlite3_key(db, key.data(), static_cast<int>(key.size())), SQLITE_OK);
    }
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// The key the build gave the sample content: the environment's, else the settings file's.
inline std::string SampleKey() {
    if (const char* env = std::getenv("LONGSHOT_DB_KEY"); env && *env) return env;
    std::ifstream in(std::string(LONGSHOT_BUILT_CONTENT) + "/settings.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str()).value("db_key", "");
}

class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/longshot_data_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        package_ = root_ + "/package";
        data_ = root_ + "/data";
        std::filesystem::create_directories(package_ + "/DB");
        engine::Paths::SetPackageFolder(package_);
        ASSERT_TRUE(engine::Paths::SetDataFolder(data_));
        engine::ProgramSettings::Set("db_key", kKey);
        engine::Log::SetEcho(false);
    }
    void TearDown() override {
        DBManager::Instance().OnDestroy();
        std::filesystem::remove_all(root_);
    }

    // The package's configuration and player files.
    void Package(const std::string& configSql, const std::string& playerSql, const std::string& key = kKey) {
        MakeDb(package_ + "/DB/data_lock.db", key, configSql);
        MakeDb(package_ + "/DB/player_lock.db", key, playerSql);
    }
    // Package both files and start the data layer on them.
    void Start(const std::string& configSql, const std::string& playerSql) {
        Package(configSql, playerSql);
        auto token = DBManager::Instance().Init();
        ASSERT_TRUE(token->IsDone()) << DBManager::Instance().LastError();
    }

    std::string root_, package_, data_;
};

}  // namespace datatest
