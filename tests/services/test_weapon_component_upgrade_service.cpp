// Weapon part upgrades: paid at once or timed, the gem alternative and the early finish priced by
// the service itself, the completion's own limit, and every refusal writing nothing.
#include <gtest/gtest.h>

#include <functional>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "armory/WeaponPartUpgradeManager.h"
#include "data/DAO.h"
#include "engine/device/DeviceClock.h"
#include "services/ServiceFixture.h"
#include "services/WeaponComponentUpgradeService.h"
#include "ui/popups/HudManager.h"

namespace {

using servicetest::Answer;
using servicetest::TracedServiceTest;

// Drives weapon part upgrades through the service and checks the reply code, the stored rows, the
// running timers and the wait indicator. Upgrade and Complete send a request and also check that a
// refusal adds no row event, while the small readers fetch levels, money and task progress from
// the tables afterwards. Time stands at this constant until a test moves it, which keeps timer
// prices repeatable. The weapon model, timer list and indicator count live in singletons, so the
// fixture fills them after start-up and resets them at the end.
constexpr int64_t kT0 = 1777636800;

// Weapon 1001: part 1 level 2 at once for 200 gold, part 2 level 2 in 600 s for 300 gold, part 3
// level 2 at once for 30 gems; part 0 has a sixth level (refused); part 4 has no level 2.
// A gem is worth 100 gold (static value 29; the chapter factor 13 is 1).
const char* kConfig_WeaponComponentUpgradeService = R"(
CREATE TABLE WeaponPartInfo (id INTEGER, weapon_id INTEGER, type INTEGER, Level INTEGER, cost_type INTEGER,
  cost_gold INTEGER, cost_gem INTEGER, time REAL);
INSERT INTO WeaponPartInfo VALUES (100112, 1001, 1, 2, 1, 200, 20, 0), (100122, 1001, 2, 2, 1, 300, 20, 600),
  (100132, 1001, 3, 2, 2, 0, 30, 0), (100106, 1001, 0, 6, 1, 10, 1, 0);
CREATE TABLE StaticValue (id INTEGER, value REAL);
INSERT INTO StaticValue VALUES (29, 100), (13, 1);
CREATE TABLE DailyTask (id INTEGER, type INTEGER, param1 INTEGER, param2 INTEGER, progress_type INTEGER,
  item1_id INTEGER, item1_num INTEGER, item1_rev_id INTEGER, item2_id INTEGER, item2_num INTEGER,
  item2_rev_id INTEGER, item3_id INTEGER, item3_num INTEGER, item3_rev_id INTEGER);
INSERT INTO DailyTask VALUES (1, 17, 0, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
CREATE TABLE Props (id INTEGER, type INTEGER);
)";
// Part 0 starts at level 5 and part 5 at level 6, the two sides of the completion limit: one may
// still rise, the other may not. The daily task starts with param2 at 0, so its value afterwards
// is the number of upgrades counted.
const char* kPlayer_WeaponComponentUpgradeService = R"(
UPDATE player_weapon SET lv_crit = 5, lv_recoil = 6 WHERE id = 1001;
INSERT INTO player_daily_task (player_id, task_id, param1, param2, param3, status) VALUES (39, 1, 0, 0, 0, 1);
)";

class PartUpgradeServiceTest : public TracedServiceTest {
protected:
    void SetUp() override {
        TracedServiceTest::SetUp();
        engine::DeviceClock::Set(kT0);
        StartTraced(kConfig_WeaponComponentUpgradeService, kPlayer_WeaponComponentUpgradeService);
        // The player_weapon row alone is not enough: with this dictionary empty, the same upgrade
        // is refused with 401.
        StorageManager::Instance().weaponDict.Set(1001, std::make_shared<WeaponData>());
    }
    void TearDown() override {
        StorageManager::Instance().weaponDict.Clear();
        // A timer left in the list would otherwise still be there for the next test in the
        // process.
        Timers().PartUpgradeItemList.clear();
        HudManager::Instance()._popSimp1Ref = 0;
        TracedServiceTest::TearDown();
    }
    static WeaponPartUpgradeManager& Timers() { return WeaponPartUpgradeManager::Instance(); }
    // Without a jewel argument the NeedJewel key is left out altogether, which is how the "no
    // price" case differs from a price of "0".
    static ServiceRequest Req(int part, int costType, const char* jewel = nullptr) {
        ServiceRequest r{{"pid", "39"}, {"id", "1001"}, {"part", std::to_string(part)},
                         {"CostType", std::to_string(costType)}};
        if (jewel) r["NeedJewel"] = jewel;
        return r;
    }
    // The reply's "ec"; a refusal writes no row and answers nobody.
    int Upgrade(const ServiceRequest& request) {
        Answer answer;
        const size_t before = events_.size();
        WeaponComponentUpgradeService::Instance().WeaponComponentUpgrade(request, answer.Callback());
        const int code = LastCode("WeaponComponentUpgradeService.WeaponComponentUpgrade");
        if (code != 0) EXPECT_EQ(events_.size(), before) << "a refusal wrote rows";
        EXPECT_EQ(answer.called, code == 0);
        return code;
    }
    // Passes no callback, so a completion is judged by its trace code and its rows only.
    int Complete(const ServiceRequest& request) {
        const size_t before = events_.size();
        WeaponComponentUpgradeService::Instance().WeaponComponentUpgradeCompletet(request, nullptr);
        const int code = LastCode("WeaponComponentUpgradeService.WeaponComponentUpgradeCompletet");
        if (code != 0) EXPECT_EQ(events_.size(), before) << "a refusal wrote rows";
        return code;
    }
    // Dereferences the lookup directly, so the row must exist; tests change weapon 1001 but don't
    // delete it. Money relies on its row in the same way.
    static T_PlayerWeapon Weapon() {
        return *Wexlo::DAO<T_PlayerWeapon>::GetInfoWithCondition("player_weapon", {std::string("id"), 1001});
    }
    static T_PlayerMoney Money() {
        return *Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money", {std::string("player_id"), 39});
    }
    // The array order is the part numbering, 0 for crit up to 5 for recoil. There is no bounds
    // check, so the refused part 7 must not be passed here.
    static int Level(int part) {
        const T_PlayerWeapon w = Weapon();
        const int levels[] = {w.lvCrit(), w.lvRof(), w.lvAmmo(), w.lvPrecise(), w.lvPenetrate(), w.lvRecoil()};
        return levels[part];
    }
    // Takes the id of the WeaponPartInfo row being upgraded to, not the weapon id: 100122 is part
    // 2 of weapon 1001 going to level 2.
    static bool Running(int rowId) {
        for (const auto& item : Timers().PartUpgradeItemList)
            if (item->weaponPartInfo->id == rowId && item->upgradeState == UpgradeState::Processing) return true;
        return false;
    }
    // A failed ASSERT leaves only this helper, not the calling test, which carries on with the
    // remaining steps after the failure is reported.
    static void Sql(std::initializer_list<const char*> statements) {
        for (const char* sql : statements) ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql(sql)) << sql;
    }
    static int DailyProgress() {
        return Wexlo::DAO<T_PlayerDailyTask>::GetInfoWithCondition("player_daily_task", {std::string("task_id"), 1})
            ->Param2();
    }
};

// Level 2 of part 1 costs 200 gold and takes no time, so 1000 gold becomes 800 and the level rises
// within the same request.
TEST_F(PartUpgradeServiceTest, AnImmediateLevelWritesTheWeaponThenTheTasksThenTheMoney) {
    ASSERT_EQ(Upgrade(Req(1, 0)), 0);
    EXPECT_EQ(EventTables(), (std::vector<std::string>{"player_weapon", "player_daily_task", "player_money"}));
    EXPECT_EQ(Level(1), 2);
    EXPECT_EQ(Money().Gold(), 800);
    EXPECT_EQ(DailyProgress(), 1);
}

TEST_F(PartUpgradeServiceTest, EachCostTypeChargesItsPriceAndRaisesOrTimesTheLevel) {
    struct Case {
        const char* name;
        ServiceRequest request;
        int part;
        int64_t gold, gems;  // after
        int level;           // after
        bool timed;
    };
    // The gem alternative is the gold price divided by the rate of 100: 300 gold becomes 3 gems
    // (50 to 47) and 200 gold becomes 2 (50 to 48). Timed rows leave the level at 1 and start a
    // timer instead. Cost type 9 is accepted with code 0, yet neither charges, raises nor times
    // anything.
    const Case cases[] = {
        {"gems, at once", Req(3, 1), 3, 1000, 20, 2, false},
        {"gold, timed: only the money moves", Req(2, 0), 2, 700, 50, 1, true},
        {"the gem alternative of 300 gold, timed", Req(2, 2, "3"), 2, 1000, 47, 1, true},
        {"the gem alternative of 200 gold, at once", Req(1, 2, "2"), 1, 1000, 48, 2, false},
        {"an unknown cost type charges nothing", Req(1, 9), 1, 1000, 50, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts levels, money and progress back to the start, so the expected values are absolute
        // and don't depend on the case before.
        Sql({"UPDATE player_weapon SET lv_rof = 1, lv_ammo = 1, lv_precise = 1",
             "UPDATE player_money SET gold = 1000, diamond = 50", "UPDATE player_daily_task SET param2 = 0"});
        // Two cases time part 2 in turn, so the first one's timer has to go before the second is
        // started.
        Timers().PartUpgradeItemList.clear();
        ASSERT_EQ(Upgrade(c.request), 0);
        EXPECT_EQ(Money().Gold(), c.gold);
        EXPECT_EQ(Money().Diamond(), c.gems);
        EXPECT_EQ(Level(c.part), c.level);
        EXPECT_EQ(Running(Wexlo::WeaponPartInfo::PartId(1001, c.part, 2)), c.timed);
        EXPECT_EQ(DailyProgress(), 1) << "every accepted request counts one upgrade";
    }
}

// Cost type 3 pays gems to end a running timer, and the offered price must equal the current one
// exactly: after 100 of the 600 seconds, 13 is refused although it is more than the 11 due. The
// final 39 diamonds, 50 less 11, also show that the refused offers cost nothing.
TEST_F(PartUpgradeServiceTest, FinishingNowTakesTheTimersOwnPriceAndRaisesTheLevel) {
    EXPECT_EQ(Upgrade(Req(2, 3, "13")), 10000) << "no upgrade runs";
    ASSERT_EQ(Upgrade(Req(2, 0)), 0);
    engine::DeviceClock::Set(kT0 + 100);
    // The clock was moved by hand, so the timers are reset against it before the price is asked
    // again.
    Timers().ResetTime();
    EXPECT_EQ(Upgrade(Req(2, 3, "13")), 10000) << "the price fell to 11";
    EXPECT_EQ(Upgrade(Req(2, 3, "0")), 10000);
    ASSERT_EQ(Upgrade(Req(2, 3, "11")), 0);
    EXPECT_EQ(Money().Diamond(), 39);
    EXPECT_EQ(Level(2), 2);
    EXPECT_FALSE(Running(100122));
}

TEST_F(PartUpgradeServiceTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        ServiceRequest request;
        int code;
        // Runs just before the request to spoil one condition; the default does nothing, so most
        // cases need not give it.
        std::function<void()> before = [] {};
    };
    // Returns a closure that runs the statement later, inside the loop. It keeps only the pointer,
    // which is fine for the string literals used here.
    auto money = [](const char* sql) { return [sql] { Sql({sql}); }; };
    ServiceRequest noPart = Req(1, 0);
    noPart.erase("part");
    ServiceRequest noCost = Req(1, 0);
    noCost["CostType"] = "";
    ServiceRequest stranger = Req(1, 0);
    stranger["id"] = "1002";
    // Shortages are set one below the price: 199 of 200 gold, 29 of 30 gems, 1 of 2 for the
    // alternative. The case that erases static value 29 must stay last, because the loop restores
    // money but not the gem rate.
    const Case cases[] = {
        {"no part", noPart, 10000},
        {"an empty cost type", noCost, 10000},
        {"a weapon not owned", stranger, 401},
        {"the next row is level 6", Req(0, 0), 405},
        {"no next row", Req(4, 0), 405},
        {"a part beyond 5", Req(7, 0), 405},
        {"gold short", Req(1, 0), 104, money("UPDATE player_money SET gold = 199")},
        {"gems short", Req(3, 1), 105, money("UPDATE player_money SET diamond = 29")},
        {"gems short for the alternative", Req(1, 2, "2"), 105, money("UPDATE player_money SET diamond = 1")},
        {"an alternative of the caller's choosing", Req(1, 2, "1"), 10000},
        {"a negative price", Req(1, 2, "-2"), 10000},
        {"no price", Req(1, 2), 10000},
        {"no gem rate", Req(1, 2, "2"), 10000, [] { StaticValueManager::Instance().StaticValueDict.erase(29); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the case's own step, which may lower the money again.
        Sql({"UPDATE player_money SET gold = 1000, diamond = 50"});
        c.before();
        // Starting from 1 and ending at 0 shows that the refusal released the indicator exactly
        // once.
        HudManager::Instance()._popSimp1Ref = 1;
        EXPECT_EQ(Upgrade(c.request), c.code);
        EXPECT_EQ(HudManager::Instance()._popSimp1Ref, 0) << "an error hides the wait indicator";
    }
    EXPECT_EQ(DailyProgress(), 0);
}

TEST_F(PartUpgradeServiceTest, AWeaponOutsideTheOwnedModelIsRefusedForGoldAndGems) {
    StorageManager::Instance().weaponDict.Clear();
    // Starts at 2 so that both outcomes are visible: the gold refusal lowers it to 1, and the gem
    // refusal must then leave it at 1.
    HudManager::Instance()._popSimp1Ref = 2;
    EXPECT_EQ(Upgrade(Req(1, 0)), 401);
    EXPECT_EQ(HudManager::Instance()._popSimp1Ref, 1);
    EXPECT_EQ(Upgrade(Req(3, 1)), 401);
    EXPECT_EQ(HudManager::Instance()._popSimp1Ref, 1) << "the gem purchase's 401 leaves the indicator";
}

// Completion allows one level more than starting an upgrade does: part 0 goes from 5 to 6 here,
// while Upgrade answers 405 for the same step. Part 5 already stands at 6 and is refused.
TEST_F(PartUpgradeServiceTest, CompletionRaisesToSixAndRefusesSeven) {
    ASSERT_EQ(Complete({{"pid", "39"}, {"id", "1001"}, {"part", "0"}}), 0);
    EXPECT_EQ(Level(0), 6) << "no timer check and no row needed";
    // Only the weapon row is written, so completing neither charges money nor advances the daily
    // task.
    EXPECT_EQ(EventTables(), std::vector<std::string>{"player_weapon"});
    EXPECT_EQ(Complete({{"pid", "39"}, {"id", "1001"}, {"part", "5"}}), 405);
    EXPECT_EQ(Level(5), 6);
    EXPECT_EQ(Complete({{"pid", "39"}, {"id", "1002"}, {"part", "1"}}), 401);
    EXPECT_EQ(Complete({{"id", "1001"}, {"part", "1"}}), 10000);
}

}  // namespace
