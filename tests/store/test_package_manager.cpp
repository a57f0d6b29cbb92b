// The offer packages: the four made in their order, every push place passed to each of them in
// that order, the lookups, and the countdowns on the app root.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRoot.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/Paths.h"
#include "store/PackageManager.h"
#include "store/PackageMonetaryFund.h"
#include "store/PackagePushWeapon.h"
#include "store/PackageReLogin.h"
#include "store/PackageTimeLimit.h"

namespace {

using namespace Package;

// A package that notes each place it is told, as "name place first-option".
class Recorder : public PackageBase {
public:
    // All recorders of a test write to the same vector, so it shows the order across packages and
    // not just within one. The acts flag is what OnPlace returns, which lets a test play a package
    // that acted on the place.
    Recorder(std::string name, std::vector<std::string>& log, bool acts) : name_(std::move(name)), log_(log), acts_(acts) {}
    void Init() override {}
    bool PopPackage(E_PushPlace, const MaybeOptions&) override { return false; }
    void RewardPackage() override {}
    bool OnPlace(E_PushPlace place, const MaybeOptions& options) override {
        std::string first = "-";
        // Absent and empty options both read as "-". A first option that is not a std::string
        // makes any_cast throw, so the events sent to a recorder must lead with a string or carry
        // nothing.
        if (options && !options->empty()) first = std::any_cast<std::string>((*options)[0]);
        log_.push_back(name_ + " " + std::to_string(static_cast<int>(place)) + " " + first);
        return acts_;
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
    bool acts_;
};

class PackageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the folder's real name over the X's, so this must be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/longshot_packages_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        ASSERT_TRUE(engine::Paths::SetDataFolder(folder + "/data"));
        engine::Paths::SetPackageFolder(folder + "/package");
        engine::Log::SetEcho(false);
        manager.Init();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string folder;
    // The manager is one object for the whole process, so what a test puts into it outlives the
    // fixture; SetUp calls Init before each test.
    PackageManager& manager = PackageManager::Instance();
};

TEST_F(PackageManagerTest, EveryPushPlaceReachesAllFourPackagesInOrder) {
    ASSERT_EQ(manager.mPackages.size(), 4u);
    EXPECT_NE(manager.GetPackage<PackageTimeLimit>(E_Package::TimeLimit), nullptr);
    EXPECT_NE(manager.GetPackage<PackageReLogin>(E_Package::ReLogin), nullptr);
    EXPECT_NE(manager.GetPackage<PackagePushWeapon>(E_Package::PushWeapon), nullptr);
    auto* fund = manager.GetPackage<PackageMonetaryFund>(E_Package::MonetaryFund);
    ASSERT_NE(fund, nullptr);
    EXPECT_EQ(fund->GoldPromotionId, 21);
    EXPECT_EQ(fund->DiamondPromotionId, 22);
    EXPECT_EQ(fund->StageIdPop, 100112);

    std::vector<std::string> log;
    // The real packages are swapped out after Init, so the log fills only if events go to the
    // packages the map holds now.
    manager.mPackages[E_Package::TimeLimit] = std::make_unique<Recorder>("time", log, false);
    manager.mPackages[E_Package::ReLogin] = std::make_unique<Recorder>("relogin", log, true);  // acting stops nobody
    manager.mPackages[E_Package::PushWeapon] = std::make_unique<Recorder>("weapon", log, false);
    manager.mPackages[E_Package::MonetaryFund] = std::make_unique<Recorder>("fund", log, false);
    manager.RegisterEvent();  // a second registration must not tell the packages twice

    // The sender gets no answer, even though one recorder returns true. Three events to four
    // packages make the twelve lines below; a double registration would make twenty-four.
    EXPECT_EQ(EventDispatcher::SendEvent("UI_Page_Open", Options{std::string("GameMainPage(Clone)")}), std::nullopt);
    EXPECT_EQ(EventDispatcher::SendEvent("Data_Game_Success", Options{}), std::nullopt);
    EXPECT_EQ(EventDispatcher::SendEvent("Data_Game_Fail", Options{}), std::nullopt);
    const std::vector<std::string> expected = {
        "time 1 GameMainPage(Clone)", "relogin 1 GameMainPage(Clone)", "weapon 1 GameMainPage(Clone)",
        "fund 1 GameMainPage(Clone)", "time 4 -", "relogin 4 -", "weapon 4 -", "fund 4 -",
        "time 5 -", "relogin 5 -", "weapon 5 -", "fund 5 -",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(PackageManagerTest, LookupsFindTheFirstMatchOrNone) {
    Wexlo::promotion timeLimited, fundRow;
    timeLimited.id = 2;
    fundRow.id = 2;  // the same id later in the order loses
    manager.GetPackage(E_Package::TimeLimit)->Config_Promotion = &timeLimited;
    manager.GetPackage(E_Package::MonetaryFund)->Config_Promotion = &fundRow;

    // A plain number is matched against the id of each package's Config_Promotion, while an
    // E_Package value picks the package by its kind.
    EXPECT_EQ(manager.GetPackage(2), manager.GetPackage(E_Package::TimeLimit));
    // 21 is also the fund's GoldPromotionId, but its Config_Promotion has id 2 here, so the fund
    // is not found by it.
    EXPECT_EQ(manager.GetPackage(21), nullptr);  // not the first package
    EXPECT_EQ(manager.GetPackage(E_Package::None), nullptr);
    // Asking for a kind under the wrong class gives null instead of a wrongly cast package.
    EXPECT_EQ(manager.GetPackage<PackageTimeLimit>(E_Package::MonetaryFund), nullptr);
}

TEST_F(PackageManagerTest, CountdownsTickOnTheRootUntilTheirEnd) {
    ASSERT_NE(GameRoot::Instance(), nullptr);
    const int now = static_cast<int>(engine::DeviceClock::UtcNowSeconds());
    // The callbacks hold references to these, so they must outlive the countdowns that run in this
    // test.
    struct Heard {
        std::vector<int> left;
        int ended = 0;
    } soon, past, stopped;
    // The interval of 5 seconds is longer than the whole run, so a countdown that obeyed it could
    // not reach the nine ticks expected below.
    auto start = [&](int end, Heard& heard) {
        return manager.CountDown(
            end, 5.0f, [&heard](int left) { heard.left.push_back(left); }, [&heard] { ++heard.ended; });
    };
    start(now + 1, soon);
    start(now - 5, past);
    // Stopped before a single frame has run, so neither of its callbacks may ever be called.
    manager.StopCountDown(start(now + 1, stopped));
    manager.StopCountDown({});  // none does nothing

    EXPECT_TRUE(soon.left.empty());  // the first step only waits a frame
    engine::Engine::Frame();
    EXPECT_EQ(soon.left, std::vector<int>{1});
    // Runs half a second past the end of soon, which also shows that a finished countdown stops
    // ticking and reports its end just once.
    engine::Engine::RunSeconds(1.5);

    // One second at 0.1 s a tick is about ten calls; the range of 9 to 12 leaves room for how the
    // ticks fall on frames.
    ASSERT_GE(soon.left.size(), 9u);  // every 0.1 s, whatever the interval asked
    EXPECT_LE(soon.left.size(), 12u);
    EXPECT_EQ(soon.left.front(), 1);
    EXPECT_EQ(soon.left.back(), 0);
    EXPECT_EQ(soon.ended, 1);
    EXPECT_EQ(past.left, std::vector<int>{0});  // already over: 0 at the first tick, then the end
    EXPECT_EQ(past.ended, 1);
    EXPECT_TRUE(stopped.left.empty());
    EXPECT_EQ(stopped.ended, 0);
}

}  // namespace
