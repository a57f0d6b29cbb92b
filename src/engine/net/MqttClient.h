#pragma once
// An MQTT 3.1 client connection over libmosquitto: protocol "MQIsdp" level 3, clean session,
// keep-alive 60 s, no will. The connect blocks (call it on a worker thread) and ends by its
// time-out; afterwards libmosquitto's own thread receives, and the message and closed
// notifications are raised there. TLS is 1.2 or later with the server's certificate and host name
// verified. Credentials are passed in, never logged.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct mosquitto;
struct mosquitto_message;

namespace engine {

struct MqttTls {
    bool enabled = false;
    std::string caFile;  // PEM file of the authorities trusted; empty: the system's
};

class MqttClient {
public:
    using Tls = MqttTls;
    using MessageHandler = std::function<void(const std::string& topic, const std::vector<uint8_t>& payload)>;
    using ClosedHandler = std::function<void()>;
    using RefusedHandler = std::function<void(const std::string& topic, size_t bytes)>;

    // Throws std::invalid_argument for an empty host, a port outside 1..65535 or an unreadable CA file.
    MqttClient(std::string host, int port, Tls tls = {});
    ~MqttClient();
    MqttClient(const MqttClient&) = delete;
    MqttClient& operator=(const MqttClient&) = delete;

    // --- connection ---
    void SetConnectTimeout(int milliseconds);
    // Blocks until the broker answers the CONNECT; throws std::runtime_error on a network or TLS
    // failure and at the time-out. A refused CONNECT returns normally with IsConnected() false.
    // User name and password go out only when given. A second call starts a fresh connection.
    void Connect(const std::string& clientId, const std::string& userName, const std::string& password);
    bool IsConnected() const { return connected_; }
    // Sends DISCONNECT and stops the receiving thread; the closed notification follows.
    void Disconnect();

    // --- messages (quality of service 2, retain off); false when not connected ---
    bool Publish(const std::string& topic, const std::vector<uint8_t>& payload);
    bool Subscribe(const std::string& topic);
    bool Unsubscribe(const std::string& topic);

    // --- notifications, raised on libmosquitto's thread; none clears ---
    void SetMessageHandler(MessageHandler handler);
    void SetClosedHandler(ClosedHandler handler);
    // A message of more than `bytes` (0: no limit) is never copied or handed to the message handler:
    // the refused handler gets its topic and size instead.
    void SetMessageLimit(size_t bytes, RefusedHandler handler);

    const std::string& Host() const { return host_; }
    int Port() const { return port_; }

private:
    static void OnConnect(mosquitto* m, void* self, int rc);
    static void OnDisconnect(mosquitto* m, void* self, int rc);
    static void OnMessage(mosquitto* m, void* self, const mosquitto_message* msg);
    void Release();  // stops the thread and frees the handle

    std::string host_;
    int port_;
    Tls tls_;
    int timeoutMs_ = 30000;
    mosquitto* handle_ = nullptr;
    bool looping_ = false;            // libmosquitto's thread runs
    std::atomic<bool> connected_{false};
    std::atomic<int> connack_{-1};   // CONNACK code of the current attempt, -1 before it
    std::mutex handlersLock_;
    MessageHandler onMessage_;
    ClosedHandler onClosed_;
    size_t messageLimit_ = 0;  // bytes, 0 = no limit; guarded by handlersLock_
    RefusedHandler onRefused_;
};

}  // namespace engine
