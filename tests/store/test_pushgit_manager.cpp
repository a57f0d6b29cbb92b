// The promotion trigger: the infinite-energy period carried over a restart by records 100 and 302,
// its end, and the push cool-downs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRoot.h"
#include "common/GlobalMiscData.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Settings.h"
#include "services/ServiceFixture.h"
#include "store/PushgitManager.h"

namespace {

using servicetest::ServiceTest;

// 1: a battle pack with a 60 s cool-down; 2: a prop pack; 3: the login pack; 8: an hour of
// infinite energy.
const char* kConfig_PushgitManager = R"(
CREATE TABLE promotion (id INTEGER, istrigger REAL, inlevel TEXT, prop INTEGER, login INTEGER, triggercd INTEGER,
  level INTEGER);
INSERT INTO promotion VALUES (1, 1, '0,10', 0, 0, 60, 0), (2, 1, '0', 1, 0, 0, 0), (3, 0, '0', 0, 1, 30, 0),
  (8, 0, '0', 0, 0, 3600, 0);
)";

class PushgitTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices(kConfig_PushgitManager);
        UserRoleManager::Instance().InitPlayerModuleStatus();
        GlobalMiscData::TutorialPhase(9);
        engine::Time::setFrameStep(1.0f / 60);
        engine::Trace::Capture(true);
    }
    void TearDown() override {
        engine::Trace::Capture(false);
        ServiceTest::TearDown();
    }
    static const PlayerModuleStatus* Record(int type) {
        return UserRoleManager::Instance().GetPlayerModuleStatus(type);
    }
    // A run that buys the infinite energy as the offer's pop-up does, with `used` seconds counted.
    static void BuyInfiniteEnergy(PushgitManager& run, float used) {
        run.IsMaxEp(true);
        run.cdtimer = used;
        run.Write(1, run.cdtimer);
        engine::Settings::SetInt("IsMaxEpShow", 1);
        run.cdtimer = 0;
    }
    static std::map<int, const Wexlo::promotion*> Promotions() {
        std::map<int, const Wexlo::promotion*> rows;
        const auto all = Wexlo::DAO<Wexlo::promotion>::GetAllInfos("promotion");
        for (const Wexlo::promotion* row : all.value_or(std::vector<const Wexlo::promotion*>{})) rows[row->id] = row;
        return rows;
    }
    // One frame of the app root's tick.
    static void Tick() { GameRoot::Instance()->onUpdate.Raise(); }
    static std::vector<std::string> Pushed() {
        std::vector<std::string> pushed;
        for (const std::string& line : engine::Trace::Captured())
            if (line.find("promotion ") != std::string::npos) pushed.push_back(line.substr(line.find("promotion ")));
        return pushed;
    }
};

TEST_F(PushgitTest, ABoughtInfiniteEnergyPeriodIsRestoredAfterARestart) {
    struct Case {
        float usedAtPurchase;
        int secondsAway;
        bool restored;
        float used;
    } cases[] = {
        {0, 600, true, 600},  // bought at once: int6 0, still carried by int5
        {30, 600, true, 630},
        {0, 3600, false, 0},  // used up while away
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usedAtPurchase + c.secondsAway);
        PushgitManager first;
        first._Prmotion = Promotions();
        first.Refash();  // the login before the purchase makes records 100 and 302
        ASSERT_NE(Record(302), nullptr);
        BuyInfiniteEnergy(first, c.usedAtPurchase);
        const int stamp = static_cast<int>(engine::DeviceClock::LocalNow());
        ASSERT_NE(Record(100), nullptr);
        EXPECT_EQ(Record(100)->int5, 1);
        EXPECT_EQ(Record(100)->int6, static_cast<int>(c.usedAtPurchase));
        EXPECT_EQ(Record(302)->int6, stamp);  // the device's local wall clock

        engine::DeviceClock::Jump(c.secondsAway);
        PushgitManager restarted;
        restarted._Prmotion = Promotions();
        restarted.Refash();
        EXPECT_EQ(restarted.IsMaxEp(), c.restored);
        EXPECT_EQ(restarted.CanPush, !c.restored);
        EXPECT_EQ(restarted.type, c.restored ? PushgitManager::CDType::Ep : PushgitManager::CDType::Non);
        if (c.restored) {
            EXPECT_FLOAT_EQ(restarted.cdtimer, c.used);
            EXPECT_FLOAT_EQ(restarted.Giftcd, 3600);
        }
    }
}

TEST_F(PushgitTest, TheInfiniteEnergyEndsOnceItsSecondsAreUsed) {
    auto& pusher = PushgitManager::Instance();
    pusher.Init();
    std::vector<bool> told;
    pusher.EpInfinite = [&told](bool on) { told.push_back(on); };
    pusher.Refash();
    BuyInfiniteEnergy(pusher, 0);  // int6 0: the period is still counted from record 302's stamp
    Tick();
    EXPECT_TRUE(pusher.IsMaxEp());
    EXPECT_FALSE(pusher.CanPush);
    EXPECT_FLOAT_EQ(pusher.Giftcd, 3600);

    engine::DeviceClock::Jump(3599);
    Tick();
    EXPECT_TRUE(pusher.IsMaxEp());
    EXPECT_FLOAT_EQ(pusher.cdtimer, 3599);
    EXPECT_TRUE(told.empty());

    engine::DeviceClock::Jump(1);
    Tick();
    EXPECT_FALSE(pusher.IsMaxEp());
    EXPECT_EQ(engine::Settings::GetInt("IsMaxEpShow", -1), 0);
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_TRUE(pusher.CanPush);
    EXPECT_EQ(pusher.type, PushgitManager::CDType::Non);
}

TEST_F(PushgitTest, AFiredPromotionHoldsBackPushesForItsCoolDown) {
    auto& pusher = PushgitManager::Instance();
    pusher.Init();
    EXPECT_TRUE(pusher.EnterBattle(5));
    EXPECT_EQ(Pushed(), std::vector<std::string>{"promotion 1 pushed"});
    EXPECT_FALSE(pusher.CanPush);
    EXPECT_FLOAT_EQ(pusher.Giftcd, 60);

    // Nothing fires while it counts, and a paused game does not count.
    EXPECT_FALSE(pusher.EnterBattle(5));
    pusher.EnterPropPage();
    engine::Time::setTimeScale(0);
    for (int i = 0; i < 600; ++i) Tick();
    EXPECT_FLOAT_EQ(pusher.cdtimer, 0);
    engine::Time::setTimeScale(1);
    int frames = 0;
    while (!pusher.CanPush && frames < 5000) Tick(), ++frames;
    EXPECT_NEAR(frames, 3600, 1);
    EXPECT_FALSE(pusher.isinCD);
    EXPECT_EQ(Pushed().size(), 1u);

    // The prop page tries ids 1 to N - 1; promotion 2 has no cool-down, so it leaves pushes open.
    pusher.EnterPropPage();
    EXPECT_EQ(Pushed().back(), "promotion 2 pushed");
    EXPECT_TRUE(pusher.CanPush);

    // The first login counts the login pack's cool-down without holding pushes back, once a run.
    pusher.FirstLogin();
    EXPECT_EQ(Pushed().back(), "promotion 3 pushed");
    EXPECT_TRUE(pusher.isinCD);
    EXPECT_TRUE(pusher.CanPush);
    EXPECT_FLOAT_EQ(pusher.Giftcd, 30);
    EXPECT_FALSE(pusher.firstlogin);
    pusher.CleverCD();
    pusher.FirstLogin();
    EXPECT_EQ(Pushed().size(), 3u);
    EXPECT_FALSE(pusher.isinCD);
}

TEST(PushgitRangeTest, APowerRangeIsLowCommaHigh) {
    struct Case {
        const char* range;
        float a;
        bool in;
    } cases[] = {{"0", 0, false},    {"2,5", 2, true},  {"2,5", 3.5f, true}, {"2,5", 5, true},
                 {"2,5", 5.01f, false}, {"3", 3, false}, {"x,5", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.range) + " " + std::to_string(c.a));
        EXPECT_EQ(PushgitManager::RangJungle(c.a, c.range), c.in);
    }
}

}  // namespace
