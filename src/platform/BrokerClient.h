#pragma once
// The request/reply channel to the remote services over MQTT. Each request goes out on a topic of
// its own ("Service/Method/<n>") and the next message on exactly that topic is its reply. The
// connection opens on demand, stays while anything is pending and closes when nothing is left;
// every caller hears back, with an error reply when the connection fails or is lost. One object,
// placed in the boot scene and kept for the run.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "platform/SubTopicInfo.h"
#include "platform/TopicInfo.h"

namespace engine {
class MqttClient;
}

// A broker settings record; the client reads its own settings instead, so nothing uses it.
class BrokerSettings {
public:
    std::string host = "localhost";
    int port = 1883;
    bool encrypted = false;
    std::string alternateAddress;
};

class BrokerClient : public engine::Behaviour {
public:
    // The one client; callers use it without a check.
    static BrokerClient* Instance;

    // --- requests ---
    // Queues a request on `topicId` + "/" + the next message number; `cb` gets the reply (or an
    // error reply) later on the main thread. `retryTime` is the resend interval in seconds.
    void Public(const std::string& topicId, const std::string& data, std::function<void(const std::string&)> cb,
                float retryTime, bool needConnect);
    // A listener for every message on `topic`; `cb` answers true to be removed.
    void SubscribeTopics(const std::string& topic, std::function<bool(const std::string&)> cb);
    bool IsConnected() const;
    // The next message number, advancing it.
    int MsgId() { return msgId++; }
    void Connect();
    void Disconnect();

    // --- notifications (nobody in the game listens) ---
    engine::Event<> ConnectionSucceeded;
    engine::Event<> ConnectionFailed;

    // --- settings: filled from the program settings when the object wakes, read at each attempt ---
    std::string brokerAddress;  // empty: taken from SDK::Platform's Server_Ip at the first attempt
    int brokerPort = 3563;
    bool isEncrypted = false;   // TLS 1.2 or later, server certificate and host name verified
    std::string caFile;         // trusted authorities for TLS; empty: the system's
    int connectionDelay = 500;  // milliseconds of real time before every attempt
    int timeoutOnConnection = 30000;  // milliseconds
    // Milliseconds of real time after the connect starts at which its outcome is taken (at most
    // timeoutOnConnection); one still running then is taken at timeoutOnConnection, where the frame
    // waits for it, so the story does not hang on how fast the worker thread happened to be.
    int connectHandOver = 1000;
    bool autoConnect = false;   // not read
    std::string mqttUserName;
    std::string mqttPassword;   // never logged
    // A standard broker delivers only to subscribers: subscribe to each request's topic before its
    // first send and skip our own echo. Off for a gateway that answers the publishing connection.
    bool subscribeReplies = true;
    int maxResends = 6;         // resends of an unanswered request before it gets the error reply
    // Bytes of the longest reply taken; a longer one is refused unread and its request fails.
    size_t maxReplyBytes = 4 << 20;

    // --- state ---
    int msgId = 0;
    bool mIsConnecting = false;
    std::atomic<bool> mqttClientConnected{false};
    std::atomic<bool> mqttClientConnectionClosed{false};
    std::vector<TopicInfo> mTopics;  // pending requests in the order made
    std::vector<std::pair<std::string, std::vector<SubTopicInfo>>> mSubTopics;

    // Fixed error replies.
    static constexpr const char* kFailedReply = R"({"Error": "1", "result":{"msg":"1"}})";
    static constexpr const char* kErrorReply = R"({"Error": "1"})";

    ~BrokerClient() override;
    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    struct Message {
        std::string topic;
        std::vector<uint8_t> bytes;
        size_t refused = 0;  // bytes of a message refused for its size (bytes then empty)
    };

    void ProcessMqttEvents();
    void SwapMqttMessageQueues();
    void ProcessMqttMessageBackgroundQueue();
    void PublicTopics();
    void DecodeMessage(const std::string& topic, const std::string& text);
    // A message over maxReplyBytes: a failed request for whoever waits on its topic.
    void RefuseMessage(const std::string& topic, size_t bytes);
    engine::Routine DoConnect();
    engine::Routine DoDisconnect();
    void CloseConnection();
    void JoinWorker();
    void RegisterHandlers();
    void OnMqttConnectionClosed();
    void OnMqttMessageReceived(const std::string& topic, const std::vector<uint8_t>& payload);
    void OnMqttMessageRefused(const std::string& topic, size_t bytes);
    void OnConnectionFailed(const std::string& message);
    void OnConnectionLost();
    void OnDisconnected();
    // Empties both tables, then answers every request with `requestReply` and every listener with
    // `listenerReply`; callbacks that ask again fill fresh tables.
    void AnswerAll(const std::string& requestReply, const std::string& listenerReply);
    std::string Where() const;  // "host:port"
    void ForgetTopic(const std::string& topic);  // stop listening to an answered request's topic
    void DisconnectWhenIdle();

    std::shared_ptr<engine::MqttClient> client;
    bool handlersRegistered_ = false;  // on the current client object
    std::vector<Message> messageQueue1, messageQueue2;
    std::vector<Message>* frontMessageQueue = &messageQueue1;
    std::vector<Message>* backMessageQueue = &messageQueue2;
    std::mutex queueLock_;  // the append on the library's thread and the swap
    std::thread worker_;    // the blocking connect of the running attempt
    std::atomic<bool> workerDone_{false};  // read only at the hand-over
    std::string workerError_;  // read only after the worker finished
};
