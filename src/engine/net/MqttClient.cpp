/*
 * Wraps one libmosquitto handle as a client that connects synchronously and then receives in the
 * background. Connect drives the network loop on the caller's thread until OnConnect stores the
 * broker's answer, and only an accepted connection gets the library's own thread. The static
 * callbacks find their client through the pointer given to mosquitto_new. Connection state crosses
 * threads in atomics, while the handlers and the message limit share handlersLock_. Release is the
 * common way out: it stops the thread if it runs and frees the handle.
 */
#include "engine/net/MqttClient.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include <mosquitto.h>

namespace engine {

namespace {

constexpr int kKeepAliveSeconds = 60;
// Used for both publishing and subscribing.
constexpr int kQos = 2;

// The library's initialisation is not thread-safe, and clients may be constructed on several
// threads at once.
void InitLibraryOnce() {
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

std::string ErrorText(int rc) {
    // This code means that the reason is in errno; the other codes have texts of their own.
    if (rc == MOSQ_ERR_ERRNO) return std::strerror(errno);
    return mosquitto_strerror(rc);
}

}  // namespace

MqttClient::MqttClient(std::string host, int port, Tls tls) : host_(std::move(host)), port_(port), tls_(std::move(tls)) {
    if (host_.empty()) throw std::invalid_argument("no broker host");
    if (port_ < 1 || port_ > 65535) throw std::invalid_argument("broker port out of range: " + std::to_string(port_));
    // Only tests that the file opens; its content is first read when Connect sets up TLS. With TLS
    // off the path is not looked at.
    if (tls_.enabled && !tls_.caFile.empty() && !std::ifstream(tls_.caFile).good())
        throw std::invalid_argument("CA file not readable: " + tls_.caFile);
    InitLibraryOnce();
}

MqttClient::~MqttClient() {
    {
        // Clearing the handlers first keeps the shutdown below from calling into an owner that is
        // going away. The lock waits for a handler in progress and must be let go before Release,
        // which waits for the receiving thread while that thread may need the same lock in
        // OnDisconnect.
        std::lock_guard<std::mutex> lock(handlersLock_);
        onMessage_ = nullptr;
        onClosed_ = nullptr;
        onRefused_ = nullptr;
    }
    Release();
}

void MqttClient::SetConnectTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

void MqttClient::Connect(const std::string& clientId, const std::string& userName, const std::string& password) {
    Release();
    // Back to "no answer yet"; a code left from an earlier attempt would end the wait below at
    // once.
    connack_ = -1;
    handle_ = mosquitto_new(clientId.c_str(), true, this);
    if (!handle_) throw std::runtime_error("cannot create the connection: " + std::string(std::strerror(errno)));
    mosquitto_int_option(handle_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V31);
    mosquitto_connect_callback_set(handle_, &MqttClient::OnConnect);
    mosquitto_disconnect_callback_set(handle_, &MqttClient::OnDisconnect);
    mosquitto_message_callback_set(handle_, &MqttClient::OnMessage);
    if (!userName.empty())
        mosquitto_username_pw_set(handle_, userName.c_str(), password.empty() ? nullptr : password.c_str());
    if (tls_.enabled) {
        int rc = MOSQ_ERR_SUCCESS;
        if (tls_.caFile.empty()) {
            mosquitto_int_option(handle_, MOSQ_OPT_TLS_USE_OS_CERTS, 1);
        } else {
            rc = mosquitto_tls_set(handle_, tls_.caFile.c_str(), nullptr, nullptr, nullptr, nullptr);
        }
        // "tlsv1.2" keeps 1.2 and everything newer; peer verification and host-name checking stay on.
        if (rc == MOSQ_ERR_SUCCESS) rc = mosquitto_tls_opts_set(handle_, 1, "tlsv1.2", nullptr);
        if (rc == MOSQ_ERR_SUCCESS) rc = mosquitto_tls_insecure_set(handle_, false);
        if (rc != MOSQ_ERR_SUCCESS) {
            Release();
            throw std::runtime_error("TLS set-up failed: " + ErrorText(rc));
        }
    }

    // The handshake runs here on the caller's thread, so the time-out bounds it whatever the peer does.
    int rc = mosquitto_connect_async(handle_, host_.c_str(), port_, kKeepAliveSeconds);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
    // OnConnect runs inside mosquitto_loop and sets connack_, which ends the wait. Each turn waits
    // at most 20 ms for the network, so the deadline is looked at often.
    while (rc == MOSQ_ERR_SUCCESS && connack_ < 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            Release();
            throw std::runtime_error("connect timed out after " + std::to_string(timeoutMs_) + " ms");
        }
        rc = mosquitto_loop(handle_, 20, 1);
    }
    // Still no answer here means the loop itself failed, and rc says why.
    if (connack_ < 0) {
        std::string why = ErrorText(rc);
        Release();
        throw std::runtime_error("connect failed: " + why);
    }
    if (connack_ != 0) {  // refused: bad credentials, identifier or protocol
        Release();
        return;
    }
    rc = mosquitto_loop_start(handle_);
    if (rc != MOSQ_ERR_SUCCESS) {
        Release();
        throw std::runtime_error("cannot start receiving: " + ErrorText(rc));
    }
    // Set only once the thread runs, because Release stops a thread only when this is true.
    looping_ = true;
}

void MqttClient::Disconnect() {
    if (!handle_) return;
    mosquitto_disconnect(handle_);
    Release();
}

void MqttClient::Release() {
    if (!handle_) return;
    if (looping_) {
        // Sets the disconnected state first, so the receiving loop ends instead of reconnecting.
        mosquitto_disconnect(handle_);
        // Without force this waits for the thread to end, so no callback is running when the
        // handle is destroyed.
        mosquitto_loop_stop(handle_, false);
        looping_ = false;
    }
    mosquitto_destroy(handle_);
    handle_ = nullptr;
    connected_ = false;
}

// True means the library accepted the message, not that the broker has received it.
bool MqttClient::Publish(const std::string& topic, const std::vector<uint8_t>& payload) {
    if (!handle_ || !connected_) return false;
    return mosquitto_publish(handle_, nullptr, topic.c_str(), static_cast<int>(payload.size()),
                             payload.empty() ? nullptr : payload.data(), kQos, false) == MOSQ_ERR_SUCCESS;
}

// True means the request was accepted for sending; the broker's answer is not awaited.
bool MqttClient::Subscribe(const std::string& topic) {
    if (!handle_ || !connected_) return false;
    return mosquitto_subscribe(handle_, nullptr, topic.c_str(), kQos) == MOSQ_ERR_SUCCESS;
}

bool MqttClient::Unsubscribe(const std::string& topic) {
    if (!handle_ || !connected_) return false;
    return mosquitto_unsubscribe(handle_, nullptr, topic.c_str()) == MOSQ_ERR_SUCCESS;
}

// Waits while a handler runs. The lock is not recursive and handlers are called with it held, so a
// handler must not call this or the other setters.
void MqttClient::SetMessageHandler(MessageHandler handler) {
    std::lock_guard<std::mutex> lock(handlersLock_);
    onMessage_ = std::move(handler);
}

void MqttClient::SetClosedHandler(ClosedHandler handler) {
    std::lock_guard<std::mutex> lock(handlersLock_);
    onClosed_ = std::move(handler);
}

void MqttClient::SetMessageLimit(size_t bytes, RefusedHandler handler) {
    std::lock_guard<std::mutex> lock(handlersLock_);
    messageLimit_ = bytes;
    onRefused_ = std::move(handler);
}

void MqttClient::OnConnect(mosquitto*, void* self, int rc) {
    auto* client = static_cast<MqttClient*>(self);
    // Stored before connack_, so whoever sees the answer also sees the matching state.
    client->connected_ = rc == 0;
    client->connack_ = rc;
}

void MqttClient::OnDisconnect(mosquitto* m, void* self, int rc) {
    auto* client = static_cast<MqttClient*>(self);
    // Reads and clears in one step, so the closed handler runs at most once per connection and not
    // for an attempt that was never accepted.
    const bool wasConnected = client->connected_.exchange(false);
    // A lost connection is not taken up again behind the caller's back.
    if (rc != 0) mosquitto_disconnect(m);
    if (!wasConnected) return;
    std::lock_guard<std::mutex> lock(client->handlersLock_);
    if (client->onClosed_) client->onClosed_();
}

// The limit itself still passes: with 1024 bytes set, a message of 1024 is delivered and one of
// 1025 is refused.
void MqttClient::OnMessage(mosquitto*, void* self, const mosquitto_message* msg) {
    auto* client = static_cast<MqttClient*>(self);
    const size_t size = msg->payloadlen > 0 ? static_cast<size_t>(msg->payloadlen) : 0;
    const std::string topic = msg->topic ? msg->topic : "";
    std::lock_guard<std::mutex> lock(client->handlersLock_);
    // The library holds the whole message already; one too long goes no further than its size.
    if (client->messageLimit_ > 0 && size > client->messageLimit_) {
        if (client->onRefused_) client->onRefused_(topic, size);
        return;
    }
    const auto* bytes = static_cast<const uint8_t*>(msg->payload);
    // The payload is copied because the library frees its message after the callback; an empty one
    // arrives as an empty vector.
    if (client->onMessage_) client->onMessage_(topic, std::vector<uint8_t>(bytes, bytes + size));
}

}  // namespace engine
