/*
 * Runs HTTP transfers on one background thread and hands what arrives to the main thread through a
 * Transfer that both sides hold by shared pointer. Send copies the request's settings into a new
 * Transfer and puts it in the worker's inbox; the worker gives it a curl handle, and the curl
 * callbacks and Finish write bytes, counts and the outcome under the transfer's lock. At a frame
 * start TakeAll copies that block into the live requests and drops the finished ones from the
 * list. Dispose takes a request off the list before it asks the worker to cancel.
 */
#include "engine/device/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// Owned jointly, so a request can be destroyed while curl still writes here through the raw
// pointers given to it as callback data.
struct WebRequest::Transfer {
    // Fixed before the worker sees the transfer.
    std::string url;
    bool post = false;
    std::string body;  // sent as it is; curl reads it in place
    std::map<std::string, std::string> headers;
    std::string filePath;
    long timeoutMs = 0;
    int64_t maxBytes = 0;  // 0 = no limit

    std::mutex lock;    // guards the block below, shared by the worker and the main thread
    std::string fresh;  // body bytes the main thread has not taken yet
    int64_t received = 0;
    // Stays -1 when the server announces no length.
    int64_t expected = -1;
    long status = 0;
    // Written in the same lock hold as result and error, so a reader that sees it true sees both
    // of them complete.
    bool finished = false;
    WebResult result = WebResult::InProgress;
    std::string error;

    // The worker thread's own.
    CURL* easy = nullptr;
    // curl keeps a pointer to this list, not a copy, so it must outlive the easy handle.
    curl_slist* headerList = nullptr;
    FILE* file = nullptr;
    bool writeFailed = false;
    bool tooLarge = false;  // the answer ran past maxBytes
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

namespace {

using Transfer = WebRequest::Transfer;

// Set once the worker is gone at exit, so a request released later does not reach for it.
std::atomic<bool> workerGone{false};

// Any return value other than n makes curl stop with CURLE_WRITE_ERROR; the two flags tell Finish
// which reason it was. A piece that would pass the limit is refused whole: with maxBytes 100 and
// 90 received, 10 more bytes are taken, but a piece of 11 stores nothing.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // Read without the lock: only this thread writes the count.
    if (t->maxBytes > 0 && t->received + static_cast<int64_t>(n) > t->maxBytes) {
        t->tooLarge = true;
        return 0;
    }
    if (t->file) {
        // Flushed at once: the file's length is the progress a reader sees.
        if (std::fwrite(data, 1, n, t->file) != n || std::fflush(t->file) != 0) {
            t->writeFailed = true;
            return 0;
        }
    }
    std::lock_guard<std::mutex> guard(t->lock);
    // In file mode the bytes are not kept in memory, yet the count below still advances, so
    // progress works in both modes.
    if (!t->file) t->fresh.append(data, n);
    t->received += static_cast<int64_t>(n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    // curl passes one complete header line per call, so a line of just "\r\n" or "\n" marks the
    // end of a block.
    bool blankLine = n <= 2 && n > 0 && (data[0] == '\r' || data[0] == '\n');
    if (!blankLine) return n;
    // A header block ended. Interim answers and redirects being followed are not the response.
    long status = 0;
    curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    char* redirect = nullptr;
    curl_easy_getinfo(t->easy, CURLINFO_REDIRECT_URL, &redirect);
    // An interim 100 leaves here with the shared status still 0 and the length still -1; returning
    // n lets curl go on.
    if (status < 200 || (status >= 300 && status < 400 && redirect)) return n;
    curl_off_t length = -1;
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // An unknown length is -1 and never passes this test; OnBody then enforces the limit as the
    // bytes come in.
    if (t->maxBytes > 0 && length > t->maxBytes) {
        t->tooLarge = true;  // refused before a byte of it is read
        return 0;
    }
    std::lock_guard<std::mutex> guard(t->lock);
    t->status = status;
    t->expected = length;
    return n;
}

// One thread runs every transfer through a curl multi handle; requests are added and cancelled
// through a locked inbox and a wake-up of the multi handle's poll.
class Worker {
public:
    // Built on first use, so a run that sends nothing starts no thread.
    static Worker& Get() {
        static Worker worker;
        return worker;
    }

    // The wake-up is not lost if the worker is busy: curl remembers it and the next poll returns
    // at once.
    void Add(std::shared_ptr<Transfer> t) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            adds_.push_back(std::move(t));
        }
        curl_multi_wakeup(multi_);
    }

    // The shared pointer in the inbox keeps the transfer alive even when the request is being
    // destroyed.
    void Cancel(std::shared_ptr<Transfer> t) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            cancels_.push_back(std::move(t));
        }
        curl_multi_wakeup(multi_);
    }

    // The order matters: the thread must have left Run, which detaches the remaining easy handles,
    // before the multi handle is cleaned up.
    ~Worker() {
        {
            std::lock_guard<std::mutex> guard(lock_);
            stop_ = true;
        }
        curl_multi_wakeup(multi_);
        if (thread_.joinable()) thread_.join();
        curl_multi_cleanup(multi_);
        workerGone = true;
    }

private:
    // The multi handle must exist before the thread starts, since Run uses it straight away.
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { Run(); });
    }

    void Run() {
        for (;;) {
            // Swapping into local lists keeps the lock short, so a Send on the main thread never
            // waits for network work.
            std::vector<std::shared_ptr<Transfer>> adds, cancels;
            {
                std::lock_guard<std::mutex> guard(lock_);
                if (stop_) break;
                adds.swap(adds_);
                cancels.swap(cancels_);
            }
            // Adds go before cancels: a request sent and disposed within one turn then has a
            // handle for its cancel to find. The other way round the cancel would be skipped and
            // the transfer would run on.
            for (auto& t : adds) Begin(t);
            for (auto& t : cancels) {
                // The handle is null when the transfer already finished or its file could not be
                // opened; there is nothing left to stop then.
                if (t->easy) Finish(*t, CURLE_ABORTED_BY_CALLBACK, true);
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = active_.find(msg->easy_handle);
                if (it == active_.end()) continue;
                // Finish erases the map entry, which may be the last owner, so this copy keeps the
                // transfer alive during the call.
                auto keep = it->second;
                Finish(*keep, msg->data.result, false);
            }
            // Sleeps until a socket is ready, a wake-up comes or a second has passed.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
        }
        // Iterates over a copy because Finish erases from active_.
        auto rest = active_;
        for (auto& [easy, t] : rest) Finish(*t, CURLE_ABORTED_BY_CALLBACK, true);
    }

    void Begin(const std::shared_ptr<Transfer>& t) {
        if (!t->filePath.empty()) {
            // Append mode keeps what the file already holds, so the body is added after it.
            t->file = std::fopen(t->filePath.c_str(), "ab");
            if (!t->file) {
                std::lock_guard<std::mutex> guard(t->lock);
                t->result = WebResult::DataError;
                t->error = "cannot open " + t->filePath + " for writing";
                t->finished = true;
                return;
            }
        }
        CURL* easy = curl_easy_init();
        t->easy = easy;
        // curl copies each line, so the temporary text may go. Without headers the list stays
        // null, which adds none.
        for (auto& [name, value] : t->headers)
            t->headerList = curl_slist_append(t->headerList, (name + ": " + value).c_str());
        curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
        if (t->post) {
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, t->body.c_str());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size()));
        } else {
            curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        }
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headerList);
        // Keeps curl from using signals for time-outs, which does not work well with several
        // threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        if (t->timeoutMs > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, t->timeoutMs);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 32L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        // A local file can be requested directly, but a redirect that leads to one fails the
        // transfer.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
        // The map entry owns the transfer while curl holds only raw pointers to it.
        active_[easy] = t;
        curl_multi_add_handle(multi_, easy);
    }

    // Reads the status first, because the cleanup destroys the handle that holds it. The header
    // list is freed only after that handle.
    void Finish(Transfer& t, CURLcode code, bool cancelled) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(multi_, t.easy);
        active_.erase(t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
        curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
        // Closed before finished is set, so a request seen as done has its file complete and
        // closed.
        if (t.file) std::fclose(t.file);
        t.file = nullptr;
        // A cancelled transfer publishes no outcome; its request is off the live list or the
        // program is ending.
        if (cancelled) return;

        std::lock_guard<std::mutex> guard(t.lock);
        // A failed file write and an answer past the limit both arrive as CURLE_WRITE_ERROR, so
        // the flags decide between them.
        if (code == CURLE_OK) {
            t.result = WebResult::Success;
            t.status = status;
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            t.result = WebResult::TimeOut;
        } else if (code == CURLE_WRITE_ERROR && t.writeFailed) {
            t.result = WebResult::DataError;
        } else if (t.tooLarge) {
            t.result = WebResult::TooLarge;
        } else {
            t.result = WebResult::ConnectionError;
        }
        if (t.result == WebResult::TooLarge)
            t.error = "the answer passed the limit of " + std::to_string(t.maxBytes) + " bytes";
        else if (code != CURLE_OK)
            t.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
        t.finished = true;
    }

    std::mutex lock_;  // guards the inbox and the stop flag
    std::vector<std::shared_ptr<Transfer>> adds_;
    std::vector<std::shared_ptr<Transfer>> cancels_;
    bool stop_ = false;

    CURLM* multi_ = nullptr;
    std::map<CURL*, std::shared_ptr<Transfer>> active_;  // the worker thread's own
    std::thread thread_;
};

// Requests sent and not yet done or released; main thread only. Never destroyed, so a request
// held by a global still finds it when it is released at exit.
std::vector<WebRequest*>& Live_WebRequest() {
    static auto* live = new std::vector<WebRequest*>;
    return *live;
}

// Harmless when the request is not listed, as when Dispose follows a finished transfer.
void Forget_WebRequest(WebRequest* request) {
    std::erase(Live_WebRequest(), request);
}

}  // namespace

// --- building ---

WebRequest::WebRequest(std::string url) : url_(std::move(url)) {}

// The constructor is private, which rules out std::make_shared.
std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return std::shared_ptr<WebRequest>(new WebRequest(url));
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url,
                                             const std::vector<std::pair<std::string, std::string>>& fields) {
    auto request = std::shared_ptr<WebRequest>(new WebRequest(url));
    request->method_ = "POST";
    request->body_ = EncodeForm(fields);
    request->headers_["Content-Type"] = "application/x-www-form-urlencoded";
    return request;
}

// For example the pair "a b", "1/2&3" becomes "a+b=1%2F2%263".
std::string WebRequest::EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    // Unreserved characters stay, a space becomes "+", every other byte "%XX".
    auto encode = [](const std::string& text) {
        static const char* hex = "0123456789ABCDEF";
        std::string out;
        // Unsigned, so bytes above 127 are valid for isalnum and give table indexes from 0 to 15:
        // 0xC3 gives "C" and "3".
        for (unsigned char c : text) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                out += static_cast<char>(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
        return out;
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += encode(name) + "=" + encode(value);
    }
    return body;
}

void WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    headers_[name] = value;
}

void WebRequest::AppendToFile(const std::string& path) {
    filePath_ = path;
}

// A request is good for one use. Its settings are copied here, so changing headers or limits
// afterwards does not affect the transfer.
void WebRequest::Send() {
    if (sent_ || disposed_) return;
    sent_ = true;
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        Engine::AddSystem(Engine::Pass::FrameStart, &WebRequests::TakeAll);
    }
    transfer_ = std::make_shared<Transfer>();
    transfer_->url = url_;
    transfer_->post = method_ == "POST";
    transfer_->body = body_;
    transfer_->headers = headers_;
    transfer_->filePath = filePath_;
    transfer_->timeoutMs = timeout > 0 ? static_cast<long>(timeout) * 1000 : 0;
    transfer_->maxBytes = std::max<int64_t>(maxBytes, 0);
    // The list holds a bare pointer, which the destructor removes through Dispose.
    Live_WebRequest().push_back(this);
    Worker::Get().Add(transfer_);
}

// --- state ---

float WebRequest::DownloadProgress() const {
    // Checked first, so a finished transfer reports 1 even if its length was never announced.
    if (result_ == WebResult::Success) return 1.0f;
    if (expected_ <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(received_) / static_cast<float>(expected_));
}

// The last bytes and the outcome are taken under one lock, so a request that turns done already
// has its whole body. Clearing fresh makes sure each byte is appended once.
void WebRequest::TakeFromWorker() {
    if (!transfer_ || IsDone()) return;
    std::lock_guard<std::mutex> guard(transfer_->lock);
    data_.append(transfer_->fresh);
    transfer_->fresh.clear();
    received_ = transfer_->received;
    expected_ = transfer_->expected;
    status_ = transfer_->status;
    if (transfer_->finished) {
        result_ = transfer_->result;
        error_ = transfer_->error;
    }
}

// --- release ---

void WebRequest::Dispose() {
    // Makes a second call harmless, such as the destructor's after an explicit Dispose. A request
    // released while running keeps InProgress, so IsDone stays false.
    if (disposed_) return;
    disposed_ = true;
    Forget_WebRequest(this);
    if (sent_ && !IsDone() && transfer_ && !workerGone) Worker::Get().Cancel(transfer_);
}

WebRequest::~WebRequest() {
    Dispose();
}

// --- in flight ---

int WebRequests::Running() {
    return static_cast<int>(Live_WebRequest().size());
}

void WebRequests::TakeAll() {
    // A copy, because Forget_WebRequest changes the list during the loop.
    auto live = Live_WebRequest();
    for (WebRequest* request : live) {
        request->TakeFromWorker();
        if (request->IsDone()) Forget_WebRequest(request);
    }
}

}  // namespace engine
