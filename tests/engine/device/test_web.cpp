// Web requests against a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"
#include "engine/device/WebRequest.h"
#include "support/TestHttpServer.h"

using namespace engine;
using test_support::RunFramesUntil;
using test_support::TestHttpServer;
using Mode = TestHttpServer::Mode;

namespace {

// A request still held by a global when the program ends is released after the engine's own
// statics are gone.
std::shared_ptr<WebRequest> heldAtExit;

// Repeats the alphabet, so a byte's value follows from its offset: a slice starting at 400 begins
// with 'k', because 400 % 26 is 10. Comparing with a substr of the same pattern therefore shows up
// lost or shifted bytes, not just a wrong length.
std::string Pattern(size_t size) {
    std::string body(size, '\0');
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + i % 26);
    return body;
}

// Each test gets its own server, so its request log starts empty and its modes start fresh. A test
// builds a request with Fetch, sends it, and then steps frames with Finish, since results reach
// the request only while frames run.
class WebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        server.Serve("files/a.bin", Pattern(1000));
    }

    // Builds the request without sending it, so a test can still add headers, a byte limit or a
    // target file before Send. The path is joined straight to the base URL, so it is passed
    // without a leading slash. The timeout is in seconds.
    std::shared_ptr<WebRequest> Fetch(const std::string& path, int timeout = 5) {
        auto request = WebRequest::Get(server.BaseUrl() + path);
        request->timeout = timeout;
        return request;
    }

    // True means only that the request ended, perhaps with an error, so callers still check
    // Result. False means the wait ran out first.
    static bool Finish(const std::shared_ptr<WebRequest>& request, double seconds = 5) {
        return RunFramesUntil([&] { return request->IsDone(); }, seconds);
    }

    TestHttpServer server;
};

}  // namespace

TEST_F(WebRequestTest, SendsItsHeadersAndReportsTheStatusAndBodyAtAFrameStart) {
    auto request = Fetch("files/a.bin");
    // The last offset of the body is 999, so this range reaches past the end and is cut to what
    // exists: 1000 - 400 = 600 bytes, answered with 206.
    request->SetRequestHeader("Range", "bytes=400-1000");
    request->SetRequestHeader("X-Probe", "1");
    request->Send();

    // However fast the server is, nothing reaches the request between frames.
    for (int i = 0; i < 5000 && server.Requests().empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The loop above shows only that the server saw the request. This pause gives the answer time
    // to arrive too, so the next two checks would catch a worker that wrote to the request outside
    // a frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(request->IsDone());
    EXPECT_EQ(request->DownloadedBytes(), 0);

    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->Result(), WebResult::Success);
    EXPECT_EQ(request->ResponseCode(), 206);
    EXPECT_EQ(request->Data(), Pattern(1000).substr(400));
    EXPECT_EQ(request->DownloadedBytes(), 600);
    EXPECT_FLOAT_EQ(request->DownloadProgress(), 1.0f);
    EXPECT_TRUE(request->Error().empty());
    // This has to be an ASSERT, because the lines below index the first entry.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].range, "bytes=400-1000");
    EXPECT_EQ(server.Requests()[0].headers.at("X-Probe"), "1");
}

TEST_F(WebRequestTest, AnHttpErrorIsAStatusAndARefusedConnectionIsANetworkError) {
    auto missing = Fetch("files/none.bin");
    missing->Send();
    auto failing = Fetch("files/a.bin");
    // Fetch has not sent anything yet, so the mode is in place before the request goes out. It is
    // set by path and leaves the 404 request alone.
    server.SetMode("files/a.bin", Mode::Fail, 500);
    failing->Send();
    int closedPort;
    {
        // A short-lived server supplies a port number that was just free to bind. Once the scope
        // ends nothing listens there, and a connection to it is refused.
        TestHttpServer gone;
        closedPort = gone.Port();
    }
    auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x");
    refused->Send();

    ASSERT_TRUE(
        RunFramesUntil([&] { return missing->IsDone() && failing->IsDone() && refused->IsDone(); }, 5));
    // Success means an HTTP exchange was completed, whatever its status. Callers must read
    // ResponseCode to tell a 404 or 500 from a 200.
    EXPECT_EQ(missing->Result(), WebResult::Success);
    EXPECT_FALSE(missing->IsNetworkError());
    EXPECT_EQ(missing->ResponseCode(), 404);
    EXPECT_EQ(failing->ResponseCode(), 500);
    EXPECT_EQ(failing->Data(), "failed on purpose");

    EXPECT_EQ(refused->Result(), WebResult::ConnectionError);
    EXPECT_TRUE(refused->IsNetworkError());
    EXPECT_FALSE(refused->IsTimeOut());
    // No answer arrived, so there is no status to report and the code stays 0.
    EXPECT_EQ(refused->ResponseCode(), 0);
    EXPECT_FALSE(refused->Error().empty());
}

TEST_F(WebRequestTest, TheTimeOutBoundsTheWholeRequest) {
    server.SetMode("files/a.bin", Mode::Stall);
    auto request = Fetch("files/a.bin", 1);
    auto start = std::chrono::steady_clock::now();
    request->Send();

    // The wait of 5 seconds is longer than the request's limit of 1, so it is the request's own
    // time-out that ends it.
    ASSERT_TRUE(Finish(request, 5));
    // The lower bound shows that the request did not give up early, with 100 ms of slack for timer
    // differences. The steady clock is unaffected by changes to the system time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    EXPECT_EQ(request->Result(), WebResult::TimeOut);
    // A time-out has its own result but still counts as a network error, so IsNetworkError alone
    // does not tell it from a refused connection.
    EXPECT_TRUE(request->IsNetworkError());
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebRequestTest, BytesCanBeReadWhileTheTransferRunsAndACutIsANetworkError) {
    server.SetMode("files/a.bin", Mode::Hold, 300, 1);
    auto held = Fetch("files/a.bin");
    held->Send();
    // Waiting for exact equality works because the server stops after 300 bytes until
    // ReleaseStalls, so the count cannot run past it between two frames.
    ASSERT_TRUE(RunFramesUntil([&] { return held->DownloadedBytes() == 300; }, 5));
    EXPECT_FALSE(held->IsDone());
    EXPECT_EQ(held->Data(), Pattern(300));
    // Progress is measured against the full body: 300 of 1000 bytes.
    EXPECT_NEAR(held->DownloadProgress(), 0.3f, 1e-6);
    server.ReleaseStalls();
    ASSERT_TRUE(Finish(held));
    EXPECT_EQ(held->Data(), Pattern(1000));

    server.SetMode("files/a.bin", Mode::Cut, 450, 1);
    auto cut = Fetch("files/a.bin");
    cut->Send();
    ASSERT_TRUE(Finish(cut));
    // The connection closes after 450 of the 1000 bytes. The request fails, yet the bytes that did
    // arrive stay readable.
    EXPECT_EQ(cut->Result(), WebResult::ConnectionError);
    EXPECT_TRUE(cut->IsNetworkError());
    EXPECT_EQ(cut->Data(), Pattern(450));
}

TEST_F(WebRequestTest, ABodyIsAppendedToAFileAndALocalFileCanBeRead) {
    namespace fs = std::filesystem;
    // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/longshot-web-XXXXXX";
    std::string folder = mkdtemp(pattern);
    std::string file = folder + "/part.temp";
    // The existing text shows whether the transfer appends: truncating the file would lose
    // "head:".
    ASSERT_TRUE(Paths::WriteText(file, "head:"));

    auto request = Fetch("files/a.bin");
    request->SetRequestHeader("Range", "bytes=990-");
    request->AppendToFile(file);
    request->Send();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->Result(), WebResult::Success);
    // Offsets 990 to 999 make 10 bytes, so the file ends up as "head:cdefghijkl". The count covers
    // the transfer alone, not the 5 bytes already in the file.
    EXPECT_EQ(request->DownloadedBytes(), 10);
    // A body sent to a file is not kept in memory as well.
    EXPECT_TRUE(request->Data().empty());
    EXPECT_EQ(Paths::ReadText(file), "head:" + Pattern(1000).substr(990));

    // A local file request reads a file of the device the same way.
    auto local = WebRequest::Get("file://" + file);
    local->Send();
    ASSERT_TRUE(Finish(local));
    EXPECT_EQ(local->Result(), WebResult::Success);
    EXPECT_EQ(local->Data(), "head:" + Pattern(1000).substr(990));

    auto unwritable = Fetch("files/a.bin");
    unwritable->AppendToFile(folder + "/no/such/folder/file");
    unwritable->Send();
    ASSERT_TRUE(Finish(unwritable));
    // A file that cannot be opened has a result of its own, so callers can tell a local storage
    // problem from a connection problem.
    EXPECT_EQ(unwritable->Result(), WebResult::DataError);
    EXPECT_FALSE(unwritable->IsNetworkError());
    fs::remove_all(folder);
}

// An answer past the request's limit fails naming the limit, whether its length is announced or it
// never ends, and nothing beyond the limit is kept in memory or in the file.
TEST_F(WebRequestTest, AnAnswerPastItsByteLimitFailsAndKeepsNoMore) {
    server.Serve("files/big.bin", Pattern(200'000));
    server.SetMode("endless", Mode::Endless);
    char pattern[] = "/tmp/longshot-web-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    for (const char* path : {"files/big.bin", "endless"}) {
        for (bool toFile : {false, true}) {
            SCOPED_TRACE(std::string(path) + (toFile ? " to a file" : " in memory"));
            const std::string file = folder + "/part" + std::to_string(toFile);
            auto request = Fetch(path);
            request->maxBytes = 50'000;
            if (toFile) request->AppendToFile(file);
            request->Send();
            ASSERT_TRUE(Finish(request));
            EXPECT_EQ(request->Result(), WebResult::TooLarge);
            EXPECT_FALSE(request->IsNetworkError());
            EXPECT_EQ(request->Error(), "the answer passed the limit of 50000 bytes");
            // An upper bound rather than an exact count, because how much arrived before the
            // request was stopped is not fixed.
            EXPECT_LE(request->DownloadedBytes(), 50'000);
            EXPECT_LE(request->Data().size(), 50'000u);
            if (toFile) EXPECT_LE(Paths::Size(file), 50'000);
        }
    }
    // An answer of exactly the limit is whole.
    auto exact = Fetch("files/a.bin");
    // Tests the boundary: 1000 bytes against a limit of 1000 pass, so only a longer answer fails.
    exact->maxBytes = 1000;
    exact->Send();
    ASSERT_TRUE(Finish(exact));
    EXPECT_EQ(exact->Result(), WebResult::Success);
    EXPECT_EQ(exact->Data(), Pattern(1000));
    std::filesystem::remove_all(folder);
}

TEST_F(WebRequestTest, ReleasingARunningRequestStopsItAtOnce) {
    server.SetMode("files/a.bin", Mode::Stall);
    // With a limit of 20 seconds the stalled request cannot time out during the wait below, so
    // Dispose is what ends it.
    auto request = Fetch("files/a.bin", 20);
    request->Send();
    // Waits until the server has seen the request, so that it is really in flight when it is
    // released.
    ASSERT_TRUE(RunFramesUntil([&] { return !server.Requests().empty(); }, 5));
    EXPECT_EQ(WebRequests::Running(), 1);

    request->Dispose();
    // The count drops before another frame runs. The frames after it would bring out a late
    // completion.
    EXPECT_EQ(WebRequests::Running(), 0);
    Engine::RunFrames(3);
    EXPECT_FALSE(request->IsDone());  // a released request keeps what it had

    // The worker goes on with other transfers.
    server.SetMode("files/a.bin", Mode::Normal);
    auto next = Fetch("files/a.bin");
    next->Send();
    ASSERT_TRUE(Finish(next));
    EXPECT_EQ(next->ResponseCode(), 200);
}

TEST_F(WebRequestTest, ARequestHeldByAGlobalIsReleasedSafelyAtExit) {
    server.SetMode("files/a.bin", Mode::Stall);
    // The server goes away with the fixture, while the global keeps the request until the
    // program's statics are destroyed.
    heldAtExit = Fetch("files/a.bin", 20);
    heldAtExit->Send();
    ASSERT_TRUE(RunFramesUntil([&] { return !server.Requests().empty(); }, 5));
    EXPECT_EQ(WebRequests::Running(), 1);
    // The process ends with the request running; the sanitizer build checks the release.
}

TEST_F(WebRequestTest, APostSendsItsFieldsAsAnEncodedFormAndReadsTheAnswer) {
    // Built directly because Fetch only makes GET requests. The values cover a space, the two
    // separators of the form syntax and an empty value.
    auto request = WebRequest::Post(server.BaseUrl() + "files/a.bin", {{"name", "a b&c=d"}, {"id", "7"}, {"e", ""}});
    request->timeout = 5;
    EXPECT_EQ(request->Method(), "POST");
    request->Send();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->Result(), WebResult::Success);
    EXPECT_EQ(request->Data(), Pattern(1000));
    ASSERT_EQ(server.Requests().size(), 1u);
    const auto seen = server.Requests()[0];  // a copy: Requests() answers a snapshot
    EXPECT_EQ(seen.method, "POST");
    // Fields keep their order, a space becomes '+', and '&' and '=' inside a value are escaped so
    // they cannot split it. An empty value keeps its '='.
    EXPECT_EQ(seen.body, "name=a+b%26c%3Dd&id=7&e=");
    EXPECT_EQ(seen.headers.at("Content-Type"), "application/x-www-form-urlencoded");
}

TEST(WebFormTest, EveryByteOutsideTheUnreservedSetIsEscaped) {
    EXPECT_EQ(WebRequest::EncodeForm({}), "");
    EXPECT_EQ(WebRequest::EncodeForm({{"k~-_.", "Az09"}}), "k~-_.=Az09");
    // Escaping works byte by byte, so a two-byte UTF-8 character gives two escapes in upper-case
    // hex. A literal '+' must be escaped, or it would read back as a space.
    EXPECT_EQ(WebRequest::EncodeForm({{"\xc3\xa9", "/?+%"}}), "%C3%A9=%2F%3F%2B%25");
}
