// The sign-in award service: a day's six items, the newcomer's claim counter, the holiday table
// and the refusals that change nothing.
#include <gtest/gtest.h>

#include "services/NewBieSignAwardService.h"
#include "services/ServiceFixture.h"

namespace {

using servicetest::Answer;
using servicetest::TracedServiceTest;

// Day 1: a rifle whose row names revision 7; day 2: gold and a consumable; holiday day 1: diamonds.
const char* kConfig_NewbieSignAwardService = R"(
CREATE TABLE Props (id INTEGER, type INTEGER, sub_type INTEGER, color INTEGER);
INSERT INTO Props VALUES (900001, 0, 0, 0), (900002, 0, 0, 0), (1002, 1, 0, 2), (3001, 3, 0, 1);
CREATE TABLE PropsRev (id INTEGER, star INTEGER, appraise INTEGER, level INTEGER, widget_level INTEGER);
INSERT INTO PropsRev VALUES (7, 3, 3, 5, 1), (1101, 1, 1, 1, 1);
CREATE TABLE WeaponInfo (id INTEGER, type INTEGER);
INSERT INTO WeaponInfo VALUES (1002, 1);
CREATE TABLE NewbieSignAward (id INTEGER, item1_id INTEGER, item1_num INTEGER, item1_rev_id INTEGER,
  item2_id INTEGER, item2_num INTEGER, item2_rev_id INTEGER, group_active INTEGER);
INSERT INTO NewbieSignAward VALUES (1, 1002, 1, 7, 0, 0, 0, 2), (2, 900001, 100, 0, 3001, 2, 0, 2);
CREATE TABLE NationalAward (id INTEGER, item1_id INTEGER, item1_num INTEGER, item1_rev_id INTEGER,
  group_active INTEGER);
INSERT INTO NationalAward VALUES (1, 900002, 5, 0, 1);
)";

// Runs both award methods on the sample player 39 over this file's own award tables. The player
// script is empty, so each test begins from the sample player's unchanged rows.
class SignAwardServiceTest : public TracedServiceTest {
protected:
    void SetUp() override {
        TracedServiceTest::SetUp();
        StartTraced(kConfig_NewbieSignAwardService, "");
    }
    // Player 39's module status rows whose second column is 1, as texts. The bar closing the
    // prefix keeps a type such as 10 out, and returning a list makes a missing or doubled row fail
    // a comparison.
    std::vector<std::string> Counter() {
        std::vector<std::string> rows;
        for (const auto& row : Rows<T_PlayerMouduleStatus>("player_module_status"))
            if (row.rfind("39|1|", 0) == 0) rows.push_back(row);
        return rows;
    }
    NewBieSignAwardService& service = NewBieSignAwardService::Instance();
};

// The row of day 1 names revision 7, yet both the parsed list and the stored weapon must carry
// 1101. PropsRev holds 7 as well as 1101, so the result can't come from revision 7 being absent.
TEST_F(SignAwardServiceTest, TheFirstItemAlwaysComesWithRevision1101) {
    const Wexlo::NewbieSignAward* day = Wexlo::DAO<Wexlo::NewbieSignAward>::GetById(1);
    ASSERT_NE(day, nullptr);
    const auto items = service.parseSign7WardItemList(*day);
    // The table has columns for two items only, but the list still has six entries. The size is
    // asserted since the next line indexes into it.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].rev, 1101);

    Answer answer;
    service.newBieSignAward({{"pid", "39"}, {"day", "1"}}, answer.Callback());
    EXPECT_TRUE(answer.called);
    const auto weapon = Wexlo::DAO<T_PlayerWeapon>::GetInfoWithCondition(
        "player_weapon", {std::string("player_id"), 39, std::string("weapon_id"), 1002});
    // Stops the test when no weapon was granted, as the record is dereferenced next.
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->revId(), 1101);
}

TEST_F(SignAwardServiceTest, NewcomerClaimsAreCountedAndHolidayClaimsAreNot) {
    Answer first;
    service.newBieSignAward({{"pid", "39"}, {"day", "2"}}, first.Callback());
    EXPECT_TRUE(first.called);
    // The fifth field is the claim counter: 1 after this claim and 3 after the two repeated ones
    // below, always in one and the same row.
    EXPECT_EQ(Counter(), std::vector<std::string>{"39|1|0|0|1|0|0|0"});
    // Day 2 pays 100 of item 900001, which takes gold from 1000 to 1100 and leaves the diamonds at
    // 50.
    EXPECT_EQ(Rows<T_PlayerMoney>("player_money"), std::vector<std::string>{"39|1100|50|0|0"});
    // The service leaves the day to the pop-up: the same day pays again.
    service.newBieSignAward({{"pid", "39"}, {"day", "2"}}, nullptr);
    // A claim without a callback is still carried out and counted.
    service.newBieSignAward({{"pid", "39"}, {"day", "2"}}, nullptr);
    EXPECT_EQ(Counter(), std::vector<std::string>{"39|1|0|0|3|0|0|0"});

    // Drops the events of the newcomer claims, so the table list below shows only what the holiday
    // claim wrote.
    events_.clear();
    Answer holiday;
    service.newBieSignAwardNew({{"pid", "39"}, {"day", "1"}}, holiday.Callback());
    EXPECT_TRUE(holiday.called);
    EXPECT_EQ(EventTables(), std::vector<std::string>{"player_money"});
    EXPECT_EQ(Counter(), std::vector<std::string>{"39|1|0|0|3|0|0|0"});
}

TEST_F(SignAwardServiceTest, RefusalsChangeNothing) {
    struct Refusal {
        const char* name;
        ServiceRequest request;
        // Picks the method under test, and with it the name under which the reply code is looked
        // up.
        bool holiday;
        int code;
    };
    // Codes: 10000 for a missing or empty player id, 2 for an unknown player, 5 for a day without
    // a row. The last case asks for day 2, which only the newcomer table has, so reading the wrong
    // table would pay instead of refusing.
    const Refusal refusals[] = {
        {"no player id", {{"day", "1"}}, false, 10000},
        {"an empty player id", {{"pid", ""}, {"day", "1"}}, false, 10000},
        {"no such player", {{"pid", "40"}, {"day", "1"}}, false, 2},
        {"no such day", {{"pid", "39"}, {"day", "9"}}, false, 5},
        {"no day reads as day 0", {{"pid", "39"}}, false, 5},
        {"a newcomer day is no holiday day", {{"pid", "39"}, {"day", "2"}}, true, 5},
    };
    for (const auto& r : refusals) {
        events_.clear();
        Answer answer;
        if (r.holiday)
            service.newBieSignAwardNew(r.request, answer.Callback());
        else
            service.newBieSignAward(r.request, answer.Callback());
        // A refusal never reaches the callback, so its code is read from the traced reply instead.
        EXPECT_FALSE(answer.called) << r.name;
        EXPECT_EQ(LastCode(r.holiday ? "NewBieSignAwardService.newBieSignAwardNew"
                                     : "NewBieSignAwardService.newBieSignAward"),
                  r.code)
            << r.name;
        EXPECT_TRUE(events_.empty()) << r.name;
    }
    // No refusal may leave a counter row behind, not even one that counts zero.
    EXPECT_TRUE(Counter().empty());
}

}  // namespace
