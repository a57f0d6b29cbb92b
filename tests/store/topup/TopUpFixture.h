/*
 * Prepares a running store before each top-up test. SetUp extends the offers' fixture: it starts
 * the services on the offers' configuration with kPacks added, loads, enters the lobby, registers
 * the content the pop-ups need and sets the balances. The order matters, because kPacks replaces a
 * table that the configuration before it creates.
 */
#pragma once
// The top-up tests: the offers' services with gold packs 11 to 14, 111 and diamond packs 21 to 23,
// 201 beside the offers' rows (pack 21 names itself), the lobby and the reward pop-up.
#include <string>

#include "armory/ArmoryFixture.h"
#include "progression/UserRoleManager.h"
#include "store/OfferFixture.h"

namespace topuptest {

// The DROP has no IF EXISTS, so this text must follow a configuration that already has a Recharge
// table. The offers' own rows are inserted again, since the new table starts empty.
inline const std::string kPacks = R"(
DROP TABLE Recharge;
CREATE TABLE Recharge (id INTEGER, type INTEGER, "group" INTEGER, price_us REAL, diamond INTEGER, promotion INTEGER,
  gold INTEGER, google_play TEXT, area2 INTEGER, area3 INTEGER);
INSERT INTO Recharge VALUES (101, 6, 0, 0.99, 0, 1, 0, 'pack.1', 0, 0), (106, 6, 0, 0.99, 0, 6, 0, 'pack.6', 0, 0),
  (302, 6, 0, 4.99, 0, 2, 0, 'pack.2', 0, 0), (121, 6, 0, 4.99, 0, 21, 10000, 'fund.gold', 0, 0),
  (122, 6, 0, 4.99, 300, 22, 0, 'fund.diamond', 0, 0),
  (11, 1, 1, 0.99, 0, 0, 300, 'gold.11', 12, 13), (12, 1, 2, 4.99, 0, 0, 1000, 'gold.12', 11, 13),
  (13, 1, 3, 19.99, 0, 0, 50000, 'gold.13', 11, 12), (14, 1, 4, 9.99, 0, 0, 1000, 'gold.14', 11, 12),
  (111, 1, 1, 29.99, 0, 0, 1000, 'gold.111', 111, 111),
  (21, 2, 1, 0.99, 60, 0, 0, 'diamond.21', 21, 22), (22, 2, 2, 4.99, 300, 0, 0, 'diamond.22', 21, 23),
  (23, 2, 3, 9.99, 1000, 0, 0, 'diamond.23', 21, 22), (201, 2, 1, 29.99, 60, 0, 0, 'diamond.201', 201, 201);
)";

class TopUpTest : public offertest::OfferTest {
protected:
    void SetUp() override {
        OfferTest::SetUp();
        StartServices(std::string(offertest::kConfig) + kPacks);
        Load();
        armorytest::EnterTestLobby();
        armorytest::RegisterContent({"ABPath/Prefabs/UI/PopPages/StorePopupLackMoney",
                                     "ABPath/Prefabs/UI/PopPages/NewAchievementsPopPage",
                                     "ABPath/Prefabs/UI/Widgets/SimpleAlertWidget1"});
        // Set last, so each test starts from gold 1000 and diamond 50 whatever was loaded; the
        // expected sums build on these.
        UserRoleManager::Instance().userRoleInfo->srvData.gold = 1000;
        UserRoleManager::Instance().userRoleInfo->srvData.diamond = 50;
    }
};

}  // namespace topuptest
