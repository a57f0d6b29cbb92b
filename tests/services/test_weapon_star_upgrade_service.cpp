// Star promotion: the experience of the consumed copies, its gold price, the climb to the cap, and
// every refusal writing nothing.
#include <gtest/gtest.h>

#include <string>

#include "data/DAO.h"
#include "services/ServiceFixture.h"
#include "services/WeaponStarUpgradeService.h"

namespace {

using servicetest::Answer;
using servicetest::TracedServiceTest;

// A copy of star 1 gives 50 experience, of star 2 100; star 1 needs 100 to climb, star 2 200.
// Appraise 1 counts once; appraise 2 counts 1.5 times and takes one star off the top.
const char* kConfig_WeaponStarUpgradeService = R"(
CREATE TABLE WeaponInfo (id INTEGER, star_max INTEGER);
INSERT INTO WeaponInfo VALUES (1001, 3), (12001, 3);
CREATE TABLE WeaponStar (id INTEGER, star_exp INTEGER, promote_exp INTEGER);
INSERT INTO WeaponStar VALUES (1, 50, 100), (2, 100, 200), (3, 150, 300);
CREATE TABLE WeaponAppraise (id INTEGER, appraise_ratio REAL, decrease_Maxstar INTEGER);
INSERT INTO WeaponAppraise VALUES (1, 1.0, 0), (2, 1.5, 1);
)";
// The sample's 1001 (star 1, appraise 1) is the target, with gold enough. Copies 1501-1503 of star 1, 1504 of
// star 2 and appraise 2; 1505 locked, 1506 equipped, 1601 another weapon, 1701 another player.
const char* kCopies = R"(INSERT INTO player_weapon (id, player_id, weapon_id, star, appraise, locked, equiped) VALUES
  (1501, 39, 1001, 1, 1, 0, 0), (1502, 39, 1001, 1, 1, 0, 0), (1503, 39, 1001, 1, 1, 0, 0),
  (1504, 39, 1001, 2, 2, 0, 0), (1505, 39, 1001, 1, 1, 1, 0), (1506, 39, 1001, 1, 1, 0, 2),
  (1601, 39, 1002, 1, 1, 0, 0), (1701, 40, 1001, 1, 1, 0, 0))";
// kCopies has no closing semicolon, so the text after it supplies one; this lets a test also run
// kCopies alone as a single statement. The gold covers several promotions in a row without a
// refill: the four cases of the first test spend 25000 together.
const std::string kPlayer_WeaponStarUpgradeService =
    std::string("UPDATE player_money SET gold = 100000;\n") + kCopies + R"(;
INSERT INTO player_skill (id, player_id, skill_id, star, appraise, locked, equiped) VALUES
  (12001, 39, 12001, 1, 2, 0, 0), (12002, 39, 12001, 1, 1, 0, 0);
)";

// Promotes a target weapon by consuming copies named in a list, then compares gold and the
// target's "star/starExp" text with values worked out from the small configuration.
class StarUpgradeTest : public TracedServiceTest {
protected:
    void SetUp() override {
        TracedServiceTest::SetUp();
        StartTraced(kConfig_WeaponStarUpgradeService, kPlayer_WeaponStarUpgradeService);
    }
    // The list holds "id=value" pairs of row ids, not weapon ids. Type "0" looks the target up in
    // player_weapon and "1" in player_skill. The checks inside apply to every call: a refusal adds
    // no row event and leaves the callback uncalled.
    int Promote(const std::string& consume, const std::string& target = "1001", const std::string& type = "0") {
        Answer answer;
        const size_t before = events_.size();
        ServiceRequest request{{"id", target}, {"consume", consume}, {"weapon_type", type}};
        WeaponStarUpgradeService::Instance().weaponStarUpgrade(request, answer.Callback());
        const int code = LastCode("WeaponStarUpgradeService.weaponStarUpgrade");
        if (code != 0) EXPECT_EQ(events_.size(), before) << "a refusal wrote rows";
        EXPECT_EQ(answer.called, code == 0);
        return code;
    }
    static void Sql(const std::string& sql) { ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql(sql)); }
    static int64_t Gold() {
        return Wexlo::DAO<T_PlayerMoney>::GetInfoWithCondition("player_money", {std::string("player_id"), 39})->Gold();
    }
    // "star/starExp" of a weapon row.
    template <class Row = T_PlayerWeapon>
    static std::string Stars(int id, const std::string& table = "player_weapon") {
        auto row = Wexlo::DAO<Row>::GetInfoWithCondition(table, {std::string("id"), id});
        // A consumed copy is deleted, so a null lookup is an expected result and becomes "gone".
        return row ? std::to_string(row->star()) + "/" + std::to_string(row->starExp()) : "gone";
    }
};

TEST_F(StarUpgradeTest, CopiesGiveExperienceAtFiftyGoldAPointAndTheTargetClimbs) {
    struct Case {
        const char* name;
        const char* setup;
        const char* consume;
        int64_t price;
        const char* stars;  // the target's star/starExp after
    };
    // Three star-1 copies give 3 x 50 = 150 experience for 7500 gold; 100 pays for star 2 and 50
    // stays. One copy gives 50 for 2500, too little to climb. From star 2 with 100 stored, 250
    // covers the 200 needed, and the 50 left over is dropped at the cap of 3. The star-2 copy
    // gives 100 x 1.5 = 150. The "x" in "1501=x" shows that the value after the sign need not be a
    // number.
    const Case cases[] = {
        {"150 experience climbs one star and keeps 50", "", "1501=1,1502=1,1503=1", 7500, "2/50"},
        {"below the cost: experience kept", "", "1501=x", 2500, "1/50"},
        {"one star below the cap ends there with nothing kept", "UPDATE player_weapon SET star = 2, star_exp = 100",
         "1501=1,1502=1,1503=1", 7500, "3/0"},
        {"appraise 2 gives 150 of a star-2 copy", "", "1504=1", 7500, "2/50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases consumed copies, so the rest are removed and the whole set is inserted
        // again; leftover rows would otherwise clash with the new ones or change the outcome.
        Sql("DELETE FROM player_weapon WHERE id <> 1001");
        Sql(kCopies);
        Sql("UPDATE player_weapon SET star = 1, star_exp = 0 WHERE id = 1001");
        // The setup text carries no WHERE of its own; without this suffix it would alter the
        // copies as well.
        if (*c.setup) Sql(std::string(c.setup) + " WHERE id = 1001");
        const int64_t before = Gold();
        ASSERT_EQ(Promote(c.consume), 0);
        EXPECT_EQ(before - Gold(), c.price);
        EXPECT_EQ(Stars(1001), c.stars);
        // The last case consumes only 1504, so 1501 must still be there untouched.
        EXPECT_EQ(Stars(1501), std::string(c.consume).find("1501") == 0 ? "gone" : "1/0");
    }
}

TEST_F(StarUpgradeTest, ASkillWeaponLosesAStarOffItsTopByItsAppraise) {
    // 12001's appraise 2 counts its costs 1.5 times (150 to climb star 1) and caps it at 2.
    ASSERT_EQ(Promote("12002=1", "12001", "1"), 0);
    EXPECT_EQ((Stars<T_PlayerSkill>(12001, "player_skill")), "1/50");
    // With 100 stored, one more copy brings exactly the 150 needed. The target reaches star 2, its
    // cap of 3 less 1, and ends with nothing kept.
    Sql("UPDATE player_skill SET star_exp = 100 WHERE id = 12001");
    // 12002 was used up by the first promotion, so a new copy is needed.
    Sql("INSERT INTO player_skill (id, player_id, skill_id, star, appraise) VALUES (12003, 39, 12001, 1, 1)");
    ASSERT_EQ(Promote("12003=1", "12001", "1"), 0);
    EXPECT_EQ((Stars<T_PlayerSkill>(12001, "player_skill")), "2/0");
}

TEST_F(StarUpgradeTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        std::string consume, target, type;
        int code;
    };
    // "01501" and "1501" count as the same copy, so duplicates are recognised by number rather
    // than by text. A missing target gives 401 but a missing copy 408; a copy of another weapon or
    // player gives 410, and a locked or equipped one 409.
    const Case cases[] = {
        {"no list", "", "1001", "0", 10000},
        {"no type", "1501=1", "1001", "", 10000},
        {"the target eats itself", "1501=1,1001=1", "1001", "0", 10000},
        {"one copy twice", "1501=1,01501=1", "1001", "0", 10000},
        {"no ids", "1501", "1001", "0", 10000},
        {"an unknown kind", "1501=1", "1001", "2", 401},
        {"no target", "1501=1", "999", "0", 401},
        {"a weapon row named as a skill weapon", "12002=1", "1001", "1", 401},
        {"a consumed id without a row", "1501=1,1999=1", "1001", "0", 408},
        {"another weapon", "1601=1", "1001", "0", 410},
        {"another player's copy", "1701=1", "1001", "0", 410},
        {"a locked copy", "1505=1", "1001", "0", 409},
        {"an equipped copy", "1506=1", "1001", "0", 409},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Promote(c.consume, c.target, c.type), c.code);
    }
    // One gold short of the 7500 that three copies cost. These last steps change the rows for
    // good, so they follow the table, whose cases need 1501 and the target as first set up.
    Sql("UPDATE player_money SET gold = 7499");
    EXPECT_EQ(Promote("1501=1,1502=1,1503=1"), 104);
    // At the cap the answer is 407; the 7499 gold left would have paid the 2500 for one copy.
    Sql("UPDATE player_weapon SET star = 3 WHERE id = 1001");
    EXPECT_EQ(Promote("1501=1"), 407);
    // Row 1501 comes back as weapon 7777, which has no configuration, and serves as the target
    // this time.
    Sql("DELETE FROM player_weapon WHERE id = 1501");
    Sql("INSERT INTO player_weapon (id, player_id, weapon_id, star) VALUES (1501, 39, 7777, 1)");
    EXPECT_EQ(Promote("1502=1", "1501"), 10000) << "no WeaponInfo row";
}

}  // namespace
