// The MQTT 3.1 client connection against a real mosquitto broker.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/MqttClient.h"
#include "support/TestMosquitto.h"

namespace {

using engine::MqttClient;
using test_support::TestMosquitto;

// Runs an MQTT client against a real broker and checks what it delivers, refuses and reports.
// Handlers are set before Connect and run on another thread, so what they collect is guarded by a
// mutex or held in an atomic. The tests therefore poll with WaitFor instead of expecting a result
// right after a call. Failures come in two kinds: bad arguments and an unreachable broker throw,
// while a broker that turns the login down just leaves the client unconnected.
template <class P>
bool WaitFor(P done, int ms = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // Asked once more after the loop, so a condition that came true during the last sleep still
    // counts.
    return done();
}

TEST(MqttClient, ConnectsAs31SubscribesPublishesAndReportsOnTheLibraryThread) {
    TestMosquitto broker;
    MqttClient client("127.0.0.1", broker.Port());
    std::mutex lock;
    std::vector<std::string> received;
    std::thread::id receivingThread;
    std::atomic<int> closed{0};
    client.SetMessageHandler([&](const std::string& topic, const std::vector<uint8_t>& payload) {
        std::lock_guard<std::mutex> g(lock);
        received.push_back(topic + "=" + std::string(payload.begin(), payload.end()));
        receivingThread = std::this_thread::get_id();
    });
    client.SetClosedHandler([&] { ++closed; });

    client.Connect("3f2b8a8e-2c51-4c8e-9a57-0e7f1a6f9d10", "", "");
    ASSERT_TRUE(client.IsConnected());
    EXPECT_TRUE(client.Subscribe("A/b/0"));
    EXPECT_TRUE(client.Publish("A/b/0", {'h', 'i'}));
    // The client is subscribed to the topic it publishes on, so the broker sends the message back,
    // at some point after Publish has returned.
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard<std::mutex> g(lock);
        return !received.empty();
    }));
    {
        std::lock_guard<std::mutex> g(lock);
        EXPECT_EQ(received, std::vector<std::string>{"A/b/0=hi"});
        EXPECT_NE(receivingThread, std::this_thread::get_id());
    }
    EXPECT_TRUE(client.Unsubscribe("A/b/0"));
    client.Disconnect();
    EXPECT_FALSE(client.IsConnected());
    // The closed handler also runs for a disconnect the client asked for itself, not just for a
    // lost connection.
    EXPECT_TRUE(WaitFor([&] { return closed == 1; }));
    EXPECT_FALSE(client.Publish("A/b/0", {'x'}));
    // The broker logs the protocol level, the clean session flag and the keepalive in seconds; p1
    // stands for MQTT 3.1.
    EXPECT_NE(broker.LogText().find("as 3f2b8a8e-2c51-4c8e-9a57-0e7f1a6f9d10 (p1, c1, k60)"), std::string::npos)
        << broker.LogText();
}

// A message over the limit reaches no message handler: only its topic and size are told.
TEST(MqttClient, AMessageOverTheLimitIsRefusedWithItsSizeAndOneAtTheLimitPasses) {
    TestMosquitto broker;
    MqttClient client("127.0.0.1", broker.Port());
    std::mutex lock;
    std::vector<std::string> received, refused;
    client.SetMessageHandler([&](const std::string& topic, const std::vector<uint8_t>& payload) {
        std::lock_guard<std::mutex> g(lock);
        received.push_back(topic + "=" + std::string(payload.begin(), payload.end()));
    });
    // The limit is inclusive and counts payload bytes: 4 pass and 5 are refused.
    client.SetMessageLimit(4, [&](const std::string& topic, size_t bytes) {
        std::lock_guard<std::mutex> g(lock);
        refused.push_back(topic + " " + std::to_string(bytes));
    });
    client.Connect("limit", "", "");
    ASSERT_TRUE(client.IsConnected());
    ASSERT_TRUE(client.Subscribe("A/b/0"));
    // The message that is too long goes first, so the arrival of the second shows that a refusal
    // does not end the connection.
    ASSERT_TRUE(client.Publish("A/b/0", {'1', '2', '3', '4', '5'}));
    ASSERT_TRUE(client.Publish("A/b/0", {'1', '2', '3', '4'}));
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard<std::mutex> g(lock);
        return !received.empty() && !refused.empty();
    }));
    std::lock_guard<std::mutex> g(lock);
    EXPECT_EQ(received, std::vector<std::string>{"A/b/0=1234"});
    EXPECT_EQ(refused, std::vector<std::string>{"A/b/0 5"});
}

TEST(MqttClient, ALostConnectionIsReportedOnceAndNotTakenUpAgain) {
    // Held by pointer so that the broker can be taken down while the client is still connected.
    auto broker = std::make_unique<TestMosquitto>();
    const int port = broker->Port();
    MqttClient client("127.0.0.1", port);
    std::atomic<int> closed{0};
    client.SetClosedHandler([&] { ++closed; });
    client.Connect("lost-client", "", "");
    ASSERT_TRUE(client.IsConnected());
    broker.reset();
    ASSERT_TRUE(WaitFor([&] { return closed == 1; }));
    EXPECT_FALSE(client.IsConnected());
    EXPECT_FALSE(client.Publish("A/b/0", {'x'}));
    EXPECT_EQ(closed, 1);
}

TEST(MqttClient, NetworkFailuresThrowAndARefusedConnectDoesNot) {
    // The constructor checks its arguments before any connection is tried: an empty host, a port
    // above 65535, and a CA file that does not exist.
    EXPECT_THROW(MqttClient("", 1883), std::invalid_argument);
    EXPECT_THROW(MqttClient("127.0.0.1", 70000), std::invalid_argument);
    EXPECT_THROW(MqttClient("127.0.0.1", 1883, {true, "/nonexistent/ca.pem"}), std::invalid_argument);

    // Nothing listens on the free port, so this Connect fails on the network itself and throws.
    MqttClient nobody("127.0.0.1", test_support::FreeTcpPort());
    nobody.SetConnectTimeout(2000);
    EXPECT_THROW(nobody.Connect("x", "", ""), std::runtime_error);

    TestMosquitto broker({"game", "pw-123"});
    MqttClient refused("127.0.0.1", broker.Port());
    // A wrong password is an answer from the broker, not a network failure. Connect returns
    // normally, so callers have to look at IsConnected() afterwards.
    refused.Connect("y", "game", "wrong");
    EXPECT_FALSE(refused.IsConnected());
    MqttClient accepted("127.0.0.1", broker.Port());
    accepted.Connect("z", "game", "pw-123");
    EXPECT_TRUE(accepted.IsConnected());
}

}  // namespace
