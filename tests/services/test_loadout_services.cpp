// The equip, swap, prop slot, lock and decoration services over the sample player with a second
// rifle, a secondary weapon and props of its own.
#include <gtest/gtest.h>

#include "services/ChangeDecorationService.h"
#include "services/ChangeItmeSkillService.h"
#include "services/ChangePrimaryToSecondary.h"
#include "services/ChangeWeaponService.h"
#include "services/LockWeaponService.h"
#include "engine/core/Log.h"
#include "services/ServiceFixture.h"

namespace {

using servicetest::Answer;
using servicetest::ServiceTest;

// 1001 primary (sample), 1003 secondary, 1002 not carried; 3001 (sample, 3 owned) in no slot,
// 3002 in slot 2, 3003 in slot 1; skill weapon 12001 locked; decoration 8001 owned.
const char* kPlayer_LoadoutServices = R"(
INSERT INTO player_weapon (id, player_id, weapon_id, equiped) VALUES (1002, 39, 1002, 0), (1003, 39, 1003, 2);
UPDATE player_force SET secondary = 1003, primaryskill = 3003, secondaryskill = 3002 WHERE player_id = 39;
INSERT INTO player_consumable (player_id, prop_id, count, equiped, equiped_count)
  VALUES (39, 3002, 2, 2, 1), (39, 3003, 5, 1, 1);
INSERT INTO player_skill (id, player_id, skill_id, locked) VALUES (12001, 39, 12001, 1);
INSERT INTO player_decoration (player_id, prop_id, count) VALUES (39, 8001, 1);
)";

class LoadoutServiceTest : public ServiceTest {
protected:
    // The base set-up has to run first, and the role record can be filled only once the services
    // are started.
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices("CREATE TABLE Props (id INTEGER);",
                      servicetest::kWithoutSampleProps + kPlayer_LoadoutServices);
        // The role record repeats the ids of the player_force row. The swap service takes the
        // carried ids from this record, so a test that changes it changes what gets swapped,
        // whatever the row says.
        auto& role = UserRoleManager::Instance().userRoleInfo->srvData;
        role.primary = 1001, role.secondary = 1003, role.primarySkill = 3003, role.secondarySkill = 3002;
        // LastCode searches the captured lines, so without capture it would find no reply and
        // return -1.
        engine::Trace::Capture(true);
    }
    // The result code of the last reply.
    static int LastCode() {
        // A refusal does not call the success callback, so its code can be read only from the
        // trace.
        const auto& lines = engine::Trace::Captured();
        // Goes from the newest line back, so codes of earlier calls in the same test do not count.
        // The marker is six characters long, hence at + 6 is the first digit, and stoi stops at
        // the first character that is no digit.
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (auto at = it->find("-> ec="); at != std::string::npos) return std::stoi(it->substr(at + 6));
        return -1;
    }
    // The tables the reply wrote, in order; nothing written when it was refused.
    std::vector<std::string> Written(size_t before) const {
        // The caller takes events_.size() just before the service call and passes it here, which
        // leaves out the writes of earlier calls.
        std::vector<std::string> tables;
        for (size_t i = before; i < events_.size(); ++i) tables.push_back(events_[i].table);
        return tables;
    }
    // Gives 1 for the primary, 2 for the secondary and 0 for a weapon not carried. -1 means there
    // is no row, so a missing weapon cannot pass for an unequipped one.
    static int Weapon(int id) {
        auto row = Wexlo::DAO<T_PlayerWeapon>::GetInfoWithCondition("player_weapon", {std::string("id"), id});
        return row ? row->equiped() : -1;
    }
    // slot/equiped count of a prop's row
    static std::string Prop(int id) {
        // The two numbers move independently: a swap changes the slot and keeps the count, so
        // "1/1" becomes "2/1".
        auto row =
            Wexlo::DAO<T_PlayerConsumable>::GetInfoWithCondition("player_consumable", {std::string("prop_id"), id});
        return row ? std::to_string(row->Equiped()) + "/" + std::to_string(row->EquipedCount()) : "none";
    }
    // "primary,secondary skills a,b,c"
    static std::string Force() {
        // Needs the loadout row of player 39, which is dereferenced unchecked. With the set-up
        // above the text is "1001,1003 skills 3003,3002,0", where 0 is an empty slot.
        auto f = Wexlo::DAO<T_PlayerForce>::GetInfoWithCondition("player_force", {std::string("player_id"), 39});
        return std::to_string(f->PrimaryWeapon()) + "," + std::to_string(f->SecondaryWeapon()) + " skills " +
               std::to_string(f->Primaryskill()) + "," + std::to_string(f->Secondaryskill()) + "," +
               std::to_string(f->TertiarySkill());
    }
};

TEST_F(LoadoutServiceTest, EquipRefusesCarriedOrUnknownWeaponsAndBadValues) {
    // From the fourth case on, each request names weapon 1002, which the next test equips, so only
    // the one changed field can cause the refusal. "1002x" shows that the whole text must be a
    // number, not just its start. A bad or missing value gives 10000, a player without a loadout
    // gives 2.
    const std::pair<ServiceRequest, int> refused[] = {
        {{{"type", "1"}, {"who", "0"}, {"id", "1001"}, {"pid", "39"}}, 10000},  // already primary
        {{{"type", "1"}, {"who", "0"}, {"id", "1003"}, {"pid", "39"}}, 10000},  // the secondary
        {{{"type", "1"}, {"who", "0"}, {"id", "1009"}, {"pid", "39"}}, 10000},  // not owned
        {{{"type", "2"}, {"who", "0"}, {"id", "1002"}, {"pid", "39"}}, 10000},
        {{{"type", "1"}, {"who", "0"}, {"id", "1002x"}, {"pid", "39"}}, 10000},
        {{{"type", "1"}, {"who", ""}, {"id", "1002"}, {"pid", "39"}}, 10000},
        {{{"type", "1"}, {"who", "0"}, {"id", "1002"}}, 10000},
        {{{"type", "1"}, {"who", "0"}, {"id", "1002"}, {"pid", "40"}}, 2},  // no loadout row
    };
    for (const auto& [request, code] : refused) {
        Answer answer;
        // Taken per request, so that a write by one refused request is not blamed on the next.
        const size_t before = events_.size();
        ChangeWeaponService::Instance().changeWeapon(request, answer.Callback());
        EXPECT_FALSE(answer.called) << request.at("id");
        EXPECT_EQ(LastCode(), code) << request.at("id");
        EXPECT_TRUE(Written(before).empty());
    }
}

// The primary changes from 1001 to 1002. Three rows go out, the loadout first, then two weapon
// rows: 1002 takes mark 1 and 1001 drops to 0. The secondary 1003 keeps its mark 2, and both props
// stay in their slots.
TEST_F(LoadoutServiceTest, EquipSendsLoadoutNewAndOldPrimaryWithoutTouchingTheSecondary) {
    Answer answer;
    const size_t before = events_.size();
    ChangeWeaponService::Instance().changeWeapon({{"type", "1"}, {"who", "0"}, {"id", "1002"}, {"pid", "39"}},
                                                 answer.Callback());
    ASSERT_TRUE(answer.called);
    EXPECT_EQ(Written(before), (std::vector<std::string>{"player_force", "player_weapon", "player_weapon"}));
    EXPECT_EQ(Weapon(1002), 1);
    EXPECT_EQ(Weapon(1001), 0);
    EXPECT_EQ(Weapon(1003), 2);
    EXPECT_EQ(Force(), "1002,1003 skills 3003,3002,0");

    // Type 7 answers the loadout alone; another "who" answers nothing to write.
    size_t mark = events_.size();
    // Weapon 1001 is free again after the first equip, so it is not refused as a carried one.
    ChangeWeaponService::Instance().changeWeapon({{"type", "7"}, {"who", "0"}, {"id", "1001"}, {"pid", "39"}},
                                                 answer.Callback());
    EXPECT_EQ(Written(mark), std::vector<std::string>{"player_force"});
    mark = events_.size();
    // The same Answer already holds true from the first call. Without this reset the check below
    // would pass even if no reply came.
    answer.called = false;
    ChangeWeaponService::Instance().changeWeapon({{"type", "1"}, {"who", "2"}, {"id", "1001"}, {"pid", "39"}},
                                                 answer.Callback());
    EXPECT_TRUE(answer.called);
    EXPECT_TRUE(Written(mark).empty());
    // The request was answered as a success, yet the weapon it named is still not carried.
    EXPECT_EQ(Weapon(1001), 0);
}

// ChangeType 0 swaps the weapons. Here the weapon rows go out before the loadout, the reverse of
// the order the equip service uses.
TEST_F(LoadoutServiceTest, SwapExchangesTheRowsThatExistAndAlwaysTheLoadout) {
    struct Case {
        const char* name;
        int primary, secondary;  // role record
        std::vector<std::string> written;
        std::string force;
    };
    // The cases share one database and run in order, but each sets the role record anew, so the
    // second swaps 1001 out of the primary place again. Ids 7777 and 8888 have no weapon row: they
    // still change places in the loadout, and only the weapon writes fall away.
    const Case cases[] = {
        {"both rows", 1001, 1003, {"player_weapon", "player_weapon", "player_force"}, "1003,1001 skills 3003,3002,0"},
        {"only the primary's row", 1001, 7777, {"player_weapon", "player_force"}, "7777,1001 skills 3003,3002,0"},
        {"neither row", 8888, 7777, {"player_force"}, "7777,8888 skills 3003,3002,0"},
    };
    for (const Case& c : cases) {
        auto& role = UserRoleManager::Instance().userRoleInfo->srvData;
        // The swap reads its two ids here, which is how ids that the player_force row never held
        // can reach the loadout.
        role.primary = c.primary, role.secondary = c.secondary;
        Answer answer;
        const size_t before = events_.size();
        ChangePrimaryToSecondary::Instance().ChangePrimaryAndSecondary({{"ChangeType", "0"}, {"pid", "39"}},
                                                                       answer.Callback());
        EXPECT_TRUE(answer.called) << c.name;
        EXPECT_EQ(Written(before), c.written) << c.name;
        EXPECT_EQ(Force(), c.force) << c.name;
        // Checked only for ids that have a row, as Weapon would give -1 for the others.
        if (c.primary == 1001) EXPECT_EQ(Weapon(1001), 2) << c.name;
        if (c.secondary == 1003) EXPECT_EQ(Weapon(1003), 1) << c.name;
    }
}

TEST_F(LoadoutServiceTest, SwapOfPropsAndItsRefusals) {
    Answer answer;
    // ChangeType 1 swaps the props in the first two slots. Both rows exchange their slot numbers
    // and keep their equiped count of 1.
    ChangePrimaryToSecondary::Instance().ChangePrimaryAndSecondary({{"ChangeType", "1"}, {"pid", "39"}},
                                                                   answer.Callback());
    ASSERT_TRUE(answer.called);
    EXPECT_EQ(Force(), "1001,1003 skills 3002,3003,0");
    EXPECT_EQ(Prop(3003), "2/1");
    EXPECT_EQ(Prop(3002), "1/1");

    // Only the second slot's prop has a row: it moves to the first slot, the second empties.
    UserRoleManager::Instance().userRoleInfo->srvData.primarySkill = 9999;
    // The record still names 3002 as the second prop, so that is the one placed in the first slot.
    // Unlike a weapon id without a row, 9999 is not carried over, and the slot it would have taken
    // becomes 0.
    ChangePrimaryToSecondary::Instance().ChangePrimaryAndSecondary({{"ChangeType", "1"}, {"pid", "39"}},
                                                                   answer.Callback());
    EXPECT_EQ(Force(), "1001,1003 skills 3002,0,0");

    // The id must be a plain whole number, so "39.0" fails like an empty value does.
    const std::pair<ServiceRequest, int> refused[] = {
        {{{"ChangeType", ""}, {"pid", "39"}}, 10000},
        {{{"ChangeType", "0"}, {"pid", "39.0"}}, 10000},
        {{{"ChangeType", "0"}, {"pid", "40"}}, 2},  // no loadout row
    };
    for (const auto& [request, code] : refused) {
        Answer refusedAnswer;
        const size_t before = events_.size();
        ChangePrimaryToSecondary::Instance().ChangePrimaryAndSecondary(request, refusedAnswer.Callback());
        EXPECT_FALSE(refusedAnswer.called);
        EXPECT_EQ(LastCode(), code);
        EXPECT_TRUE(Written(before).empty());
    }
}

TEST_F(LoadoutServiceTest, PropSlots) {
    // Returns whether the change was accepted. The flag is read as soon as ChangeSkill returns and
    // the Answer dies with the lambda, so the service has to reply within the call.
    auto change = [](const std::string& slot, const std::string& id, const std::string& count) {
        Answer answer;
        ChangeItmeSkillService::Instance().ChangeSkill(
            {{"equiped", slot}, {"id", id}, {"pid", "39"}, {"equipedCount", count}}, answer.Callback());
        return answer.called;
    };
    // In another slot (201), more than owned (702), not owned, slot out of range.
    const std::tuple<const char*, const char*, const char*, int> refused[] = {
        {"1", "3002", "1", 201}, {"3", "3001", "4", 702}, {"3", "3009", "1", 10000}, {"4", "3001", "1", 10000},
        {"0", "3001", "1", 10000}, {"1", "3001", "", 10000}};
    for (const auto& [slot, id, count, code] : refused) {
        EXPECT_FALSE(change(slot, id, count));
        EXPECT_EQ(LastCode(), code) << slot << " " << id;
    }
    // None of the six refusals has touched the loadout.
    EXPECT_EQ(Force(), "1001,1003 skills 3003,3002,0");

    // Out of slot 2 first, then into slot 1, which clears its occupant's marks.
    const size_t before = events_.size();
    // Prop 3002 has to leave slot 2 first, because asking for slot 1 while it sits in slot 2 is
    // refused with 201, as the first case above shows. Naming its own slot with a count of 0 takes
    // it out.
    EXPECT_TRUE(change("2", "3002", "0"));
    EXPECT_EQ(Prop(3002), "0/0");
    EXPECT_TRUE(change("1", "3002", "1"));
    // Taking out writes the loadout and one prop row. Putting in writes the loadout and two prop
    // rows, for the newcomer 3002 and the displaced 3003.
    EXPECT_EQ(Written(before), (std::vector<std::string>{"player_force", "player_consumable", "player_force",
                                                         "player_consumable", "player_consumable"}));
    EXPECT_EQ(Prop(3002), "1/0");  // the equiped count is not set by putting it in
    EXPECT_EQ(Prop(3003), "0/0");
    // The displaced 3003 is not moved to slot 2, which stays empty.
    EXPECT_EQ(Force(), "1001,1003 skills 3002,0,0");
}

TEST_F(LoadoutServiceTest, LockAndUnlock) {
    struct Case {
        ServiceRequest request;
        int code;
    };
    // The type chooses the table: 1 looks in the weapons, 7 in the skill items. So 1002, a weapon,
    // is not found under type 7 and gives 401. The oper text must match exactly: " 0" is refused
    // although a plain stoi would skip the blank.
    const Case cases[] = {
        {{{"type", "1"}, {"id", "1002"}, {"pid", "39"}, {"oper", "1"}}, 0},
        {{{"type", "7"}, {"id", "12001"}, {"pid", "39"}, {"oper", "1"}}, 0},  // already locked
        {{{"type", "7"}, {"id", "1002"}, {"pid", "39"}, {"oper", "1"}}, 401},
        {{{"type", "1"}, {"id", "1002"}, {"pid", "39"}, {"oper", "2"}}, 10000},
        {{{"type", "1"}, {"id", "1002"}, {"pid", "40"}, {"oper", "0"}}, 2},
        {{{"type", "1"}, {"id", "1002"}, {"pid", "39"}, {"oper", " 0"}}, 10000},
    };
    for (const Case& c : cases) {
        Answer answer;
        const size_t before = events_.size();
        LockWeaponService::Instance().lockWeapon(c.request, answer.Callback());
        const std::string label = c.request.at("type") + "/" + c.request.at("id") + "/" + c.request.at("oper");
        EXPECT_EQ(LastCode(), c.code) << label;
        // A success writes one row even when the item already had the wanted state, as with 12001.
        // A refusal writes none.
        EXPECT_EQ(Written(before).size(), c.code == 0 ? 1u : 0u) << label;
    }
    // Read after all the cases, so it also shows that the refused requests with oper 0 or " 0" did
    // not undo the lock on 1002.
    EXPECT_EQ(Wexlo::DAO<T_PlayerWeapon>::GetInfoWithCondition("player_weapon", {std::string("id"), 1002})->locked(),
              1);
    EXPECT_EQ(Wexlo::DAO<T_PlayerSkill>::GetInfoWithCondition("player_skill", {std::string("id"), 12001})->locked(), 1);
}

TEST_F(LoadoutServiceTest, DecorationsNeedOwningAndAWellFormedList) {
    // The id field is a list of slot=decoration pairs joined by commas, where decoration 0 empties
    // the slot.
    auto change = [](const std::string& id) {
        Answer answer;
        ChangeDecorationService::Instance().changeDecoration({{"id", id}, {"pid", "39"}}, answer.Callback());
        return answer.called;
    };
    // Every named decoration must be owned, even in a slot that is then ignored.
    const std::pair<const char*, int> refused[] = {{"4=9", 1301},       {"1=8002", 1301},  {"1=8001,2=8002", 1301},
                                                   {"1", 10000},        {"1=8001=2", 10000}, {"1=a", 10000},
                                                   {"1=8001,1=0", 10000}, {"", 10000}};
    // One unowned decoration refuses the whole list with 1301, even beside an owned one. Code
    // 10000 marks a malformed list: no "=", two of them, a value that is no number, a slot named
    // twice, or an empty text.
    for (const auto& [id, code] : refused) {
        EXPECT_FALSE(change(id)) << id;
        EXPECT_EQ(LastCode(), code) << id;
    }
    // Reads the row anew on each call and returns a copy, so every check sees the current state of
    // the database.
    auto player = [] { return *Wexlo::DAO<T_Player>::GetInfoWithCondition("player", {std::string("id"), 39}); };
    // "1=8001,2=8002" was refused above, and its first half was not applied either.
    EXPECT_EQ(player().Skin(), 0);
    // Slots 1, 2 and 3 are skin, hat and mask. One owned decoration may fill two slots at once,
    // and emptying the hat with 0 needs no ownership. Slot 4 has no effect.
    EXPECT_TRUE(change("1=8001,2=0,3=8001,4=8001"));
    EXPECT_EQ(player().Skin(), 8001);
    EXPECT_EQ(player().Hat(), 0);
    EXPECT_EQ(player().Mask(), 8001);
}

}  // namespace
