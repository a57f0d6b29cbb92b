#pragma once
// The offers' tests: the services over a small configuration of chapters 1 and 2, the catalogue
// weapons, the packs and funds with their products, and the sample player (39: weapon 1001, 1000
// gold, 50 diamonds, tutorial done), with the packages, the purchase road and a platform store
// that keeps unacknowledged orders across "restarts".
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "armory/StorageManager.h"
#include "armory/WeaponManager.h"
#include "battle/stage/StageManager.h"
#include "common/GlobalMiscData.h"
#include "data/DBManager.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "platform/FalcrestSDKMgr.h"
#include "services/ServiceFixture.h"
#include "store/PackageManager.h"
#include "support/FakeStore.h"

namespace offertest {

// Chapter 1: stages 100101 to 100103 and 100112, 100113 (fire 100) and raid stage 300101 (fire 100.5);
// chapter 2 opens with the win of
// blacklist stage 200105. Weapons 1002 and 1006 have equal fire; 102322 is the holiday rifle. Pack 6
// holds loot package 7: three of item 200001 and two of 200003.
inline const char* kConfig = R"(
CREATE TABLE StaticValue (id INTEGER, value REAL);
INSERT INTO StaticValue VALUES (30, 100101);
CREATE TABLE Chapter (id INTEGER);
INSERT INTO Chapter VALUES (1), (2);
CREATE TABLE StageLevel (id INTEGER, chapter_id INTEGER, stage_no INTEGER, is_elite INTEGER, level INTEGER,
  req_stage_level_id INTEGER, req_lv INTEGER, fire INTEGER);
INSERT INTO StageLevel VALUES (100101, 1, 1, 0, 1, 0, 1, 100), (100102, 1, 2, 0, 1, 100101, 1, 100),
  (100103, 1, 3, 0, 1, 100102, 1, 100), (100112, 1, 4, 0, 1, 100103, 1, 100), (100113, 1, 5, 0, 1, 100112, 1, 100),
  (100201, 2, 1, 0, 1, 200105, 1, 300), (100202, 2, 2, 0, 1, 100201, 1, 300),
  (300101, 1, 1, 0, 1, 0, 1, 100.5);
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER, type_desc TEXT, name TEXT, fire INTEGER, s_type INTEGER,
  u_type INTEGER);
INSERT INTO WeaponInfo VALUES (1001, 2, '0', 'w1001', 100, 1, 0), (1002, 2, '0', 'w1002', 150, 2, 0),
  (1006, 2, '0', 'w1006', 150, 2, 0), (1008, 2, '0', 'w1008', 120, 2, 0), (102322, 2, '1', 'w102322', 90, 2, 0);
CREATE TABLE PurchaseItem (id INTEGER, store_type INTEGER, shop_type INTEGER, price_type TEXT, price TEXT,
  icon TEXT);
INSERT INTO PurchaseItem VALUES (1001, 1, 1, '1', '500', 'g1001'), (1002, 1, 1, '2', '100', 'g1002'),
  (1006, 1, 1, '2', '60', 'g1006'), (1008, 1, 1, '2', '300', 'g1008');
CREATE TABLE promotion (id INTEGER, istrigger REAL, discount REAL, diamond INTEGER, gold INTEGER, weapon INTEGER,
  prop INTEGER, failure INTEGER, countdown INTEGER, triggercd INTEGER, name TEXT, gem INTEGER, google_play TEXT,
  level INTEGER, availableDays INTEGER, getNum INTEGER);
INSERT INTO promotion VALUES (1, 0, 0.5, 120, 3000, 0, 0, 0, 0, 0, 'p1', 0, 'pack.1', 0, 0, 0),
  (2, 0, 0.5, 0, 0, 1002, 0, 0, 100, 0, 'p2', 0, 'pack.2', 100101, 0, 0),
  (5, 0, 0, 0, 0, 2, 0, 0, 30, 0, 'p5', 0, '', 0, 0, 0),
  (6, 0, 0, 0, 0, 0, 7, 0, 0, 0, 'p6', 0, 'pack.6', 0, 0, 0),
  (8, 0, 0, 0, 0, 0, 0, 0, 0, 1800, 'p8', 60, '', 0, 0, 0),
  (9, 0, 0, 0, 0, 1006, 0, 0, 0, 0, 'p9', 0, '', 0, 0, 0),
  (21, 0, 0, 0, 10000, 0, 0, 3, 0, 60, 'p21', 0, 'fund.gold', 0, 127, 2000),
  (22, 0, 0, 300, 0, 0, 0, 0, 0, 60, 'p22', 0, 'fund.diamond', 0, 127, 50);
CREATE TABLE Recharge (id INTEGER, type INTEGER, diamond INTEGER, promotion INTEGER, gold INTEGER,
  google_play TEXT);
INSERT INTO Recharge VALUES (101, 6, 0, 1, 0, 'pack.1'), (106, 6, 0, 6, 0, 'pack.6'), (302, 6, 0, 2, 0, 'pack.2'),
  (121, 6, 0, 21, 10000, 'fund.gold'), (122, 6, 300, 22, 0, 'fund.diamond');
CREATE TABLE LootItem (id INTEGER, pkg_id INTEGER, type INTEGER, mode INTEGER, item_id INTEGER, item_rev_id INTEGER,
  min INTEGER, max INTEGER, chance REAL);
INSERT INTO LootItem VALUES (1, 7, 0, 1, 200001, 0, 3, 3, 0), (2, 7, 0, 1, 200003, 0, 2, 2, 0);
CREATE TABLE Props (id INTEGER, type INTEGER);
INSERT INTO Props VALUES (200001, 3), (200003, 3);
CREATE TABLE PushPromotion (id INTEGER, type INTEGER, promotion INTEGER);
INSERT INTO PushPromotion VALUES (3, 1, 9), (1, 1, 1), (2, 2, 5);
CREATE TABLE WeaponPush (id INTEGER, chapter INTEGER, victory INTEGER, force INTEGER, interval INTEGER,
  level INTEGER, probability REAL, weapon_1 INTEGER, discount_1 REAL, weapon_2 INTEGER, discount_2 REAL);
INSERT INTO WeaponPush VALUES (1, 1, 1, 1, 0, 0, 1, 1002, 0.7, 0, 0), (2, 1, 1, 0, 0, 0, 1, 1008, 0.5, 0, 0),
  (3, 1, 0, 1, 0, 0, 1, 1001, 0.8, 1006, 0.8), (4, 0, 0, 0, 0, 2, 1, 1008, 0.5, 0, 0);
)";

class OfferTest : public servicetest::ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        engine::Log::SetEcho(false);
        NewStore();
    }
    void TearDown() override {
        SDK::FalcrestSDKMgr::GetInstance().MyPurchase.reset();
        ServiceTest::TearDown();
    }
    // A new bridge over the same store, as at a restart.
    void NewStore() {
        auto bridge = std::make_unique<test_support::FakeStore>(state);
        store = bridge.get();
        SDK::FalcrestSDKMgr::GetInstance().MyPurchase = std::move(bridge);
    }
    // The player with `won` main stages won, `player` run on the player rows first.
    void Start(std::vector<int> won, const std::string& player = "") {
        std::string rows = player;
        for (int id : won)
            rows += "INSERT INTO player_stage_level (player_id, stage_level_id, status) VALUES (39, " +
                    std::to_string(id) + ", 1);";
        StartServices(kConfig, rows);
        Load();
    }
    // What the sign-in loads before the packages, then the packages.
    void Load() {
        UserRoleManager::Instance().userRoleInfo->srvData.lv = 1;
        UserRoleManager::Instance().InitPlayerModuleStatus();
        GlobalMiscData::TutorialPhase(19);
        auto& stages = StageManager::Instance();
        stages.Init();
        stages.InitStageResultData();
        stages.InitGveStageResultData();
        stages.GetNewestChapterUnLocked();
        StorageManager::Instance().Init();
        StorageManager::Instance().InitWeaponData();
        WeaponManager::Instance().Init();
        Package::PackageManager::Instance().Init();
        events_.clear();
    }
    std::vector<std::string> Record(int type) {
        return Rows<T_PlayerMouduleStatus>("player_module_status where type = " + std::to_string(type));
    }
    std::string Money() { return Rows<T_PlayerMoney>("player_money").at(0); }
    // Makes every write of the table fail from now on (or no longer).
    void Refuse(const std::string& table, bool on = true) {
        auto& db = DBManager::Instance();
        for (const char* when : {"INSERT", "UPDATE"}) {
            const std::string name = std::string("refuse_") + table + "_" + when;
            const std::string sql = on ? "CREATE TEMP TRIGGER " + name + " BEFORE " + when + " ON " + table +
                                             " BEGIN SELECT RAISE(ABORT, 'full'); END"
                                       : "DROP TRIGGER " + name;
            ASSERT_TRUE(db.executeUpdate(sql)) << db.LastError();
        }
    }
    template <class T>
    T* Package(Package::E_Package kind) {
        return Package::PackageManager::Instance().GetPackage<T>(kind);
    }

    std::shared_ptr<test_support::StoreState> state = std::make_shared<test_support::StoreState>();
    test_support::FakeStore* store = nullptr;
};

}  // namespace offertest
