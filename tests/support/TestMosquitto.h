#pragma once
// A real mosquitto broker on 127.0.0.1 and a free port, for the tests of the MQTT client and the
// remote services, and a responder that plays the remote services' server on "ActivityConfig/#"
// and "RedeemCode/#". The broker's config, password file and (for TLS) its CA and server
// certificate live in a temporary folder; the broker is stopped by its pid. Header-only.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <mosquitto.h>
#include <mqtt_protocol.h>

extern char** environ;

namespace test_support {

// A port nobody listens on right now.
inline int FreeTcpPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

inline bool CanConnectTcp(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    close(fd);
    return ok;
}

inline int RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct MosquittoOptions {
    std::string user;      // with a user, anonymous clients are refused
    std::string password;
    bool tls = false;      // a CA and a server certificate for 127.0.0.1 are made
};

class TestMosquitto {
public:
    using Options = MosquittoOptions;

    TestMosquitto() : TestMosquitto(Options{}) {}
    explicit TestMosquitto(Options options) : options_(std::move(options)) {
        char pattern[] = "/tmp/longshot-mqtt-XXXXXX";
        if (!mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
        folder_ = pattern;
        port_ = FreeTcpPort();
        std::ofstream conf(folder_ + "/mosquitto.conf");
        conf << "listener " << port_ << " 127.0.0.1\n"
             << "persistence false\n"
             << "log_dest file " << folder_ << "/mosquitto.log\n";
        if (passwd* pw = getpwuid(getuid())) conf << "user " << pw->pw_name << "\n";
        if (!options_.user.empty()) {
            const std::string file = folder_ + "/passwd";
            if (RunProgram({"mosquitto_passwd", "-b", "-c", file, options_.user, options_.password}) != 0)
                throw std::runtime_error("mosquitto_passwd failed");
            conf << "allow_anonymous false\npassword_file " << file << "\n";
        } else {
            conf << "allow_anonymous true\n";
        }
        if (options_.tls) {
            MakeCertificates();
            conf << "cafile " << CaFile() << "\ncertfile " << folder_ << "/server.crt\nkeyfile " << folder_
                 << "/server.key\ntls_version tlsv1.2\n";
        }
        conf.close();
        Start();
    }

    ~TestMosquitto() {
        Stop();
        std::filesystem::remove_all(folder_);
    }

    int Port() const { return port_; }
    // The broker's own log (connections are noted as "(p1, c1, k60)": protocol 3.1, clean, keep-alive).
    std::string LogText() const {
        std::ifstream in(folder_ + "/mosquitto.log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string CaFile() const { return folder_ + "/ca.crt"; }
    // A second authority the broker's certificate does not come from.
    std::string OtherCaFile() {
        const std::string key = folder_ + "/other.key", crt = folder_ + "/other.crt";
        RunProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", crt,
                    "-days", "2", "-subj", "/CN=Other Test CA"});
        return crt;
    }

    // Stops the broker by its pid; every client connection ends.
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
    }

private:
    void Start() {
        std::vector<std::string> args = {"mosquitto", "-c", folder_ + "/mosquitto.conf"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // Its complaints (running as root) stay out of the test output; the log file has the rest.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&pid_, "mosquitto", &quiet, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (rc != 0) throw std::runtime_error("cannot start mosquitto");
        for (int i = 0; i < 500 && !CanConnectTcp(port_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!CanConnectTcp(port_)) throw std::runtime_error("mosquitto did not listen");
    }

    void MakeCertificates() {
        const std::string f = folder_ + "/";
        std::ofstream(f + "san.ext") << "subjectAltName=IP:127.0.0.1,DNS:localhost\n";
        bool ok = RunProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", f + "ca.key",
                              "-out", f + "ca.crt", "-days", "2", "-subj", "/CN=Longshot Test CA"}) == 0 &&
                  RunProgram({"openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", f + "server.key", "-out",
                              f + "server.csr", "-subj", "/CN=127.0.0.1"}) == 0 &&
                  RunProgram({"openssl", "x509", "-req", "-in", f + "server.csr", "-CA", f + "ca.crt", "-CAkey",
                              f + "ca.key", "-CAcreateserial", "-out", f + "server.crt", "-days", "2", "-extfile",
                              f + "san.ext"}) == 0;
        if (!ok) throw std::runtime_error("openssl failed");
    }

    Options options_;
    std::string folder_;
    int port_ = 0;
    pid_t pid_ = 0;
};

// Answers requests on "ActivityConfig/#" and "RedeemCode/#" by the method topic (the request's
// topic without its message number), as the remote services' server would.
class TestResponder {
public:
    enum class Mode { Answer, Silent, Twice, NotJson };
    struct Request {
        std::string topic;
        std::string payload;
    };

    TestResponder(int port, const std::string& user = "", const std::string& password = "",
                  const std::string& caFile = "") {
        mosquitto_lib_init();
        handle_ = mosquitto_new(nullptr, true, this);
        mosquitto_int_option(handle_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V5);
        if (!user.empty()) mosquitto_username_pw_set(handle_, user.c_str(), password.c_str());
        if (!caFile.empty()) mosquitto_tls_set(handle_, caFile.c_str(), nullptr, nullptr, nullptr, nullptr);
        mosquitto_connect_v5_callback_set(handle_, [](mosquitto* m, void* self, int rc, int, const mosquitto_property*) {
            if (rc != 0) return;
            // No-local: the responder does not hear its own replies.
            (void)self;
            for (const char* t : {"ActivityConfig/#", "RedeemCode/#"})
                mosquitto_subscribe_v5(m, nullptr, t, 2, MQTT_SUB_OPT_NO_LOCAL, nullptr);
        });
        mosquitto_subscribe_callback_set(handle_, [](mosquitto*, void* self, int, int, const int*) {
            auto* r = static_cast<TestResponder*>(self);
            std::lock_guard<std::mutex> lock(r->lock_);
            if (++r->subscribed_ == 2) r->changed_.notify_all();
        });
        mosquitto_message_callback_set(handle_, [](mosquitto*, void* self, const mosquitto_message* msg) {
            static_cast<TestResponder*>(self)->OnRequest(msg);
        });
        if (mosquitto_connect(handle_, "127.0.0.1", port, 60) != MOSQ_ERR_SUCCESS)
            throw std::runtime_error("responder cannot connect");
        mosquitto_loop_start(handle_);
        std::unique_lock<std::mutex> lock(lock_);
        if (!changed_.wait_for(lock, std::chrono::seconds(5), [this] { return subscribed_ == 2; }))
            throw std::runtime_error("responder not subscribed");
    }

    ~TestResponder() {
        mosquitto_disconnect(handle_);
        mosquitto_loop_stop(handle_, false);
        mosquitto_destroy(handle_);
    }

    // The reply text for a method topic ("RedeemCode/HD_Redeem"); methods without one stay silent.
    // "%n" in it becomes the request's message number.
    void Answer(const std::string& method, const std::string& reply) {
        std::lock_guard<std::mutex> lock(lock_);
        table_[method] = reply;
    }
    void SetMode(Mode mode) {
        std::lock_guard<std::mutex> lock(lock_);
        mode_ = mode;
    }

    // A message of the server's own, not a reply.
    void Publish(const std::string& topic, const std::string& text) {
        mosquitto_publish(handle_, nullptr, topic.c_str(), static_cast<int>(text.size()), text.data(), 2, false);
    }

    // Waits (bounded) until `count` requests arrived; the requests so far.
    std::vector<Request> WaitForRequests(size_t count, int timeoutMs = 5000) {
        std::unique_lock<std::mutex> lock(lock_);
        changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return requests_.size() >= count; });
        return requests_;
    }
    std::vector<Request> Requests() {
        std::lock_guard<std::mutex> lock(lock_);
        return requests_;
    }

private:
    void OnRequest(const mosquitto_message* msg) {
        const std::string topic = msg->topic;
        const std::string payload(static_cast<const char*>(msg->payload), msg->payloadlen);
        std::string reply;
        Mode mode;
        {
            std::lock_guard<std::mutex> lock(lock_);
            requests_.push_back({topic, payload});
            changed_.notify_all();
            auto it = table_.find(topic.substr(0, topic.rfind('/')));
            if (it == table_.end()) return;
            reply = it->second;
            mode = mode_;
        }
        if (mode == Mode::Silent) return;
        if (mode == Mode::NotJson) reply = "<html>bad gateway</html>";
        for (size_t at = reply.find("%n"); at != std::string::npos; at = reply.find("%n"))
            reply.replace(at, 2, topic.substr(topic.rfind('/') + 1));
        const int times = mode == Mode::Twice ? 2 : 1;
        for (int i = 0; i < times; ++i)
            mosquitto_publish(handle_, nullptr, topic.c_str(), static_cast<int>(reply.size()), reply.data(), 2, false);
    }

    mosquitto* handle_ = nullptr;
    std::mutex lock_;
    std::condition_variable changed_;
    int subscribed_ = 0;  // subscriptions the broker acknowledged
    Mode mode_ = Mode::Answer;
    std::map<std::string, std::string> table_;
    std::vector<Request> requests_;
};

}  // namespace test_support
