/*
 * Sends text requests over MQTT and hands each reply to the callback waiting on its topic.
 * Requests and listeners wait in two tables; adding to either starts a connection when none is up,
 * and the connection is closed once both are empty. The client's handlers run on the library's
 * thread and only queue messages or set flags, while Update drains them and runs the callbacks.
 * The blocking connect runs on a worker thread, which must be joined before its error text is read
 * or the client is dropped. A failed, lost or closed connection answers everything still waiting
 * with an error text.
 */
#include "platform/BrokerClient.h"

#include <algorithm>
#include <exception>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/device/ProgramSettings.h"
#include "engine/net/MqttClient.h"
#include "platform/LoggedText.h"
#include "platform/Platform.h"

namespace {
const bool registered_BrokerClient = engine::ComponentRegistry::Register<BrokerClient>("BrokerClient");

float Now_BrokerClient() {
    return engine::Time::realtimeSinceStartup();
}

}  // namespace

BrokerClient* BrokerClient::Instance = nullptr;

// The worker writes to members of this object, so it has to finish before they go away.
BrokerClient::~BrokerClient() {
    JoinWorker();
    if (Instance == this) Instance = nullptr;
}

// The first instance wins. A duplicate destroys its own object and returns before reading the
// settings, so it never takes over Instance.
void BrokerClient::Awake() {
    if (Instance && Instance != this) {
        engine::SceneObject::Destroy(gameObject());
        return;
    }
    Instance = this;
    using engine::ProgramSettings;
    // Each member's current value is passed as the fallback for its setting.
    brokerPort = ProgramSettings::GetInt("broker_port", brokerPort);
    isEncrypted = ProgramSettings::GetBool("broker_tls", isEncrypted);
    caFile = ProgramSettings::GetString("broker_ca_file", caFile);
    mqttUserName = ProgramSettings::GetString("broker_user", mqttUserName);
    mqttPassword = ProgramSettings::GetString("broker_password", mqttPassword);
    subscribeReplies = ProgramSettings::GetBool("broker_subscribe_replies", subscribeReplies);
    maxResends = ProgramSettings::GetInt("broker_max_resends", maxResends);
}

void BrokerClient::OnDestroy() {
    // A duplicate being destroyed must not clear the Instance that belongs to the first one.
    if (Instance != this) return;
    CloseConnection();
    Instance = nullptr;
}

void BrokerClient::OnApplicationQuit() { CloseConnection(); }

// --- requests ---

void BrokerClient::Public(const std::string& topicId, const std::string& data,
                          std::function<void(const std::string&)> cb, float retryTime, bool needConnect) {
    // The number becomes part of the topic, and the reply is matched by that whole topic: topic
    // "shop" with number 7 waits on "shop/7".
    const int n = MsgId();
    // Only queued here, even when connected; PublicTopics sends it from Update.
    mTopics.emplace_back(topicId + "/" + std::to_string(n), data, std::move(cb), retryTime, needConnect,
                         Now_BrokerClient());
    if (!IsConnected()) Connect();
}

// Several listeners can share one topic entry. A callback that returns true is finished and gets
// removed; one that returns false stays for the next message.
void BrokerClient::SubscribeTopics(const std::string& topic, std::function<bool(const std::string&)> cb) {
    auto it = std::find_if(mSubTopics.begin(), mSubTopics.end(), [&](const auto& e) { return e.first == topic; });
    if (it == mSubTopics.end()) it = mSubTopics.insert(mSubTopics.end(), {topic, {}});
    it->second.push_back(SubTopicInfo{topic, std::move(cb), false});
    if (IsConnected()) {
        if (subscribeReplies) client->Subscribe(topic);
    } else {
        Connect();
    }
}

// Not while an attempt runs: its outcome counts only from its hand-over, so nothing goes out at a
// moment the worker thread's speed chose.
bool BrokerClient::IsConnected() const { return client && !mIsConnecting && client->IsConnected(); }

// --- per frame ---

void BrokerClient::Update() {
    ProcessMqttEvents();
    PublicTopics();
}

void BrokerClient::ProcessMqttEvents() {
    // The first pass handles what had arrived before this frame, the second what came in while
    // those callbacks ran.
    for (int pass = 0; pass < 2; ++pass) {
        SwapMqttMessageQueues();
        ProcessMqttMessageBackgroundQueue();
    }
    // Checked after the queues, so replies that arrived before the loss still reach their
    // callbacks instead of being answered with an error. The exchange takes each report once.
    if (mqttClientConnectionClosed.exchange(false)) OnConnectionLost();
}

void BrokerClient::SwapMqttMessageQueues() {
    // The library's thread pushes through frontMessageQueue under this same lock. Only the
    // pointers change hands here, so that thread is held up very briefly.
    std::lock_guard<std::mutex> lock(queueLock_);
    std::swap(frontMessageQueue, backMessageQueue);
}

void BrokerClient::ProcessMqttMessageBackgroundQueue() {
    std::vector<Message> messages;
    // No lock is needed, as only this side touches the back queue. Emptying it also means the next
    // swap gives the library's thread an empty queue.
    messages.swap(*backMessageQueue);
    for (const auto& m : messages) {
        // A non-zero size marks a message that was over the limit and carries no content.
        if (m.refused)
            RefuseMessage(m.topic, m.refused);
        else
            DecodeMessage(m.topic, std::string(m.bytes.begin(), m.bytes.end()));
    }
}

void BrokerClient::PublicTopics() {
    if (!IsConnected()) return;
    const float now = Now_BrokerClient();
    std::vector<TopicInfo> expired;
    for (size_t i = 0; i < mTopics.size();) {
        TopicInfo& t = mTopics[i];
        // A new request goes out at once; a sent one waits until its resend time has passed.
        if (t.IsSend && !(t.timeResend < now)) {
            ++i;
            continue;
        }
        // With maxResends at 2, the sends happen at counts 0, 1 and 2, and the request expires
        // when it is next due with a count of 3.
        if (t.sends > maxResends) {  // the first send and every allowed resend went unanswered
            expired.push_back(std::move(t));
            mTopics.erase(mTopics.begin() + static_cast<long>(i));
            continue;
        }
        // Subscribed before the publish, so that a quick reply is not missed. Resends rely on the
        // same subscription.
        if (!t.IsSend && subscribeReplies) client->Subscribe(t.TopicID);
        t.IsSend = true;
        t.SetTime(now);
        ++t.sends;
        engine::Log::Info("MQTT publish on " + t.TopicID);
        client->Publish(t.TopicID, std::vector<uint8_t>(t.Data.begin(), t.Data.end()));
        ++i;
    }
    if (expired.empty()) return;
    // Callbacks run only after the loop, because one may call Public and grow mTopics, which would
    // invalidate the reference and index used above.
    for (auto& t : expired) {
        engine::Trace::Line("net", "no reply on " + t.TopicID + " after " + std::to_string(t.sends) + " sends");
        ForgetTopic(t.TopicID);
        if (t.CB) t.CB(kErrorReply);
    }
    DisconnectWhenIdle();
}

void BrokerClient::RefuseMessage(const std::string& topic, size_t bytes) {
    const bool pending =
        std::any_of(mTopics.begin(), mTopics.end(), [&](const TopicInfo& t) { return t.TopicID == topic; });
    const bool listened =
        std::any_of(mSubTopics.begin(), mSubTopics.end(), [&](const auto& e) { return e.first == topic; });
    if (!pending && !listened) return;  // nobody waits on it: not a reply
    engine::Trace::Line("net", "MQTT reply on " + topic + " refused: " + std::to_string(bytes) +
                                   " bytes, over the limit of " + std::to_string(maxReplyBytes));
    // Takes the normal reply path, so the request is removed and the listeners are told just as
    // for a real answer.
    DecodeMessage(topic, kErrorReply);
}

void BrokerClient::DecodeMessage(const std::string& topic, const std::string& text) {
    auto pending = std::find_if(mTopics.begin(), mTopics.end(), [&](const TopicInfo& t) { return t.TopicID == topic; });
    // Our own request comes back first from a broker we subscribed to.
    if (subscribeReplies && pending != mTopics.end() && pending->Data == text) return;
    engine::Log::Info("Message DecodeMessage on topic: " + LoggedText::Of(topic, text));
    if (pending != mTopics.end()) {
        // Moved out and erased before the callback runs, since the callback may send another
        // request and change mTopics.
        TopicInfo answered = std::move(*pending);
        mTopics.erase(pending);
        ForgetTopic(topic);
        if (answered.CB) answered.CB(text);
    }
    auto listeners =
        std::find_if(mSubTopics.begin(), mSubTopics.end(), [&](const auto& e) { return e.first == topic; });
    if (listeners != mSubTopics.end()) {
        // The callbacks run on a copy because they may change mSubTopics, which would invalidate
        // the iterator.
        std::vector<SubTopicInfo> copy = listeners->second;
        bool anyDone = false;
        for (auto& l : copy) {
            // A listener without a callback counts as not finished and stays.
            l.NeedRemove = l.CB ? l.CB(text) : false;
            anyDone = anyDone || l.NeedRemove;
        }
        if (anyDone) {
            // Callbacks may have changed the table: look the topic up again.
            auto again =
                std::find_if(mSubTopics.begin(), mSubTopics.end(), [&](const auto& e) { return e.first == topic; });
            if (again != mSubTopics.end()) {
                std::vector<SubTopicInfo> kept;
                for (auto& l : copy)
                    if (!l.NeedRemove) kept.push_back(std::move(l));
                // When the last listener is finished the topic entry goes too; otherwise an empty
                // entry would keep the connection from ever counting as idle.
                if (kept.empty()) {
                    mSubTopics.erase(again);
                    ForgetTopic(topic);
                } else {
                    again->second = std::move(kept);
                }
            }
        }
    }
    DisconnectWhenIdle();
}

void BrokerClient::ForgetTopic(const std::string& topic) {
    if (subscribeReplies && IsConnected()) client->Unsubscribe(topic);
}

void BrokerClient::DisconnectWhenIdle() {
    if (mTopics.empty() && mSubTopics.empty()) Disconnect();
}

// --- connecting ---

void BrokerClient::Connect() {
    if (mIsConnecting || IsConnected()) return;
    // Set before the coroutine starts, so further requests during the attempt join the queue
    // instead of starting a second one.
    mIsConnecting = true;
    StartCoroutine(DoConnect());
}

std::string BrokerClient::Where() const { return brokerAddress + ":" + std::to_string(brokerPort); }

engine::Routine BrokerClient::DoConnect() {
    co_await engine::WaitRealSeconds(connectionDelay / 1000.0);
    co_await engine::WaitEndOfFrame();
    if (brokerAddress.empty() && SDK::Platform::Instance) brokerAddress = SDK::Platform::Instance->Server_Ip;
    // After a lost connection the old client is still here and is connected again with its
    // handlers in place; a new one is built only after a close or a failed connect.
    if (!client) {
        try {
            client = std::make_shared<engine::MqttClient>(brokerAddress, brokerPort,
                                                          engine::MqttClient::Tls{isEncrypted, caFile});
            handlersRegistered_ = false;
        } catch (const std::exception& e) {
            client.reset();
            engine::Log::Info(std::string("CONNECTION FAILED! ") + e.what());
            engine::Trace::Line("net", "MQTT broker " + Where() + " not reachable: " + e.what());
            // Cleared before the callbacks run, so that one of them sending a new request can
            // start the next attempt.
            mIsConnecting = false;
            OnConnectionFailed(e.what());
            co_return;
        }
    } else if (client->IsConnected()) {
        mIsConnecting = false;
        co_return;
    }
    engine::Log::Info("Connecting to broker on " + Where() + "...");
    co_await engine::WaitEndOfFrame();
    co_await engine::NextFrame();
    co_await engine::WaitEndOfFrame();
    client->SetConnectTimeout(timeoutOnConnection);
    // A new id for each attempt, because an MQTT broker drops an existing session when another
    // client connects with the same id.
    const std::string clientId = engine::Random::NewGuid();
    // Both results are reset before the thread starts, as the worker writes them from then on.
    workerDone_ = false;
    workerError_.clear();
    // The client and the credentials are captured by value, so the worker does not depend on
    // members that may change meanwhile.
    worker_ = std::thread([this, c = client, clientId, user = mqttUserName, password = mqttPassword] {
        try {
            c->Connect(clientId, user, password);
        } catch (const std::exception& e) {
            workerError_ = e.what();
            // An empty error text means success to the code below, so a failure must leave some
            // text.
            if (workerError_.empty()) workerError_ = "unknown error";
        }
        workerDone_ = true;
    });
    // Taken at a point fixed in the run's time, never when the thread happens to finish. A connect
    // still running at the hand-over (a slow or silent broker) is taken at the time-out instead, so
    // the frames go on meanwhile rather than wait on the worker.
    co_await engine::WaitRealSeconds(std::min(connectHandOver, timeoutOnConnection) / 1000.0);
    // With a hand-over of 300 ms and a time-out of 5000 ms, an unfinished connect gets another 4.7
    // seconds.
    if (!workerDone_ && connectHandOver < timeoutOnConnection)
        co_await engine::WaitRealSeconds((timeoutOnConnection - connectHandOver) / 1000.0);
    co_await engine::WaitEndOfFrame();
    // Waits for the worker if it is still running; after this its error text can be read without a
    // lock.
    JoinWorker();
    if (!workerError_.empty()) {
        client.reset();
        engine::Log::Info("Failed to connect to " + Where() + ":\n" + workerError_);
        engine::Trace::Line("net", "MQTT connect to " + Where() + " failed: " + workerError_);
        mIsConnecting = false;
        OnConnectionFailed(workerError_);
        co_return;
    }
    co_await engine::NextFrame();
    mIsConnecting = false;
    // The client is tested again because CloseConnection may have dropped it during the frame's
    // wait.
    if (client && client->IsConnected()) {
        RegisterHandlers();
        // Listeners that came while the connection was down hear their topics from now on.
        if (subscribeReplies)
            for (const auto& entry : mSubTopics) client->Subscribe(entry.first);
        // From here on a closed connection counts as a loss; the closed handler reports one only
        // while this flag is set.
        mqttClientConnected = true;
        engine::Log::Info("Connected to " + Where() + "...");
        engine::Trace::Line("net", "MQTT connected to " + Where());
        ConnectionSucceeded.Raise();
    } else {
        engine::Trace::Line("net", "MQTT broker " + Where() + " refused the connection");
        OnConnectionFailed("CONNECTION FAILED!");
    }
}

void BrokerClient::RegisterHandlers() {
    // Once per client: the flag is cleared whenever a new client is made or the old one is closed.
    if (handlersRegistered_) return;
    handlersRegistered_ = true;
    client->SetClosedHandler([this] { OnMqttConnectionClosed(); });
    client->SetMessageHandler(
        [this](const std::string& topic, const std::vector<uint8_t>& payload) { OnMqttMessageReceived(topic, payload); });
    client->SetMessageLimit(maxReplyBytes,
                            [this](const std::string& topic, size_t bytes) { OnMqttMessageRefused(topic, bytes); });
}

void BrokerClient::JoinWorker() {
    // A std::thread that is destroyed or assigned to while still joinable ends the program.
    // Without a running worker this does nothing.
    if (worker_.joinable()) worker_.join();
}

// --- disconnecting ---

void BrokerClient::Disconnect() {
    if (!client) return;
    StartCoroutine(DoDisconnect());
}

engine::Routine BrokerClient::DoDisconnect() {
    co_await engine::WaitEndOfFrame();
    // Closed before the answers go out, so a callback that sends a new request finds no client and
    // starts a fresh connection.
    CloseConnection();
    OnDisconnected();
}

// Closes without answering anyone; callers that want the waiting callbacks told do that
// themselves.
void BrokerClient::CloseConnection() {
    // Cleared first, so the closed handler set off by our own Disconnect does not report a lost
    // connection.
    mqttClientConnected = false;
    JoinWorker();
    if (!client) return;
    if (client->IsConnected()) client->Disconnect();
    // The handlers capture this object, so they are taken off before the client is let go.
    client->SetMessageHandler(nullptr);
    client->SetClosedHandler(nullptr);
    client->SetMessageLimit(0, nullptr);
    handlersRegistered_ = false;
    client.reset();
}

// --- the library's thread ---

void BrokerClient::OnMqttConnectionClosed() {
    // Runs on the library's thread, so it leaves only a flag; ProcessMqttEvents acts on it in the
    // next Update.
    mqttClientConnectionClosed = mqttClientConnected.load();
    mqttClientConnected = false;
}

void BrokerClient::OnMqttMessageReceived(const std::string& topic, const std::vector<uint8_t>& payload) {
    std::lock_guard<std::mutex> lock(queueLock_);
    frontMessageQueue->push_back({topic, payload});
}

void BrokerClient::OnMqttMessageRefused(const std::string& topic, size_t bytes) {
    std::lock_guard<std::mutex> lock(queueLock_);
    frontMessageQueue->push_back({topic, {}, bytes});
}

// --- error replies ---

void BrokerClient::AnswerAll(const std::string& requestReply, const std::string& listenerReply) {
    std::vector<TopicInfo> topics;
    // Both tables are emptied before any callback runs, so requests and listeners added by the
    // callbacks are kept for the next connection. Old listeners are dropped whatever they return.
    topics.swap(mTopics);
    std::vector<std::pair<std::string, std::vector<SubTopicInfo>>> subTopics;
    subTopics.swap(mSubTopics);
    for (auto& t : topics)
        if (t.CB) t.CB(requestReply);
    for (auto& [topic, listeners] : subTopics)
        for (auto& l : listeners)
            if (l.CB) l.CB(listenerReply);
}

void BrokerClient::OnConnectionFailed(const std::string&) {
    ConnectionFailed.Raise();
    // Requests get a different text here than after a loss, which lets a caller tell a connection
    // that never came up from one that broke.
    AnswerAll(kFailedReply, kErrorReply);
}

void BrokerClient::OnConnectionLost() {
    engine::Trace::Line("net", "MQTT connection to " + Where() + " lost");
    AnswerAll(kErrorReply, kErrorReply);
}

void BrokerClient::OnDisconnected() { AnswerAll(kErrorReply, kErrorReply); }
