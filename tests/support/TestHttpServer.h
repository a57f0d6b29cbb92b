#pragma once
// A real HTTP server on 127.0.0.1 and a free port, for the tests of web requests and downloads.
// It serves bodies from memory with byte ranges and can be told to fail, stall, ignore the range
// or cut a transfer, for a number of requests of one path. Header-only: the test folders that use
// it link Debian's cpp-httplib library.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Debian's library is built with OpenSSL support; the header must declare the same types.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#include <httplib.h>

#include "engine/core/Engine.h"

namespace test_support {

class TestHttpServer {
public:
    enum class Mode {
        Normal,
        Fail,         // answers with the status `value` and a short text body
        Stall,        // answers nothing until released or stopped
        IgnoreRange,  // answers 200 with the whole body whatever the range
        Cut,          // sends `value` bytes of the answer, then closes the connection
        CutWhole,     // answers 200 with the whole body whatever the range, closing after `value` bytes
        Hold,         // sends `value` bytes of the answer, then the rest once stalls are released
        Steps,        // sends `value` more bytes at each Step(), and the rest once stalls are released
        Endless,      // answers 200 with a body of no announced length that never ends
    };
    struct Request {
        std::string path;   // without the leading "/"
        std::string range;  // the "Range" header, empty when none was sent
        std::map<std::string, std::string> headers;
        std::string method;  // "GET" or "POST"
        std::string body;    // what a POST sent
    };

    TestHttpServer() {
        server_.Get(R"(/(.*))",
                    [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
        // A POST is answered like a GET of its path.
        server_.Post(R"(/(.*))",
                     [this](const httplib::Request& req, httplib::Response& res) { Handle(req, res); });
        // One request per connection, so stopping never waits for an idle kept-alive client.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the accept loop runs.
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~TestHttpServer() {
        ReleaseStalls();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    int Port() const { return port_; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

    void Serve(const std::string& path, std::string body) {
        std::lock_guard<std::mutex> guard(lock_);
        bodies_[path] = std::move(body);
    }
    // The next `times` requests of `path` are answered so (-1: all of them).
    void SetMode(const std::string& path, Mode mode, int value = 0, int times = -1) {
        std::lock_guard<std::mutex> guard(lock_);
        modes_[path] = {mode, value, times};
    }
    // Lets every answer in Steps mode send its next `value` bytes.
    void Step() {
        {
            std::lock_guard<std::mutex> guard(lock_);
            ++steps_;
        }
        wake_.notify_all();
    }
    void ReleaseStalls() {
        {
            std::lock_guard<std::mutex> guard(lock_);
            released_ = true;
        }
        wake_.notify_all();
    }

    std::vector<Request> Requests() const {
        std::lock_guard<std::mutex> guard(lock_);
        return requests_;
    }
    std::vector<Request> RequestsOf(const std::string& path) const {
        std::vector<Request> out;
        for (auto& r : Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

private:
    struct Rule {
        Mode mode = Mode::Normal;
        int value = 0;
        int times = -1;
    };

    void Handle(const httplib::Request& req, httplib::Response& res) {
        // The library would apply the range a second time to what we answer.
        const_cast<httplib::Request&>(req).ranges.clear();
        std::string path = req.matches[1];
        Rule rule;
        std::string body;
        bool found = false;
        {
            std::lock_guard<std::mutex> guard(lock_);
            Request seen{path, req.get_header_value("Range"), {}, req.method, req.body};
            for (auto& [name, value] : req.headers) seen.headers[name] = value;
            requests_.push_back(seen);
            if (auto it = modes_.find(path); it != modes_.end() && it->second.times != 0) {
                rule = it->second;
                if (it->second.times > 0) --it->second.times;
            }
            if (auto it = bodies_.find(path); it != bodies_.end()) {
                body = it->second;
                found = true;
            }
        }
        if (rule.mode == Mode::Stall) {
            std::unique_lock<std::mutex> wait(lock_);
            wake_.wait_for(wait, std::chrono::seconds(20), [this] { return released_; });
            res.status = 503;
            return;
        }
        if (rule.mode == Mode::Fail) {
            res.status = rule.value;
            res.set_content("failed on purpose", "text/plain");
            return;
        }
        if (rule.mode == Mode::Endless) {
            res.status = 200;
            res.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                static const std::string chunk(16 * 1024, 'x');
                return sink.is_writable() && sink.write(chunk.data(), chunk.size());
            });
            return;
        }
        if (!found) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        res.status = 200;
        std::string range = req.get_header_value("Range");
        if (rule.mode != Mode::IgnoreRange && rule.mode != Mode::CutWhole && !range.empty()) {
            long long size = static_cast<long long>(body.size());
            long long first = 0, last = size - 1;
            if (std::sscanf(range.c_str(), "bytes=%lld-%lld", &first, &last) < 1 || first >= size ||
                first < 0) {
                res.status = 416;
                res.set_header("Content-Range", "bytes */" + std::to_string(size));
                return;
            }
            last = std::min(last, size - 1);
            res.status = 206;
            res.set_header("Content-Range", "bytes " + std::to_string(first) + "-" + std::to_string(last) +
                                                "/" + std::to_string(size));
            body = body.substr(static_cast<size_t>(first), static_cast<size_t>(last - first + 1));
        }
        if (rule.mode == Mode::Cut || rule.mode == Mode::CutWhole) {
            auto shared = std::make_shared<std::string>(std::move(body));
            size_t cut = std::min(static_cast<size_t>(rule.value), shared->size());
            res.set_content_provider(shared->size(), "application/octet-stream",
                                     [shared, cut](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset >= cut) return false;  // closes the connection
                                         sink.write(shared->data() + offset, cut - offset);
                                         return true;
                                     });
            return;
        }
        if (rule.mode == Mode::Hold) {
            auto shared = std::make_shared<std::string>(std::move(body));
            size_t hold = std::min(static_cast<size_t>(rule.value), shared->size());
            res.set_content_provider(shared->size(), "application/octet-stream",
                                     [this, shared, hold](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset < hold)
                                             return sink.write(shared->data() + offset, hold - offset);
                                         std::unique_lock<std::mutex> wait(lock_);
                                         wake_.wait_for(wait, std::chrono::seconds(20),
                                                        [this] { return released_; });
                                         wait.unlock();
                                         return sink.write(shared->data() + offset, shared->size() - offset);
                                     });
            return;
        }
        if (rule.mode == Mode::Steps) {
            auto shared = std::make_shared<std::string>(std::move(body));
            const size_t chunk = static_cast<size_t>(rule.value);
            res.set_content_provider(
                shared->size(), "application/octet-stream",
                [this, shared, chunk](size_t offset, size_t, httplib::DataSink& sink) {
                    std::unique_lock<std::mutex> wait(lock_);
                    auto allowed = [&] {
                        return released_ ? shared->size() : std::min(shared->size(), steps_ * chunk);
                    };
                    wake_.wait_for(wait, std::chrono::seconds(20), [&] { return allowed() > offset; });
                    const size_t end = allowed();
                    wait.unlock();
                    if (end <= offset) return false;
                    return sink.write(shared->data() + offset, end - offset);
                });
            return;
        }
        res.set_content(body, "application/octet-stream");
    }

    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;

    mutable std::mutex lock_;  // guards everything below
    std::condition_variable wake_;
    bool released_ = false;
    size_t steps_ = 0;  // Step() calls so far
    std::map<std::string, std::string> bodies_;
    std::map<std::string, Rule> modes_;
    std::vector<Request> requests_;
};

// Runs frames until the predicate holds or `seconds` of wall time have passed. Real transfers run
// beside the frames, so each frame leaves them a millisecond.
inline bool RunFramesUntil(const std::function<bool()>& predicate, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        engine::Engine::Frame();
        if (predicate()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return predicate();
}

}  // namespace test_support
