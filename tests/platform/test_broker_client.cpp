// The MQTT request/reply client against a real mosquitto broker and a responder.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/BrokerFixture.h"

namespace platformtest {
namespace {

using test_support::TestMosquitto;
using test_support::TestResponder;

// Both texts carry Error 1, but they tell two cases apart. A request whose connection could not be
// made gets kFailed, with a result; one that was sent and then lost, refused or never answered
// gets kError. Topic listeners are told kError in either case.
const std::string kFailed = R"({"Error": "1", "result":{"msg":"1"}})";
const std::string kError = R"({"Error": "1"})";

class BrokerClientTest : public BrokerFixture {};

// A port whose kernel completes TCP and where nobody ever answers; the frames from a request sent
// there, or to a port that refuses, until its reply.
class BrokerConnectTest : public BrokerClientTest {
protected:
    // The port is left at 0, so the kernel picks a free one and getsockname reads it back. Nothing
    // ever calls accept: connections complete in the backlog, and the client then waits for an
    // MQTT answer that does not come.
    void SetUp() override {
        BrokerClientTest::SetUp();
        listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ASSERT_EQ(listen(listener, 4), 0);
        socklen_t len = sizeof addr;
        getsockname(listener, reinterpret_cast<sockaddr*>(&addr), &len);
        silentPort = ntohs(addr.sin_port);
    }
    void TearDown() override {
        // The listener stays -1 if SetUp ended before it was opened. It is closed before the base
        // class takes down the client, the reverse of the set-up order.
        if (listener >= 0) close(listener);
        BrokerClientTest::TearDown();
    }
    // Sends one request to the port and returns how many frames pass until its reply. The start is
    // read after the request was made, so only the frames run by Pump are counted. It can be
    // called again with another port, since each failed attempt leaves the client ready for a new
    // one.
    int FramesToReply(int port, std::vector<std::string>& replies) {
        client->brokerPort = port;
        client->Public("RedeemCode/HD_Redeem", "{}", Into(replies), 10, false);
        const int firstFrame = engine::Time::frameCount();
        EXPECT_TRUE(Pump([&] { return !replies.empty(); }));
        return engine::Time::frameCount() - firstFrame;
    }
    int listener = -1;
    int silentPort = 0;
};

TEST_F(BrokerClientTest, RequestsAreNumberedFromZeroAndEachGetsItsOwnReplyOverOneConnection) {
    TestMosquitto broker;
    TestResponder responder(broker.Port());
    // The responder puts the request's number in place of %n, so each reply shows which request it
    // belongs to.
    responder.Answer("ActivityConfig/HD_GetConfig", R"({"n": "%n"})");
    responder.Answer("RedeemCode/HD_Redeem", R"({"r": "%n"})");
    client->brokerPort = broker.Port();

    // The first two requests are made before any connection attempt and the third while it is
    // running. All three must be held back and then sent over the one connection.
    std::vector<std::string> a, b, c;
    client->Public("ActivityConfig/HD_GetConfig", R"({"q":0})", Into(a), 10, false);
    client->Public("ActivityConfig/HD_GetConfig", R"({"q":1})", Into(b), 10, false);
    engine::Engine::RunFrames(3);  // the attempt is running
    ASSERT_TRUE(client->mIsConnecting);
    client->Public("RedeemCode/HD_Redeem", R"({"q":2})", Into(c), 10, false);

    ASSERT_TRUE(Pump([&] { return !a.empty() && !b.empty() && !c.empty(); }));
    // The numbers run over all topics together: the first request on RedeemCode/HD_Redeem gets 2,
    // not 0. This number ends the topic and ties the reply to its caller.
    EXPECT_EQ(a, std::vector<std::string>{R"({"n": "0"})"});
    EXPECT_EQ(b, std::vector<std::string>{R"({"n": "1"})"});
    EXPECT_EQ(c, std::vector<std::string>{R"({"r": "2"})"});
    auto requests = responder.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].topic, "ActivityConfig/HD_GetConfig/0");
    EXPECT_EQ(requests[1].topic, "ActivityConfig/HD_GetConfig/1");
    EXPECT_EQ(requests[2].topic, "RedeemCode/HD_Redeem/2");
    EXPECT_EQ(requests[2].payload, R"({"q":2})");
    EXPECT_EQ(CountLog("Connecting to broker on"), 1);
    // Nothing left: closed at the end of the frame of the last reply.
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(BrokerClientTest, AnUnansweredRequestIsResentEveryRetryThenGetsTheErrorReply) {
    TestMosquitto broker;
    TestResponder responder(broker.Port());  // no answers: silent
    client->brokerPort = broker.Port();
    // With a retry of 10 s and two resends the request is published at about 0, 10 and 20 s, and
    // the error reply comes at 30 s, one more full wait after the last publish.
    client->maxResends = 2;

    std::vector<std::string> replies;
    client->Public("ActivityConfig/HD_GetConfig", "{}", Into(replies), 10, false);
    // The time is measured from the publish and not from the call to Public, because connecting
    // comes in between. The checks at 9.95 and 10.05 s then enclose the first resend closely.
    ASSERT_TRUE(Pump([] { return CountLog("MQTT publish on ActivityConfig/HD_GetConfig/0") == 1; }));
    const double sent = engine::Time::realtimeAsDouble();
    RunUntilRealTime(sent + 9.95);
    EXPECT_EQ(CountLog("MQTT publish on"), 1);
    RunUntilRealTime(sent + 10.05);
    EXPECT_EQ(CountLog("MQTT publish on"), 2);
    RunUntilRealTime(sent + 20.1);
    EXPECT_EQ(CountLog("MQTT publish on"), 3);
    EXPECT_EQ(responder.WaitForRequests(3).size(), 3u);
    EXPECT_TRUE(replies.empty());
    RunUntilRealTime(sent + 30.1);
    // The third wait ends in the error reply and not in a fourth publish. With nothing pending any
    // more, the connection is closed as well.
    EXPECT_EQ(CountLog("MQTT publish on"), 3);
    EXPECT_EQ(replies, std::vector<std::string>{kError});
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(BrokerClientTest, TheLastReplyClosesAtFrameEndButARequestOfItsCallbackKeepsTheConnection) {
    TestMosquitto broker;
    TestResponder responder(broker.Port());
    responder.Answer("ActivityConfig/HD_GetConfig", R"({"n": "%n"})");
    client->brokerPort = broker.Port();

    std::vector<std::string> first, second, late;
    // The callback asks again while the client is handing out what was the only pending reply. The
    // new request must keep the connection open, and its own reply must arrive over it.
    client->Public("ActivityConfig/HD_GetConfig", "{}", [&](const std::string& reply) {
        first.push_back(reply);
        client->Public("ActivityConfig/HD_GetConfig", "{}", Into(second), 10, false);
    }, 10, false);
    bool lateSent = false;
    hook->hook = [&] {
        // The hook runs in every frame, so lateSent keeps it from asking twice. At this point the
        // connection is still open but already due to close at the end of the frame.
        if (!second.empty() && !lateSent) {  // same frame as the last reply, after the client's step
            lateSent = true;
            EXPECT_TRUE(client->IsConnected());
            client->Public("ActivityConfig/HD_GetConfig", "{}", Into(late), 10, false);
        }
    };
    ASSERT_TRUE(Pump([&] { return lateSent; }));
    EXPECT_EQ(first, std::vector<std::string>{R"({"n": "0"})"});
    EXPECT_EQ(second, std::vector<std::string>{R"({"n": "1"})"});
    // The late request does not keep the connection alive: it gets the error reply at once instead
    // of waiting for ever, and the responder has seen only the two requests before it.
    EXPECT_EQ(late, std::vector<std::string>{kError});
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(responder.Requests().size(), 2u);
}

TEST_F(BrokerClientTest, AStoppedBrokerAnswersPendingRequestsWithTheErrorReply) {
    auto broker = std::make_unique<TestMosquitto>();
    TestResponder responder(broker->Port());
    client->brokerPort = broker->Port();
    std::vector<std::string> replies, listened;
    client->Public("RedeemCode/HD_Redeem", "{}", Into(replies), 10, false);
    // Answering false keeps the listener subscribed, so it is still there when the connection is
    // lost and must be told too.
    client->SubscribeTopics("Notice/All", [&](const std::string& m) {
        listened.push_back(m);
        return false;
    });
    // The broker is stopped only after the responder has the request. Stopping it earlier would
    // test a failed connect, which answers with kFailed instead.
    ASSERT_TRUE(Pump([&] { return responder.Requests().size() == 1; }));
    broker->Stop();
    ASSERT_TRUE(Pump([&] { return !replies.empty(); }));
    EXPECT_EQ(replies, std::vector<std::string>{kError});
    EXPECT_EQ(listened, std::vector<std::string>{kError});
    // One lost connection leaves one trace line, however many callers it concerns.
    EXPECT_EQ(CountTrace("lost"), 1);
    EXPECT_FALSE(client->IsConnected());
}

TEST_F(BrokerClientTest, WithoutABrokerPendingCallersGetTheFailureAndALaterRequestTriesAgain) {
    std::vector<std::string> a, b, listened;
    client->Public("RedeemCode/HD_Redeem", "{}", Into(a), 10, false);
    client->Public("RedeemCode/HD_Redeem", "{}", Into(b), 10, false);
    client->SubscribeTopics("Notice/All", [&](const std::string& m) {
        listened.push_back(m);
        return true;
    });
    // Waiting for the first caller is enough, as the failed attempt answers all pending ones
    // together; the checks below rely on that.
    ASSERT_TRUE(Pump([&] { return !a.empty(); }));
    EXPECT_EQ(a, std::vector<std::string>{kFailed});
    EXPECT_EQ(b, std::vector<std::string>{kFailed});
    EXPECT_EQ(listened, std::vector<std::string>{kError});
    EXPECT_EQ(CountTrace("failed"), 1);
    EXPECT_FALSE(client->mIsConnecting);
    // Two seconds of frames with nothing pending: a client that retried by itself would log a
    // second attempt.
    engine::Engine::RunFrames(120);
    EXPECT_EQ(CountLog("Connecting to broker on"), 1);  // no retry loop

    TestMosquitto broker;
    TestResponder responder(broker.Port());
    responder.Answer("RedeemCode/HD_Redeem", "ok");
    client->brokerPort = broker.Port();
    std::vector<std::string> c;
    client->Public("RedeemCode/HD_Redeem", "{}", Into(c), 10, false);
    ASSERT_TRUE(Pump([&] { return !c.empty(); }));
    EXPECT_EQ(c, std::vector<std::string>{"ok"});
    // The two failed requests used up the numbers 0 and 1, so this one is 2. Numbers are not given
    // out again after a failure.
    EXPECT_EQ(responder.Requests().at(0).topic, "RedeemCode/HD_Redeem/2");
}

TEST_F(BrokerClientTest, AListenerThatAnswersTrueIsRemovedAndTheLastRemovalEndsTheTopic) {
    TestMosquitto broker;
    TestResponder responder(broker.Port());
    client->brokerPort = broker.Port();
    std::vector<std::string> once, twice;
    // This listener leaves after its first message. The second one answers false to the first
    // message and true to the next, so it leaves after two.
    client->SubscribeTopics("RedeemCode/Notice", [&](const std::string& m) {
        once.push_back(m);
        return true;
    });
    client->SubscribeTopics("RedeemCode/Notice", [&](const std::string& m) {
        twice.push_back(m);
        return twice.size() == 2;
    });
    // A reply proves the broker took the subscription: it went out before the request.
    responder.Answer("RedeemCode/HD_Redeem", "ok");
    std::vector<std::string> sync;
    client->Public("RedeemCode/HD_Redeem", "{}", Into(sync), 10, false);
    ASSERT_TRUE(Pump([&] { return !sync.empty(); }));
    responder.Publish("RedeemCode/Notice", "a");
    ASSERT_TRUE(Pump([&] { return twice.size() == 1; }));
    EXPECT_EQ(once, std::vector<std::string>{"a"});
    // After the first message the topic is kept with its one remaining listener; after the second
    // the whole entry goes.
    ASSERT_EQ(client->mSubTopics.size(), 1u);
    EXPECT_EQ(client->mSubTopics[0].second.size(), 1u);
    responder.Publish("RedeemCode/Notice", "b");
    ASSERT_TRUE(Pump([&] { return twice.size() == 2; }));
    EXPECT_EQ(once, std::vector<std::string>{"a"});
    EXPECT_TRUE(client->mSubTopics.empty());
    // The closing happens at the end of a frame, so one more frame has to run before it can be
    // seen.
    engine::Engine::Frame();
    EXPECT_FALSE(client->IsConnected());  // nothing left to wait for
}

// The worker's outcome is taken at the hand-over, a point of the run's own time: a socket that stays
// silent until the time-out and a port that refuses at once fail on the same frame.
TEST_F(BrokerConnectTest, AConnectFailsOnTheSameFrameHoweverLongItsWorkerTakes) {
    // The connection time-out is real time in milliseconds, while the frames run on the simulated
    // clock; the test compares both.
    client->timeoutOnConnection = 400;
    std::vector<std::string> silent, refused;
    const auto start = std::chrono::steady_clock::now();
    const int silentFrames = FramesToReply(silentPort, silent);
    // The steady clock shows that the silent attempt really waited out its 400 ms, so the equal
    // frame counts below are not due to an early failure.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
    EXPECT_EQ(silent, std::vector<std::string>{kFailed});
    EXPECT_EQ(CountTrace("timed out"), 1);

    // Nobody listens on a free port, so this worker fails almost at once, yet its result is taken
    // only at the hand-over. The frame counts must therefore be exactly equal.
    const int refusedFrames = FramesToReply(test_support::FreeTcpPort(), refused);
    EXPECT_EQ(refused, std::vector<std::string>{kFailed});
    EXPECT_EQ(refusedFrames, silentFrames);
    // The delay (0.5 s), the frames before the worker starts and the hand-over (0.4 s here).
    EXPECT_NEAR(silentFrames, 60 * 0.9, 5);
}

// A connect still running at the hand-over is taken at the time-out: the frames run on meanwhile,
// and a refused one still ends at the hand-over.
TEST_F(BrokerConnectTest, AConnectStillRunningAtTheHandOverIsTakenAtTheTimeOutWhileFramesRun) {
    // With the hand-over at 0.3 s and the time-out at 1.2 s, the silent attempt ends after 0.5 +
    // 1.2 = 1.7 s, about 102 frames. The refused one is finished by the hand-over and ends after
    // 0.5 + 0.3 = 0.8 s, about 48 frames.
    client->connectHandOver = 300;
    client->timeoutOnConnection = 1200;
    std::vector<std::string> silent, refused;
    // The delay (0.5 s) and the time-out (1.2 s), not the hand-over.
    EXPECT_NEAR(FramesToReply(silentPort, silent), 60 * 1.7, 5);
    EXPECT_EQ(silent, std::vector<std::string>{kFailed});
    EXPECT_NEAR(FramesToReply(test_support::FreeTcpPort(), refused), 60 * 0.8, 5);
    EXPECT_EQ(refused, std::vector<std::string>{kFailed});
}

TEST_F(BrokerClientTest, QuittingClosesAnOpenConnectionWithoutErrorReplies) {
    TestMosquitto broker;
    TestResponder responder(broker.Port());
    client->brokerPort = broker.Port();
    std::vector<std::string> replies;
    client->Public("RedeemCode/HD_Redeem", "{}", Into(replies), 10, false);
    // The request has reached the responder, which has no answer for it, so it is surely pending
    // when the engine quits.
    ASSERT_TRUE(Pump([&] { return responder.Requests().size() == 1; }));
    engine::Engine::Quit();
    EXPECT_FALSE(client->IsConnected());
    // Two more frames give a late error reply the chance to show itself. Quitting differs from a
    // lost connection: the pending callers are dropped without being called.
    engine::Engine::RunFrames(2);
    EXPECT_TRUE(replies.empty());
}

TEST_F(BrokerClientTest, ALargeReplyReachesItsCallerWholeButTheLogGetsItsTopicSizeAndAShortPrefixOnOneLine) {
    // The longest line is sought over the whole log, so lines from before this test have to go
    // first.
    engine::Log::ClearLines();
    TestMosquitto broker;
    TestResponder responder(broker.Port());
    // The text around the padding is 24 bytes long, which with 1048576 x gives the 1048600 bytes
    // named in the log line below.
    const std::string reply = "{\"Error\": \"\",\n\"pad\": \"" + std::string(1 << 20, 'x') + "\"}";
    responder.Answer("ActivityConfig/HD_GetConfig", reply);
    client->brokerPort = broker.Port();
    std::vector<std::string> replies;
    client->Public("ActivityConfig/HD_GetConfig", "{}", Into(replies), 10, false);
    ASSERT_TRUE(Pump([&] { return !replies.empty(); }));
    EXPECT_EQ(replies, std::vector<std::string>{reply});
    size_t longest = 0;
    for (const auto& l : engine::Log::Lines()) longest = std::max(longest, l.size());
    EXPECT_LT(longest, 200u);
    // its line break shown escaped, as every outside text the log quotes
    EXPECT_EQ(CountLog("ActivityConfig/HD_GetConfig/0 (1048600 bytes): {\"Error\": \"\",\\x0A\"pad\": \"xxx"), 1);
}

// A reply longer than the limit is never read: its request fails as an unanswered one does, with
// one line that gives its size, and the connection goes on for the others.
TEST_F(BrokerClientTest, AReplyOverTheLimitIsAFailedRequestWithOneLineOfItsSize) {
    TestMosquitto broker;
    TestResponder responder(broker.Port());
    // The padding alone fills the limit of 4194304 bytes; the 11 bytes around it bring the reply
    // to 4194315, just over.
    responder.Answer("ActivityConfig/HD_GetConfig", "{\"pad\": \"" + std::string(client->maxReplyBytes, 'x') + "\"}");
    responder.Answer("RedeemCode/HD_Redeem", R"({"r": "%n"})");
    client->brokerPort = broker.Port();
    std::vector<std::string> refused, answered;
    client->Public("ActivityConfig/HD_GetConfig", "{}", Into(refused), 10, false);
    // The second request shares the connection with the refused one. Its answer, with number 1,
    // proves that the connection survived.
    client->Public("RedeemCode/HD_Redeem", "{}", Into(answered), 10, false);
    ASSERT_TRUE(Pump([&] { return !refused.empty() && !answered.empty(); }));
    EXPECT_EQ(refused, std::vector<std::string>{kError});
    EXPECT_EQ(answered, std::vector<std::string>{R"({"r": "1"})"});
    EXPECT_EQ(CountTrace("MQTT reply on ActivityConfig/HD_GetConfig/0 refused: 4194315 bytes, over the limit of "
                         "4194304"),
              1);
    // The count above matches the full text; this one makes sure that no other line speaks of a
    // refusal.
    EXPECT_EQ(CountTrace("refused"), 1);
}

// --- secured brokers ---

struct SecureCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores, as gtest demands.
    const char* name;
    std::string password;  // the client's
    bool rightCa;
    bool connects;
};

class BrokerClientSecureTest : public BrokerFixture, public ::testing::WithParamInterface<SecureCase> {};

TEST_P(BrokerClientSecureTest, TlsAndAPasswordConnectOnlyWhenBothAreRight) {
    const SecureCase& c = GetParam();
    // The broker takes only this user and runs with TLS. The rows then change one thing at a time
    // on the client's side, the password or the CA file.
    TestMosquitto broker({"game", "s3cret-Pw", true});
    client->brokerPort = broker.Port();
    client->isEncrypted = true;
    client->caFile = c.rightCa ? broker.CaFile() : broker.OtherCaFile();
    client->mqttUserName = "game";
    client->mqttPassword = c.password;
    // The responder always uses the right password and CA file, so when no reply comes the cause
    // lies with the client.
    TestResponder responder(broker.Port(), "game", "s3cret-Pw", broker.CaFile());
    responder.Answer("RedeemCode/HD_Redeem", "ok");
    std::vector<std::string> replies;
    client->Public("RedeemCode/HD_Redeem", "{}", Into(replies), 10, false);
    ASSERT_TRUE(Pump([&] { return !replies.empty(); }));
    // A wrong password and an unknown CA both end as a failed connect, so the caller gets kFailed
    // and cannot tell the two apart.
    EXPECT_EQ(replies, std::vector<std::string>{c.connects ? "ok" : kFailed});
    // Whichever password the client was given, right or wrong, must not appear in a log line or in
    // the trace, even when connecting fails.
    for (const auto& line : engine::Log::Lines()) EXPECT_EQ(line.find(c.password), std::string::npos) << line;
    for (const auto& line : engine::Trace::Captured()) EXPECT_EQ(line.find(c.password), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokerClientSecureTest,
                         ::testing::Values(SecureCase{"Right", "s3cret-Pw", true, true},
                                           SecureCase{"WrongPassword", "n0t-it", true, false},
                                           SecureCase{"UnknownCa", "s3cret-Pw", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platformtest
