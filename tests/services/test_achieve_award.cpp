// The achievement claim: its refusals, the award, the tiers it opens and the repeatable video goal.
#include <gtest/gtest.h>

#include "services/AchieveAwardService.h"
#include "services/ServiceFixture.h"

namespace {

using servicetest::Answer;
using servicetest::TracedServiceTest;

// 5 and 9 count kills; 6 (target 200) and 8 (target 100) open when 5 is claimed; 7 counts videos;
// 10 pays nothing; 11 has no record behind its player row.
const char* kConfig_AchieveAward = R"(
CREATE TABLE Achivement (id INTEGER, type INTEGER, title TEXT, desc TEXT, icon TEXT, param1 INTEGER,
  param2 INTEGER, level INTEGER, unlock_id INTEGER, unlock_lv INTEGER, item1_id INTEGER, item1_rev_id INTEGER,
  item1_num INTEGER, item2_id INTEGER, item2_rev_id INTEGER, item2_num INTEGER, item3_id INTEGER,
  item3_rev_id INTEGER, item3_num INTEGER);
INSERT INTO Achivement VALUES
  (5, 14, 't', 'd', 'i', 50, 0, 1, 0, 0, 900001, 0, 100, 900002, 0, 5, 0, 0, 0),
  (6, 14, 't', 'd', 'i', 200, 0, 2, 5, 0, 900001, 0, 200, 0, 0, 0, 0, 0, 0),
  (7, 16, 't', 'd', 'i', 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 900002, 0, 10),
  (8, 14, 't', 'd', 'i', 100, 0, 2, 5, 0, 900001, 0, 300, 0, 0, 0, 0, 0, 0),
  (9, 14, 't', 'd', 'i', 500, 0, 1, 0, 0, 900001, 0, 100, 0, 0, 0, 0, 0, 0),
  (10, 2, 't', 'd', 'i', 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
CREATE TABLE Props (id INTEGER, type INTEGER);
INSERT INTO Props VALUES (900001, 0), (900002, 0);
)";
const char* kPlayer_AchieveAward = R"(
INSERT INTO player_achivement (player_id, achive_id, status, param1, param2, param3) VALUES
  (39, 5, 2, 50, 0, 0), (39, 7, 2, 3, 0, 0), (39, 9, 1, 120, 4, 4), (39, 10, 2, 1, 0, 0), (39, 11, 2, 1, 0, 0),
  (39, 12, 0, 0, 0, 0), (39, 13, 1, 0, 0, 0), (39, 14, 3, 0, 0, 0), (39, 15, 7, 0, 0, 0);
)";

class AchieveAwardTest : public TracedServiceTest {
protected:
    void SetUp() override {
        TracedServiceTest::SetUp();
        StartTraced(kConfig_AchieveAward, kPlayer_AchieveAward);
    }
    int Claim(const std::string& id, const std::string& pid = "39") {
        ServiceRequest request{{"pid", pid}};
        if (!id.empty()) request["id"] = id;
        service.achieveAward(request, nullptr);
        return LastCode("AchieveAwardService.achieveAward");
    }
    std::vector<std::string> Achievements() { return Rows<T_PlayerAchivement>("player_achivement"); }
    std::vector<std::string> Money() { return Rows<T_PlayerMoney>("player_money"); }
    AchieveAwardService& service = AchieveAwardService::Instance();
};

TEST_F(AchieveAwardTest, ClaimingAKillTierPaysAndOpensTheNextTiersWithTheBestKillProgress) {
    Answer answer;
    service.achieveAward({{"id", "5"}, {"pid", "39"}}, answer.Callback());
    EXPECT_TRUE(answer.called);
    EXPECT_EQ(Money(), std::vector<std::string>{"39|1100|55|0|0"});
    const auto rows = Achievements();
    EXPECT_EQ(rows[0], "39|5|3|50|0|0");
    EXPECT_EQ(rows[1], "39|6|1|120|0|0");  // 120 kills of 200
    EXPECT_EQ(rows[3], "39|8|2|120|0|0");  // past its 100 at once
    EXPECT_EQ(rows[4], "39|9|1|120|4|4");  // the tier the progress came from is left alone

    EXPECT_EQ(Claim("5"), 1003);  // a second claim
    EXPECT_EQ(Money(), std::vector<std::string>{"39|1100|55|0|0"});
}

TEST_F(AchieveAwardTest, TheVideoGoalPaysAndStartsAgain) {
    EXPECT_EQ(Claim("7"), 0);
    EXPECT_EQ(Money(), std::vector<std::string>{"39|1000|60|0|0"});  // the third slot pays
    EXPECT_EQ(Achievements()[1], "39|7|1|0|0|0");
    EXPECT_EQ(Claim("7"), 1004);  // not yet watched again
}

TEST_F(AchieveAwardTest, RefusalsAnswerTheirCodeAndChangeNothing) {
    const auto before = Achievements();
    struct Case {
        std::string id, pid;
        int code;
    };
    const Case cases[] = {
        {"", "39", 10000}, {"5", "", 10000}, {"5", "40", 2},    {"99", "39", 1001},
        {"10", "39", 1001},  // finished but without an award
        {"11", "39", 1001},  // a row whose record is gone
        {"12", "39", 1002}, {"13", "39", 1004}, {"14", "39", 1003},
    };
    for (const Case& c : cases) EXPECT_EQ(Claim(c.id, c.pid), c.code) << c.id << "/" << c.pid;
    EXPECT_EQ(Achievements(), before);
    EXPECT_EQ(Money(), std::vector<std::string>{"39|1000|50|0|0"});

    // A status outside 0-3 answers success and grants nothing.
    EXPECT_EQ(Claim("15"), 0);
    EXPECT_EQ(Achievements(), before);
}

TEST_F(AchieveAwardTest, TheAwardListKeepsTheSlotsWithAnItem) {
    const auto awards = service.getAwardList(5);
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(awards[1].id, 900002);
    EXPECT_EQ(awards[1].count, 5);
    EXPECT_TRUE(service.getAwardList(10).empty());
    EXPECT_TRUE(service.getAwardList(99).empty());
}

}  // namespace
