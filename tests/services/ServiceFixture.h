#pragma once
// The services over a small configuration of each test's own and the sample player database
// (its schema is the product's), with the table events recorded in the order they are sent.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/DBListManager.h"
#include "data/DataFixture.h"
#include "data/DataStore.h"
#include "data/StaticValueManager.h"
#include "engine/core/Log.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceUtil.h"

namespace servicetest {

inline std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// One table event: the table, 0 written / 1 deleted, and the row's values by column.
struct TableEvent {
    std::string table;
    int type = 0;
    Wexlo::RowMap row;
};

// Takes the sample player's battle props away (the rangefinders in the third slot, the medkits),
// for tests whose rows and counts are written without them.
inline const std::string kWithoutSampleProps = R"(
DELETE FROM player_consumable WHERE prop_id > 200000;
UPDATE player_force SET tertiaryskill = 0;
)";

class ServiceTest : public datatest::DataTest {
protected:
    // `config`: the configuration tables; `player`: statements run on the sample player rows.
    void StartServices(const std::string& config, const std::string& player = "") {
        Start(config, ReadText(std::string(LONGSHOT_SOURCE_DIR) + "/content/player/player.sql") + player);
        DBListManager::Instance().Init();
        StaticValueManager::Instance().Init();
        auto& store = DataStore::Instance();
        ASSERT_TRUE(store.InitPlayerTablesFromText(ReadText(std::string(LONGSHOT_BUILT_CONTENT) +
                                                            "/PlayerTableSchame.txt")));
        store._initialized = true;
        for (const auto& [table, desc] : store.PlayerTables()) {
            EventDispatcher::OnEvent handler([this](bool, const MaybeOptions& o) {
                const Options& options = *o;
                events_.push_back({std::any_cast<std::string>(options[0]), std::any_cast<int>(options[1]),
                                   std::any_cast<Wexlo::RowMap>(options[2])});
                return MaybeOptions();
            });
            EventDispatcher::RegEvent(table, handler);
            handlers_.emplace_back(table, handler);
        }
        auto role = std::make_shared<UserRoleInfo>();
        role->srvData.id = ServiceUtil::PlayerId;
        UserRoleManager::Instance().userRoleInfo = role;
    }
    void TearDown() override {
        for (const auto& [name, handler] : handlers_) EventDispatcher::UnRegEvent(name, handler);
        UserRoleManager::Instance().userRoleInfo.reset();
        datatest::DataTest::TearDown();
    }

    // The rows of a player table as row texts, in key order.
    template <class Row>
    std::vector<std::string> Rows(const std::string& table) {
        std::vector<std::string> texts;
        for (const Row& row : Wexlo::DAO<Row>::GetInfosWithSqlPrepare("select * from " + table + " order by 1, 2", {}))
            texts.push_back(row.ToString());
        return texts;
    }
    std::vector<std::string> EventTables() const {
        std::vector<std::string> tables;
        for (const auto& e : events_) tables.push_back(e.table);
        return tables;
    }

    // The "ec" of the service's last reply, read from its trace line (with TracedServiceTest).
    static int LastCode(const std::string& service) {
        std::string line;
        for (const auto& l : engine::Trace::Captured())
            if (l.find(service + " ") != std::string::npos) line = l;
        const size_t at = line.find("-> ec=");
        return at == std::string::npos ? -1 : std::stoi(line.substr(at + 6));
    }

    std::vector<TableEvent> events_;
    std::vector<std::pair<std::string, EventDispatcher::OnEvent>> handlers_;
};

// The services with the trace captured, so a test reads each reply's code from its line.
class TracedServiceTest : public ServiceTest {
protected:
    void StartTraced(const std::string& config, const std::string& player) {
        StartServices(config, player);
        engine::Trace::Capture(true);
    }
    void TearDown() override {
        engine::Trace::Capture(false);
        ServiceTest::TearDown();
    }
};

// A success callback that keeps what it was given.
struct Answer {
    bool called = false;
    nlohmann::json data;
    ServiceSuccess Callback() {
        return [this](const nlohmann::json& d) {
            called = true;
            data = d;
        };
    }
};

}  // namespace servicetest
