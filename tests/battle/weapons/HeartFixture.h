#pragma once
// The heart tests: a configuration file with the "Pulse" and "PulseEffect" tables only.
#include <string>

#include "battle/BattleFixture.h"
#include "battle/weapons/heart/HeartBeatingManager.h"
#include "engine/core/SceneObject.h"

namespace hearttest {

// Heart rate: ceiling 140, floor 65, nervous above 90, panic above 120, hold 70, the jump to 95 1 s
// after a hold.
inline const char* kPulse = "140, 65, 1, 100, 90, 120, 70, 100, 1, 95, 100";

class HeartTest : public battletest::BattleTest {
protected:
    // `values` by position; the four state rows of "PulseEffect" differ by waggle speed.
    void Tables(const std::string& values = kPulse) {
        std::string sql =
            "CREATE TABLE \"Pulse\" (\"id\" INTEGER PRIMARY KEY, \"value\" INTEGER NOT NULL DEFAULT 0);"
            "CREATE TABLE \"PulseEffect\" (\"id\" INTEGER PRIMARY KEY, \"T1\" REAL, \"T2\" REAL, \"T3\" REAL,"
            " \"T4\" REAL, \"waggle_speed\" REAL);"
            "INSERT INTO PulseEffect VALUES (1, 2, 1, 2, 1, 0.02), (2, 1, 0.5, 1, 0.5, 0.04),"
            " (3, 0.5, 0.2, 0.5, 0.2, 0.08), (4, 3, 3, 3, 3, 0.01);";
        int id = 1;
        std::string rest = values;
        while (!rest.empty()) {
            const size_t comma = rest.find(',');
            sql += "INSERT INTO Pulse VALUES (" + std::to_string(id++) + "," + rest.substr(0, comma) + ");";
            rest = comma == std::string::npos ? "" : rest.substr(comma + 1);
        }
        Start(sql, "");
        DBListManager::Instance().Init();
    }
    static HeartBeatingManager* Manager() {
        return engine::SceneObject::Create("Heart")->AddComponent<HeartBeatingManager>();
    }
};

}  // namespace hearttest
