// The tutorial step record: one row of "player_Tutorial" takes the phase, and nothing is written
// for a request it cannot apply.
#include <gtest/gtest.h>

#include "data/rows/ProgressRows.h"
#include "services/ServiceFixture.h"
#include "services/TutorialService.h"

namespace {

using servicetest::Answer;
using servicetest::TracedServiceTest;

// Sends RecordTutorial requests to a service started over two stored rows and judges them by the
// reply code, the table and the captured row events. Stored and Code read the state back, so a
// test takes a snapshot before the call and compares it afterwards. The refusal cases run through
// the same fixture as parameters, so each starts from freshly set up rows.
class TutorialServiceTest : public TracedServiceTest {
protected:
    void SetUp() override {
        TracedServiceTest::SetUp();
        StartTraced("CREATE TABLE conf (id INTEGER);",
                    "INSERT INTO player_Tutorial VALUES (1, 9), (2, 3);");
        // Drops whatever start-up recorded, so the later event counts cover the request alone.
        events_.clear();
    }
    std::vector<std::string> Stored() { return Rows<T_PlayerTutorial>("player_Tutorial"); }
    static int Code() { return LastCode("TutorialService.RecordTutorial"); }
};

TEST_F(TutorialServiceTest, TheTutorialsRowTakesThePhaseAndIsTheOnlySyncItem) {
    const auto before = Stored();
    Answer answer;
    TutorialService::Instance().RecordTutorial({{"pid", "39"}, {"tutorial_id", "2"}, {"tutorialphase_id", "5"}},
                                               answer.Callback());
    EXPECT_EQ(Code(), 0);
    EXPECT_TRUE(answer.called);
    const auto after = Stored();
    // Stops the test here if a row is missing, because the next lines index both.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0], before[0]);  // tutorial 1 untouched
    EXPECT_NE(after[1], before[1]);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_[0].table, "player_Tutorial");
    EXPECT_EQ(Wexlo::Cell::ToText(events_[0].row.at("tutorial_id")), "2");
    EXPECT_EQ(Wexlo::Cell::ToText(events_[0].row.at("tutorialphase_id")), "5");
}

struct Refused {
    const char* name;
    ServiceRequest request;
    // 10000 answers a missing, empty or non-numeric field; 2 answers a well-formed request for
    // tutorial 7, which has no stored row.
    int code;
};

class TutorialServiceRefusalTest : public TutorialServiceTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(TutorialServiceRefusalTest, NothingIsWritten) {
    const auto before = Stored();
    TutorialService::Instance().RecordTutorial(GetParam().request, [](const nlohmann::json&) {});
    EXPECT_EQ(Code(), GetParam().code);
    EXPECT_EQ(Stored(), before);
    EXPECT_TRUE(events_.empty());
}

// The last argument turns the name field into the test's suffix, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialServiceRefusalTest,
    ::testing::Values(Refused{"NoPid", {{"tutorial_id", "2"}, {"tutorialphase_id", "5"}}, 10000},
                      Refused{"EmptyPhase", {{"pid", "39"}, {"tutorial_id", "2"}, {"tutorialphase_id", ""}}, 10000},
                      Refused{"TextTutorial", {{"pid", "39"}, {"tutorial_id", "two"}, {"tutorialphase_id", "5"}}, 10000},
                      Refused{"NoRowOfTheTutorial", {{"pid", "39"}, {"tutorial_id", "7"}, {"tutorialphase_id", "5"}}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
