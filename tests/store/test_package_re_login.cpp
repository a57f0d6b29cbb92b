// The re-login package: past stage 100101 one offer a UTC day, pushed when the main page opens,
// taken in turn from "PushPromotion" by id and starting over after the last.
#include <gtest/gtest.h>

#include "store/OfferFixture.h"
#include "store/PackageReLogin.h"

namespace {

using offertest::OfferTest;
using Package::E_PushPlace;
using Package::PackageReLogin;

// The page name as the push event carries it, "(Clone)" suffix included.
const std::string kMain = "GameMainPage(Clone)";

// Drives the package through OnPlace, as a page opening would, and checks its answer against the
// saved row of type 1002. In that row int1 is the id last pushed and int3 the time of that push.
// Whether a push is due is settled while Start loads, so a stored row must be handed to Start and
// not written afterwards.
class ReLoginTest : public OfferTest {
protected:
    PackageReLogin* ReLogin() { return Package<PackageReLogin>(Package::E_Package::ReLogin); }
    bool Open(const std::string& page) { return ReLogin()->OnPlace(E_PushPlace::Page, Options{page}); }
    std::string Stored(int id, int pushTime) {
        return "INSERT INTO player_module_status (player_id, type, int1, int3) VALUES (39, 1002, " + std::to_string(id) +
               ", " + std::to_string(pushTime) + ");";
    }
public:
    // Public because the parameter list outside the class builds its times from it.
    static constexpr int kStart = static_cast<int>(engine::DeviceClock::kDefaultStart);  // 00:00 UTC
};

TEST_F(ReLoginTest, AFirstStartPushesTheFirstRowOnTheMainPageOnly) {
    Start({100101});  // 100102 unlocked: past the gate
    EXPECT_EQ(Record(1002), std::vector<std::string>{"39|1002|0|0|0|0|0|0"});
    EXPECT_FALSE(Open("WeaponDisplayPage(Clone)"));
    // The right page name is not enough; the place must be Page as well.
    EXPECT_FALSE(ReLogin()->OnPlace(E_PushPlace::GameWin, Options{kMain}));
    EXPECT_TRUE(Open(kMain));
    // The saved time equals the start exactly because no frame has moved the clock.
    EXPECT_EQ(Record(1002), std::vector<std::string>{"39|1002|1|0|" + std::to_string(kStart) + "|0|0|0"});
    EXPECT_FALSE(Open(kMain));  // once a run
}

struct DueCase {
    int stored, pushTime;
    bool due;
    int next;  // 0: nothing due
};

class ReLoginDueTest : public ReLoginTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(ReLoginDueTest, WhetherAPushIsDueIsDecidedAtTheStartByTheUtcDate) {
    const DueCase& c = GetParam();
    Start({100101}, Stored(c.stored, c.pushTime));
    EXPECT_EQ(ReLogin()->isPushToday, !c.due);
    EXPECT_EQ(Open(kMain), c.due);
    // Ten characters reach just past a one-digit id, as in "39|1002|2|", leaving the push time out
    // of the comparison.
    if (c.due) EXPECT_EQ(Record(1002).at(0).substr(0, 10), "39|1002|" + std::to_string(c.next) + "|");
}

// The calendar date decides, not 24 hours passed: one second before midnight is already due, while
// 86399 s after it, 23:59:59, still counts as today.
INSTANTIATE_TEST_SUITE_P(Days, ReLoginDueTest,
                         ::testing::Values(DueCase{1, ReLoginTest::kStart - 3600, true, 2},  // yesterday 23:00
                                           DueCase{3, ReLoginTest::kStart - 1, true, 1},  // the turn starts over
                                           DueCase{2, ReLoginTest::kStart, false, 0},     // today already
                                           DueCase{1, ReLoginTest::kStart + 86399, false, 0}));

TEST_F(ReLoginTest, TheGateKeepsAFirstRunQuiet) {
    Start({});
    EXPECT_FALSE(ReLogin()->IsEnable());
    EXPECT_FALSE(Open(kMain));
    // With the gate closed not even the zero row of a first start is written.
    EXPECT_TRUE(Record(1002).empty());
}

}  // namespace
