#pragma once
// The cloud save's tests: the sample player schema with a little progress, the page manager in a
// lobby of its own with the comparison pop-up's template, and a role of the device's own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "armory/ArmoryFixture.h"
#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "platform/CloudSaveService.h"
#include "data/rows/InventoryRows.h"
#include "data/rows/ProgressRows.h"
#include "data/rows/T_Player.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceFixture.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"
#include "platform/SynchronousDataPopPage.h"

namespace cloudtest {

// Two rows of weapon 1001 and one of 1002, a stage played, and no consumables.
inline const char* kPlayerRows = R"(
UPDATE player SET level = 12 WHERE id = 39;
UPDATE player_money SET gold = 2345678, diamond = 77 WHERE player_id = 39;
INSERT INTO player_weapon (id, player_id, weapon_id) VALUES (1002, 39, 1001), (1003, 39, 1002);
INSERT INTO player_stage_level (player_id, stage_level_id, status, stars) VALUES (39, 100001, 1, '1,1,0');
DELETE FROM player_consumable;
)";

class CloudSaveTest : public servicetest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        ASSERT_NE(GameRoot::Instance(), nullptr);
        GameRoot::Instance()->setEnabled(false);
        // A root made afresh asks the platform for the cloud copy at its start; that fetch is
        // never answered here, so the tests' own comparisons are not taken for it.
        CloudSaveService::Instance().AutoCheck = false;
        StartServices("", kPlayerRows);
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/SynchronousDataPopPage"});
        armorytest::EnterTestLobby();
        // The device's own summary: level 3, 1,500 gold, 9 diamonds, one weapon.
        auto& role = UserRoleManager::Instance().userRoleInfo->srvData;
        role.lv = 3;
        role.gold = 1500;
        role.diamond = 9;
        StorageManager::Instance().weaponDict.Set(1001, std::make_shared<WeaponData>());
    }

    static CloudSaveService& Cloud() { return CloudSaveService::Instance(); }
    static HudManager& Hud() { return HudManager::Instance(); }
    static SynchronousDataPopPage* Comparison() {
        return dynamic_cast<SynchronousDataPopPage*>(PageManager::Instance().GetTopStackPopPage());
    }
    // Every row of the twelve tables as text, table by table.
    static std::vector<std::string> Snapshot() {
        std::vector<std::string> rows;
        for (const auto& table : CloudSaveService::SaveTables()) {
            const auto result = DBManager::Instance().execute("select * from " + table + " order by 1, 2");
            for (const auto& row : result.value()) {
                std::string text = table + ":";
                for (const auto& [column, value] : row)
                    text += column + "=" + Wexlo::Cell::ToText(value) + ";";
                rows.push_back(text);
            }
        }
        return rows;
    }
    static bool Run(const std::string& sql) { return DBManager::Instance().executeUpdate(sql); }
    static std::string Saved(const nlohmann::json& items) { return nlohmann::json{{"update", items}}.dump(); }
};

}  // namespace cloudtest
