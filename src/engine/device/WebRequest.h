#pragma once
// HTTP GET and form POST requests (and local "file:///" reads) run by one libcurl worker thread. What the worker
// receives is handed to the request at the start of a frame, so within a frame a request's state
// stands still and the game reads it without locks. The engine never judges a status: a finished
// transfer is a success whatever the server answered; only transport failures are errors.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class WebResult {
    InProgress,       // not sent, or still running
    Success,          // the transfer finished; the status code tells what the server said
    ConnectionError,  // no connection, or it broke off (a cut transfer) before the body was complete
    TimeOut,          // the whole-request time-out ran out
    DataError,        // the body could not be written to its file
    TooLarge,         // the answer announced or sent more than the request's byte limit
};

class WebRequest {
public:
    // --- building (before Send) ---
    static std::shared_ptr<WebRequest> Get(const std::string& url);
    // A POST of the fields as an "application/x-www-form-urlencoded" form, in the order given.
    static std::shared_ptr<WebRequest> Post(const std::string& url,
                                            const std::vector<std::pair<std::string, std::string>>& fields);
    // The encoded form a POST sends: name=value pairs joined by "&", each side percent-encoded.
    static std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);
    void SetRequestHeader(const std::string& name, const std::string& value);
    // Appends the body to a file (created when missing) instead of keeping it in memory.
    void AppendToFile(const std::string& path);
    int timeout = 0;  // seconds for the whole request, 0 = none
    // Body bytes the answer may hold, 0 = no limit. Past it the transfer stops and fails, so a
    // hostile or broken server cannot grow the game's memory or file without bound.
    int64_t maxBytes = 0;

    // Hands the request to the worker; a second call does nothing.
    void Send();

    // --- state (changes only at frame starts) ---
    bool IsDone() const { return result_ != WebResult::InProgress; }
    WebResult Result() const { return result_; }
    // Connection failure, cut transfer or time-out: the status code then says nothing reliable.
    bool IsNetworkError() const {
        return result_ == WebResult::ConnectionError || result_ == WebResult::TimeOut;
    }
    bool IsTimeOut() const { return result_ == WebResult::TimeOut; }
    long ResponseCode() const { return status_; }  // 0 until the response headers have arrived
    const std::string& Error() const { return error_; }
    // The body bytes received so far (memory mode; empty when written to a file).
    const std::string& Data() const { return data_; }
    int64_t DownloadedBytes() const { return received_; }
    // Share of the announced body length received; 1 once done, 0 while the length is unknown.
    float DownloadProgress() const;
    const std::string& Url() const { return url_; }
    const std::string& Method() const { return method_; }
    const std::map<std::string, std::string>& RequestHeaders() const { return headers_; }

    // --- release ---
    // Stops a running transfer at once; the state keeps what had arrived. Also done on destruction.
    void Dispose();
    ~WebRequest();

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    struct Transfer;  // the part shared with the worker thread

private:
    explicit WebRequest(std::string url);
    friend class WebRequests;
    void TakeFromWorker();  // frame start: copies what the worker has received

    std::string url_;
    std::string method_ = "GET";
    std::string body_;  // the encoded form of a POST
    std::map<std::string, std::string> headers_;
    std::string filePath_;  // empty: the body stays in memory
    std::shared_ptr<Transfer> transfer_;
    bool sent_ = false;
    bool disposed_ = false;

    WebResult result_ = WebResult::InProgress;
    long status_ = 0;
    std::string error_;
    std::string data_;
    int64_t received_ = 0;   // body bytes, also when written to a file
    int64_t expected_ = -1;  // announced body length, -1 when unknown
};

// The requests in flight, for tests.
class WebRequests {
public:
    static int Running();  // sent, not yet done and not disposed
    // Takes the worker's news into every live request; the frame loop calls it at each frame start.
    static void TakeAll();
};

}  // namespace engine
