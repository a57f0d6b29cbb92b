// The energy clock on server time, with the time endpoint served on the loopback address.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/GameRoot.h"
#include "core/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/device/ProgramSettings.h"
#include "engine/core/Log.h"
#include "platform/NetTimeService.h"
#include "progression/UserRoleManager.h"
#include "services/ServiceFixture.h"
#include "support/TestHttpServer.h"
#include "ui/popups/HudManager.h"

namespace {

using servicetest::ServiceTest;
using test_support::TestHttpServer;

// P = 300 x (1 - 0) x 0.8 = 240 s; the cap is 10.
const char* kConfig_EnergyClock = R"(
CREATE TABLE StaticValue (id INTEGER PRIMARY KEY, value REAL);
INSERT INTO StaticValue VALUES (3, 300), (26, 0), (27, 10);
CREATE TABLE ActorLevel (id INTEGER, lv INTEGER, ep INTEGER, atk INTEGER, hp INTEGER, def INTEGER);
INSERT INTO ActorLevel VALUES (1, 1, 0, 100, 500, 10);
)";
// Energy starts at 3. Record 301 holds the time up to which energy is settled in int1, 500 seconds
// before the served time, and a 7 in int6 that a settlement has to leave alone.
const char* kPlayer_EnergyClock = R"(
UPDATE player SET ep = 3, ep_update = 10;
INSERT INTO player_module_status VALUES (39, 301, 1000000000, 0, 0, 0, 0, 7);
)";
// Unix second 1,000,000,500 (a server time before 2000 is refused).
const char* kServerTime = R"({"data": {"currentTime": "2001-09-09 01:55:00"}})";

// Runs the energy clock and the time service together against a local server. The roles side is
// prepared in SetUp, but no fetch is started there, so a test can first choose what the server
// answers and who waits for it.
class EnergyClockTest : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        StartServices(kConfig_EnergyClock, kPlayer_EnergyClock);
        // The server is a member and so already exists when SetUp runs, which is why its port can
        // be read here. The address must be set before a test calls net.Init.
        engine::ProgramSettings::Set("server_time_url", "http://127.0.0.1:" + std::to_string(server.Port()));
        auto& roles = UserRoleManager::Instance();
        // The role record and the module-status cache are filled from the player's tables before
        // Init, so that the clock finds the stored energy and record 301.
        roles.userRoleInfo->Init(*UserRoleSrvData::CreateWithPlayerDB());
        roles.InitPlayerModuleStatus();
        roles.Init();
    }
    // Frames until `done`, waiting a little real time for the web worker; bounded.
    template <class Done>
    static bool RunUntil(Done done, int frames = 900) {
        // With 900 frames and 2 ms of sleep in each, the wait lasts at least 1.8 seconds before it
        // gives up.
        for (int i = 0; i < frames && !done(); ++i) {
            engine::Engine::Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more after the loop, so an answer that arrives in the very last frame still
        // counts.
        return done();
    }
    // Reads the record in memory, not the player table.
    static int Energy() { return UserRoleManager::Instance().userRoleInfo->srvData.ep; }
    static const PlayerModuleStatus* Base() { return UserRoleManager::Instance().GetPlayerModuleStatus(301); }

    TestHttpServer server;
    NetTimeService& net = NetTimeService::Instance();
    UserRoleManager& roles = UserRoleManager::Instance();
};

TEST_F(EnergyClockTest, TheSettlementGrantsTheWholePeriodsAndCountsDownToTheNextUnit) {
    server.Serve("ServerTime/", kServerTime);
    // The clock is set up first and the fetch started second, so the settlement is waiting when
    // the time arrives.
    roles.InitEp();
    net.Init();
    ASSERT_TRUE(RunUntil([&] { return roles.GetNetTime; }));
    EXPECT_EQ(roles.duringtime, 240);
    // The 500 seconds hold two whole periods of 240, so energy goes from 3 to 5. The settled time
    // moves on by 480 and not by 500: the 20 seconds left over count towards the next unit, due at
    // 1000000480 + 240 = 1000000720.
    EXPECT_EQ(Energy(), 5);  // e = 500 / 240 = 2
    ASSERT_TRUE(Base());
    EXPECT_EQ(Base()->int1, 1000000480);
    EXPECT_EQ(Base()->int6, 7);  // carried over
    EXPECT_DOUBLE_EQ(roles.willtime, 1000000720);
    EXPECT_TRUE(roles.IsStartEpTime);

    int shown = 0;
    EventDispatcher::OnEvent count([&](bool, const MaybeOptions&) {
        ++shown;
        return MaybeOptions();
    });
    EventDispatcher::RegEvent("UI_EP_ChangeTime", count);
    // Starting the accumulated time from zero makes the count below independent of the frames
    // already run.
    roles.delatime = 0;
    // These 190 frames are three seconds at 60 frames a second plus ten spare ones, enough to pass
    // the third tick and too few for a fourth.
    engine::Engine::RunFrames(3 * 60 + 10);
    // The handler writes to a local by reference, so it has to be unregistered before the test
    // ends.
    EventDispatcher::UnRegEvent("UI_EP_ChangeTime", count);
    EXPECT_EQ(shown, 3);  // once per real second

    // 1020 s past the due time: 1 + 1020 / 240 = 5 units in one request.
    const double due = roles.willtime;
    // The server clock is moved by hand. One unit is due at the due time itself and four more fit
    // into the 1020 seconds, which takes energy from 5 to the cap of 10 and both times forward by
    // 5 x 240 = 1200.
    roles.currnettime = due + 1020;
    engine::Engine::Frame();
    EXPECT_EQ(Energy(), 10);
    EXPECT_DOUBLE_EQ(roles.willtime, due + 1200);
    EXPECT_EQ(Base()->int1, 1000000480 + 1200);
    // One more frame lets the countdown see the full energy and switch itself off.
    engine::Engine::Frame();
    EXPECT_FALSE(roles.IsStartEpTime);  // at the cap the countdown stops
}

// GetNetTimeReal judges only the transfer: an error status or an oversized body is refused, while
// a body without a usable time is still handed on. Reading the time comes later, in the fetch that
// repeats its attempts.
TEST_F(EnergyClockTest, AnErrorStatusOrABodyWithoutTheTimeIsAFailedAttempt) {
    struct Case {
        TestHttpServer::Mode mode;
        std::string body;
        std::string refusal;  // empty: the body is handed on
    };
    const std::string limit = "the answer passed the limit of 4096 bytes";
    for (const Case& c : {Case{TestHttpServer::Mode::Fail, kServerTime, "HTTP 500"},
                          Case{TestHttpServer::Mode::Normal, "{}", ""},
                          Case{TestHttpServer::Mode::Normal, R"({"data": {"currentTime": 1000000500}})", ""},
                          // A time reply is small: a huge or endless one is cut off at its limit.
                          Case{TestHttpServer::Mode::Normal, std::string(1'000'000, ' ') + kServerTime, limit},
                          Case{TestHttpServer::Mode::Endless, "", limit}}) {
        // Cut to 40 characters to keep the million-space body out of the failure messages.
        SCOPED_TRACE(c.body.substr(0, 40));
        server.Serve("ServerTime/", c.body);
        server.SetMode("ServerTime/", c.mode, 500);
        bool answered = false;
        std::string refusal;
        // An empty reason is turned into "?", so that it still ends the wait below and then fails
        // the comparison.
        net.GetNetTimeReal([&](const std::string& body) { answered = !body.empty(); },
                           [&](const std::string& why) { refusal = why.empty() ? "?" : why; });
        ASSERT_TRUE(RunUntil([&] { return answered || !refusal.empty(); }));
        EXPECT_EQ(refusal, c.refusal);  // an error page is no answer
    }
    // Without a usable answer the fetch gives up after five attempts, and the clock stays unsettled.
    server.Serve("ServerTime/", "{}");
    // The last case left the endpoint in Endless mode, so Normal has to be put back for the small
    // body to arrive.
    server.SetMode("ServerTime/", TestHttpServer::Mode::Normal);
    std::string failed = "none";
    net.GetNetTime(nullptr, [&](const std::string& why) { failed = why; });
    roles.InitEp();
    net.Init();
    // Despite its name, _isGetting is true here when the attempts are over; _isSuc tells whether
    // they succeeded.
    ASSERT_TRUE(RunUntil([&] { return net._isGetting; }));
    EXPECT_FALSE(net._isSuc);
    EXPECT_EQ(net._repeatTime, 0);
    EXPECT_NE(failed, "none");
    EXPECT_FALSE(roles.GetNetTime);
    EXPECT_EQ(Energy(), 3);
}

// The first request is held while the next five fail: the fetch gives up, then the held one answers.
TEST_F(EnergyClockTest, ALateSuccessAnswersTheWaitersAndListenersThenQueued) {
    server.Serve("ServerTime/", kServerTime);
    // Only the first request is held. Requests that come after it are answered in whatever mode is
    // set by then.
    server.SetMode("ServerTime/", TestHttpServer::Mode::Hold, 0, 1);
    std::string told = "none", failed = "none";
    // This waiter passes no failure callback and the next one passes both. The second's success
    // callback overwrites the recorded reason, so being told twice would be visible.
    net.GetNetTime([&](const std::string& time) { told = time; }, nullptr);
    net.GetNetTime([&](const std::string&) { failed = "told of success"; },
                   [&](const std::string& why) { failed = why; });
    roles.InitEp();
    net.Init();
    // The mode may change only after the request to be held has reached the server; earlier, it
    // would fail like the rest.
    ASSERT_TRUE(RunUntil([&] { return !server.RequestsOf("ServerTime/").empty(); }));
    server.SetMode("ServerTime/", TestHttpServer::Mode::Fail, 500);
    // Five failing attempts one after another need more frames than the default bound allows.
    ASSERT_TRUE(RunUntil([&] { return net._isGetting; }, 2000));
    EXPECT_FALSE(net._isSuc);
    EXPECT_EQ(failed, "HTTP 500");
    // Giving up does not drop the waiter without a failure callback: it is still there for the
    // late answer.
    EXPECT_EQ(told, "none");
    // Releasing the held request brings in the good time after the fetch has given up. It still
    // counts as success and settles the clock, so energy rises from 3 to 5.
    server.ReleaseStalls();
    ASSERT_TRUE(RunUntil([&] { return net._isSuc; }));
    EXPECT_EQ(told, "2001-09-09 01:55:00");
    EXPECT_EQ(failed, "HTTP 500") << "a failed waiter is not told of a later success";
    EXPECT_TRUE(roles.GetNetTime);
    EXPECT_EQ(Energy(), 5);
}

TEST_F(EnergyClockTest, TheTraceQuotesTheServersTimeTextByItsSummary) {
    // The padded text is 3000 spaces plus the 19 characters of the time, 3019 bytes in all, and
    // the whole body stays under the 4096-byte limit. The time is still read from it.
    server.Serve("ServerTime/", R"({"data": {"currentTime": ")" + std::string(3000, ' ') + R"(2001-09-09 01:55:00"}})");
    engine::Trace::Capture(true);
    // Remembers where the trace stands, so that lines captured earlier are not searched.
    const size_t from = engine::Trace::Captured().size();
    net.Init();
    ASSERT_TRUE(RunUntil([&] { return net._isSuc; }));
    std::vector<std::string> lines;
    for (size_t i = from; i < engine::Trace::Captured().size(); ++i)
        if (engine::Trace::Captured()[i].find("server time") != std::string::npos)
            lines.push_back(engine::Trace::Captured()[i]);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("currentTime (3019 bytes): "), std::string::npos) << lines[0];
    // Shows that the padding is not written out: quoting the text in full would take more than
    // 3000 characters.
    EXPECT_LT(lines[0].size(), 200u);
}

TEST_F(EnergyClockTest, WithoutAnEndpointTheFetchGivesUpAfterFiveAttempts) {
    // Replaces the address set in SetUp; with an empty one there is no server to ask.
    engine::ProgramSettings::Set("server_time_url", "");
    bool failed = false;
    net.GetNetTime(nullptr, [&](const std::string&) { failed = true; });
    roles.InitEp();
    net.Init();
    // No web worker has to be waited for, so plain frames are enough: 600 of them, ten seconds at
    // 60 a second, in which all five attempts must fail.
    engine::Engine::RunFrames(10 * 60);
    EXPECT_TRUE(net._isGetting);
    EXPECT_FALSE(net._isSuc);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(roles.GetNetTime);
    EXPECT_EQ(Energy(), 3);
}

TEST_F(EnergyClockTest, ASingleDateFetchHandsOnTheTimeOrTheBody) {
    struct Case {
        std::string body;
        std::string time;  // handed on; empty when the body is
    };
    // The length is given because the text starts with zero bytes; built from the pointer alone,
    // the string would be empty.
    const std::string junk("\0\0junk", 6);
    // Trailing white space is accepted and other trailing bytes are not. The limit is exact to the
    // second: midnight on 2037-01-01 passes and one second later is refused. The 2038 date lies
    // past the end of signed 32-bit time as well.
    for (const Case& c : {Case{"{}", ""}, Case{kServerTime, "2001-09-09 01:55:00"},
                          // The whole body is the reply: bytes after its value make it no reply.
                          Case{kServerTime + junk, ""}, Case{std::string(kServerTime) + " \r\n", "2001-09-09 01:55:00"},
                          // The last instant the game's 32-bit times take with room for its count-downs.
                          Case{R"({"data": {"currentTime": "2037-01-01 00:00:00"}})", "2037-01-01 00:00:00"},
                          Case{R"({"data": {"currentTime": "2037-01-01 00:00:01"}})", ""},
                          Case{R"({"data": {"currentTime": "2038-01-20 00:00:00"}})", ""}}) {
        SCOPED_TRACE(c.body);
        server.Serve("ServerTime/", c.body);
        std::string time, failed;
        // Takes down any wait view left from before, so the check after the fetch speaks for this
        // fetch alone.
        HudManager::Instance().PopWaitView();
        net.GetDateTimeReal([&](const std::string& t) { time = t; }, [&](const std::string& b) { failed = b; });
        ASSERT_TRUE(RunUntil([&] { return !time.empty() || !failed.empty(); }));
        EXPECT_FALSE(HudManager::Instance().WaitViewIsShow());
        EXPECT_EQ(time, c.time);
        // On failure the callback receives the complete body, including the bytes that spoiled it.
        EXPECT_EQ(failed, c.time.empty() ? c.body : "");
    }
}

}  // namespace
