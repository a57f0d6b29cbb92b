// Timed part upgrades on the booted sample game: the record that carries a timer over a restart,
// a clock set back, the finish-now prices and the per-frame tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "armory/WeaponPartUpgradeManager.h"
#include "common/TimeManager.h"
#include "data/DataStore.h"
#include "data/Localization.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Host.h"
#include "ui/navigation/NavigationFixture.h"

namespace {

using navtest::NavigationTest;

// Every time in these tests is an offset from this moment, so the results do not depend on the
// real clock.
constexpr int64_t kT0_PartUpgrades = 1777636800;  // 2026-05-01 12:00:00 UTC
constexpr int kWeapon_PartUpgrades = 1001;
// The row id is the part key with the level appended. Weapon 1001 and part 0 give the key 10010,
// and level 4 then makes 100104. GetInfo takes the key, while the time record and
// SetCompleteUpgrade take the row id.
constexpr int kRow = 100104;  // weapon 1001, part 0 (crit), level 4: 600 s in the sample

// The delays of the host's part-upgrade reminders ("push006" titles), in posting order.
std::vector<std::string> UpgradeReminders() {
    // The host logs every call made to it, so the method, the argument count and the title
    // together pick out these reminders. The count is checked first because the title is read by
    // index.
    std::vector<std::string> delays;
    for (const auto& call : engine::Host::Calls())
        if (call.method == "Post" && call.arguments.size() == 4 &&
            call.arguments[2] == Wexlo::Localization::GetText("push006"))
            delays.push_back(call.arguments[3]);
    return delays;
}

class PartUpgradeTest : public NavigationTest {
protected:
    // Skipping leaves SetUp at once and the test body does not run. The update needs the booted
    // game's open database, and level 3 makes 4 the next one, which is the level kRow names.
    void SetUp() override {
        NavigationTest::SetUp();
        if (!HaveSampleDatabases()) GTEST_SKIP() << "the sample databases are not built";
        BootToMainPage();
        ASSERT_TRUE(DataStoreSinge::DataStore_Instance().excuteSql("UPDATE player_weapon SET lv_crit = 3 WHERE id = 1001"));
        engine::DeviceClock::Set(kT0_PartUpgrades);
    }
    static WeaponPartUpgradeManager& Parts() { return WeaponPartUpgradeManager::Instance(); }
    // Moving the clock alone is not enough: ResetTime makes the manager take up the new time
    // before prices and states are read.
    static void At(int64_t t) {
        engine::DeviceClock::Set(t);
        Parts().ResetTime();
    }
};

TEST_F(PartUpgradeTest, FinishNowPricesFallWithTheElapsedTimeToOne) {
    bool collected = false;
    Parts().Upgrade(kWeapon_PartUpgrades, 0, 1, [&] { collected = true; });
    ASSERT_EQ(Parts().PartUpgradeItemList.size(), 1u);
    PartUpgradeItem* item = Parts().GetInfo(kWeapon_PartUpgrades * 10);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->CompleteTime, kT0_PartUpgrades + 600);
    EXPECT_EQ(TimeManager::Instance().GetTime(kRow), kT0_PartUpgrades + 600);
    EXPECT_EQ(UpgradeReminders(), std::vector<std::string>{"600"});
    // The price follows the seconds left: 600 cost 13, 500 cost 11 and 60 cost 1. At 100 s past
    // the end it is still 1, so it never reaches zero or goes negative.
    EXPECT_EQ(item->CureentConsumGem(), 13);
    At(kT0_PartUpgrades + 100);
    EXPECT_EQ(item->CureentConsumGem(), 11);
    At(kT0_PartUpgrades + 540);
    EXPECT_EQ(item->CureentConsumGem(), 1);
    At(kT0_PartUpgrades + 700);
    EXPECT_EQ(item->CureentConsumGem(), 1);
    // A finished timer that is not yet collected still counts as an upgrade under way, for the
    // whole list and for its weapon.
    EXPECT_EQ(Parts().IsHaveLevelUp(), 1);
    EXPECT_EQ(Parts().IsHaveLevelUpForOneWeapon(kWeapon_PartUpgrades), 1);
    EXPECT_EQ(Parts().GetLeveupWeaponId(), kWeapon_PartUpgrades);

    // The tick turns it ready; collecting clears the record, and the next tick drops it.
    engine::Engine::RunFrames(2);
    EXPECT_EQ(item->CureentState(), UpgradeState::TimeEnd);
    // The callback given to Upgrade runs inside this call, not on a later tick.
    Parts().SetCompleteUpgrade(kRow);
    EXPECT_TRUE(collected);
    EXPECT_EQ(TimeManager::Instance().GetTime(kRow), 0);
    // The entry leaves the list in this frame, so the raw item pointer must not be used from here
    // on.
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(Parts().PartUpgradeItemList.empty());
}

struct RestartCase {
    const char* name;
    int64_t restartAt;
    int32_t completion;  // after the restore
};

class PartRestart : public PartUpgradeTest, public ::testing::WithParamInterface<RestartCase> {};

// The completion time survives in the record alone. Restoring must rebuild the list entry from it
// without posting the reminder again, hence the count taken before the restart.
TEST_P(PartRestart, TheRecordCarriesTheTimerNeverLongerThanOneDuration) {
    const RestartCase& c = GetParam();
    Parts().Upgrade(kWeapon_PartUpgrades, 0, 0, nullptr);
    const size_t posts = UpgradeReminders().size();
    Parts().PartUpgradeItemList.clear();  // the run ends; the record stays

    engine::DeviceClock::Set(c.restartAt);
    Parts().InitUpgradeTime();
    ASSERT_EQ(Parts().PartUpgradeItemList.size(), 1u);
    const auto& item = Parts().PartUpgradeItemList.front();
    // Restarting 200 s later keeps the finish at +600. With the clock at -1000 that finish would
    // be 1600 s away, more than the 600 s the upgrade takes, so it becomes -1000 + 600 = -400. The
    // record must be rewritten to match.
    EXPECT_EQ(item->CompleteTime, c.completion);
    EXPECT_EQ(TimeManager::Instance().GetTime(kRow), c.completion);
    EXPECT_EQ(item->CureentState(), UpgradeState::Processing);
    EXPECT_EQ(UpgradeReminders().size(), posts);  // no second reminder
}

INSTANTIATE_TEST_SUITE_P(Parts, PartRestart,
                         ::testing::Values(RestartCase{"Later", kT0_PartUpgrades + 200,
                                                       static_cast<int32_t>(kT0_PartUpgrades + 600)},
                                           RestartCase{"ClockSetBack", kT0_PartUpgrades - 1000,
                                                       static_cast<int32_t>(kT0_PartUpgrades - 400)}),
                         [](const ::testing::TestParamInfo<RestartCase>& info) {
                             // The name becomes the end of the test's name, so it must be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST_F(PartUpgradeTest, NoNextLevelRowStartsNothingAndClearsTheRecord) {
    Parts().Upgrade(kWeapon_PartUpgrades, 6, 0, nullptr);  // no such part type
    Parts().Upgrade(9999, 0, 0, nullptr);     // no such weapon
    EXPECT_TRUE(Parts().PartUpgradeItemList.empty());
    // The lookup returns an entry even when nothing is running, and its state None says so.
    // Callers can read the state without a null check for this weapon.
    EXPECT_EQ(Parts().GetPartUpgradeItem(kWeapon_PartUpgrades * 10)->CureentState(), UpgradeState::None);
}

}  // namespace
