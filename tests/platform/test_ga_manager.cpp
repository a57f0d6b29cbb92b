// The analytics front: the design-event names its entries send, the tutorial and video events,
// and the device-remembered ways of sending.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/Settings.h"
#include "platform/DataFolderTest.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/GAEventKey.h"
#include "platform/GAManager.h"
#include "platform/GASDK.h"

namespace {

using Sent_GaManager = std::vector<std::pair<std::string, float>>;

// Notes name and value of each design event in the order sent. The list belongs to the fixture and
// is held by reference, so it has to outlive this object.
class RecordingGASDK : public SDK::GASDK {
public:
    explicit RecordingGASDK(Sent_GaManager& sent) : sent_(sent) {}
    void AddDesignEvents(const std::string& eventName, float eventValue) override {
        sent_.emplace_back(eventName, eventValue);
    }

private:
    Sent_GaManager& sent_;
};

// Runs the shared analytics front against a recorder, on the data folder that the base fixture
// prepares.
class GAManagerTest : public platformtest::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // Cleared so that the log checks see lines of this test alone.
        engine::Log::ClearLines();
        SDK::FalcrestSDKMgr::GetInstance().MyGASDK = std::make_unique<RecordingGASDK>(sent);
    }
    void TearDown() override {
        // Goes first because the recorder refers to sent, a member of this fixture, while the
        // manager holding it lives on after the test.
        SDK::FalcrestSDKMgr::GetInstance().MyGASDK.reset();
        DataFolderTest::TearDown();
    }
    // The names sent by `action`, each checked to carry the value 1.
    std::vector<std::string> Names(const std::function<void()>& action) {
        // Each call starts from an empty list, so a case sees its own events and not those of the
        // case before.
        sent.clear();
        action();
        std::vector<std::string> names;
        for (const auto& [name, value] : sent) {
            EXPECT_EQ(value, 1.0f) << name;
            names.push_back(name);
        }
        return names;
    }

    GAManager& ga = SDK::FalcrestSDKMgr::GetInstance().gaManager;
    Sent_GaManager sent;
};

// Runs a table of entries against the names they send. Apart from the names, it checks which
// entries also write a log line.
TEST_F(GAManagerTest, EntriesSendTheirCatalogueNamesOnAFreshDevice) {
    using A = AdvertisementType;
    // An empty name list means that nothing may be sent. Double reward inside the all-double offer
    // expects one event whose name is both names joined, RewardVideo5FinishRewardVideo10Finish,
    // and not two events.
    struct Case {
        const char* what;
        std::function<void(GAManager&)> action;
        std::vector<std::string> names;
    } cases[] = {
        {"chapter", [](GAManager& g) { g.EnterNewChapter(3); }, {"EnterNewChapter:3"}},
        {"level", [](GAManager& g) { g.RoleLv(12); }, {"RoleLv12"}},
        {"win", [](GAManager& g) { g.StageWinDay(100104); }, {"WinCout100104"}},
        {"negative", [](GAManager& g) { g.GunUp(-7); }, {"GunUp-7"}},
        {"vip", [](GAManager& g) { g.VipGiftClick(); }, {"VIPGiftClick"}},
        {"jisu", [](GAManager& g) { g.NewbieJisu(); }, {"NewbieTipsJisu"}},
        // The step is reported once per device; its newcomer event every time.
        {"shoot first",
         [](GAManager& g) { g.TutorialCheck("TutorialShoot-1"); },
         {"TutorialShoot-1", "NewbieTip2"}},
        {"shoot again", [](GAManager& g) { g.TutorialCheck("TutorialShoot-1"); }, {"NewbieTip2"}},
        {"plain step", [](GAManager& g) { g.TutorialCheck("TutorialBattle-2"); }, {"TutorialBattle-2"}},
        {"no video", [](GAManager& g) { g.AdvertismentComplete(A::Sign7Login, A::None); }, {}},
        {"double",
         [](GAManager& g) { g.AdvertismentComplete(A::DoubleReward, A::None); },
         {"RewardVideo5Finish"}},
        {"double in offer",
         [](GAManager& g) { g.AdvertismentComplete(A::DoubleReward, A::AllDoubleReward); },
         {"RewardVideo5FinishRewardVideo10Finish"}},
        {"all double",
         [](GAManager& g) { g.AdvertismentComplete(A::AllDoubleReward, A::None); },
         {"RewardVideo10Finish"}},
        {"all double in offer",
         [](GAManager& g) { g.AdvertismentComplete(A::AllDoubleReward, A::AllDoubleReward); },
         {"RewardVideo10Finish"}},
    };
    // The cases share one device and depend on their order: "shoot first" uses up the once-only
    // step, so "shoot again" sends just NewbieTip2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names([&] { c.action(ga); }), c.names);
    }
    // Both entries sent their event, but the VIP click also leaves a log line and the level report
    // does not.
    EXPECT_TRUE(engine::Log::Contains("SDK: VIPGiftClick"));
    EXPECT_FALSE(engine::Log::Contains("SDK: RoleLv"));
}

// Covers three ways of sending: a running total, a first value that is sent until it is
// remembered, and a single event.
TEST_F(GAManagerTest, RememberedModesKeepTheirMemoryInDeviceKeysAcrossARestart) {
    using Key = SDK::GAEventKey;
    Key::CalculateSendEvent("Total", 2);
    // The running total is sent, not the amount added: 0 + 2 gives 2, then 2 + 2 gives 4.
    Key::CalculateSendEvent("Total", 2);
    Key::RecordSendEvent("First", 0);  // a first value of 0 is not remembered
    Key::RecordSendEvent("First", 5);
    Key::SingleSendEvent("Once");
    // Settings are read again from storage, so what follows works from what was really written
    // there.
    engine::Settings::Reload();
    // Continues from the stored 4 and sends 6. Without the stored total it would send 2.
    Key::CalculateSendEvent("Total", 2);
    // The 5 sent earlier is remembered, so the 7 is not sent; the same holds for the second "Once"
    // below.
    Key::RecordSendEvent("First", 7);
    Key::SingleSendEvent("Once");
    // Nine calls leave six events, listed in the order sent; the value 1 of "Once" is supplied by
    // the call itself.
    EXPECT_EQ(sent, (Sent_GaManager{
                        {"Total", 2}, {"Total", 4}, {"First", 0}, {"First", 5}, {"Once", 1}, {"Total", 6}}));
}

}  // namespace
