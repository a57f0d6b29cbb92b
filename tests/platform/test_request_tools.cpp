// The request tools beside the game's own GET: the blocking GET, the request task queue and the
// browser opener.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <stdexcept>

#include "engine/device/Device.h"
#include "platform/HttpUtil.h"
#include "platform/NetWorkHttp.h"
#include "platform/TaskHttp.h"
#include "platform/TaskQueneManager.h"
#include "support/TestHttpServer.h"

namespace {

TEST(HttpUtilTest, ABlockingGetGivesTheBodyAndRefusesWhatIsNoWebAddress) {
    // Held by pointer so that the server can be ended in the middle of the test.
    auto server = std::make_unique<test_support::TestHttpServer>();
    server->Serve("ServerTime/", R"({"data":{"currentTime":"2026-05-01 12:00:00"}})");
    EXPECT_EQ(SDK::HttpUtil::Get(server->BaseUrl() + "ServerTime/"),
              R"({"data":{"currentTime":"2026-05-01 12:00:00"}})");
    EXPECT_THROW(SDK::HttpUtil::Get("file:///etc/hostname"), std::runtime_error);
    // The address is copied while the server still exists; after the reset nobody listens there,
    // and the GET must throw instead of returning an empty body.
    const std::string closed = server->BaseUrl();
    server.reset();
    EXPECT_THROW(SDK::HttpUtil::Get(closed + "ServerTime/"), std::runtime_error);
}

TEST(TaskQueueTest, TheQueueReportsOnceItsLastTaskHasEnded) {
    int finished = 0;
    std::vector<std::string> heard;
    auto queue = Wexlo::TaskQueneManager::Create([&] { ++finished; });
    // The three callbacks are, in order, for data, for a failure and for a system failure; a null
    // one is skipped. The test reports the outcomes by hand below.
    auto first = Wexlo::TaskHttp::Create("a", "GET", {}, nullptr, [&](int32_t code) { heard.push_back("fail " + std::to_string(code)); },
                                         nullptr);
    auto second = Wexlo::TaskHttp::Create("b", "GET", {}, [&](const nlohmann::json& d) { heard.push_back(d.dump()); },
                                          nullptr, nullptr);
    queue->AddTask(first);
    queue->AddTask(second);
    EXPECT_EQ(first->_type, Wexlo::TaskType::Task_Http);
    queue->ExecuteAll();
    EXPECT_EQ(first->_state, Wexlo::TaskBase::Running);
    EXPECT_EQ(second->_state, Wexlo::TaskBase::Running);

    first->OnSendFail(7);
    EXPECT_EQ(first->_state, Wexlo::TaskBase::Finished);
    // The second task is still running, so the queue must not report yet.
    EXPECT_EQ(finished, 0);
    second->OnSendSysFail(3);  // no system-failure callback: only the end is heard
    EXPECT_EQ(heard, std::vector<std::string>{"fail 7"});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(queue->Count(), 0u);
}

TEST(TaskQueueTest, APlainTaskDoesNothingAndEndsWhenTold) {
    int finished = 0;
    auto queue = Wexlo::TaskQueneManager::Create([&] { ++finished; });
    auto task = std::make_shared<Wexlo::TaskBase>();
    EXPECT_EQ(task->_type, Wexlo::TaskType::Task_None);
    task->DoFinish();  // nobody to tell yet
    queue->AddTask(task);
    queue->ExecuteAll();
    // ExecuteAll does not move a plain task to Running; it stays in the queue until DoFinish is
    // called.
    EXPECT_EQ(task->_state, Wexlo::TaskBase::Created);
    EXPECT_FALSE(task->IsFinish());

    std::vector<Wexlo::TaskBase*> told;
    task->SetType(Wexlo::TaskType::Task_Http);
    task->SetState(Wexlo::TaskBase::Finished);
    // Already true before DoFinish is called: the answer follows the state that was set.
    EXPECT_TRUE(task->IsFinish());
    EXPECT_EQ(task->_type, Wexlo::TaskType::Task_Http);
    task->DoFinish();  // the queue's callback: the last task left
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(queue->Count(), 0u);
    // Takes the place of the queue's callback, so the next DoFinish reaches this one and the
    // queue's count stays at 1. The address compared below shows that the callback gets the task
    // itself, not a copy.
    task->SetFinishCallback([&](Wexlo::TaskBase& t) { told.push_back(&t); });
    task->DoFinish();
    EXPECT_EQ(told, std::vector<Wexlo::TaskBase*>{task.get()});
    EXPECT_EQ(finished, 1);
}

TEST(NetWorkHttpTest, AQueryStringJoinsTheEntriesInOrderUnescaped) {
    using FrameWork::Net::Http::NetWorkHttp;
    EXPECT_EQ(NetWorkHttp::CombineGetUrl("http://h/p", {}), "http://h/p");
    // The order is that of the keys, not of writing: b is given first, yet a leads. The space and
    // the "&" go in as they are, so a value that needs escaping must be escaped by the caller.
    EXPECT_EQ(NetWorkHttp::CombineGetUrl("http://h/p", {{"b", "2"}, {"a", "x y&z"}}), "http://h/p?a=x y&z&b=2");
}

TEST(NetWorkHttpTest, AFormFieldIsTheValuesOwnTextOrItsJsonText) {
    using FrameWork::Net::Http::NetWorkHttp;
    // std::any keeps the exact type, and the type picks the text: the char 'x' gives a letter,
    // while the int8_t -3 gives a number. The large values lie outside the signed 32-bit range,
    // and 0.25 and 1.5 are exact in binary, so no rounding enters their text. No text means the
    // type is refused.
    struct Case {
        std::any value;
        std::optional<std::string> text;
    } cases[] = {
        {std::string("a b"), "a b"},
        {static_cast<const char*>("c"), "c"},
        {'x', "x"},
        {int8_t{-3}, "-3"},
        {uint16_t{65535}, "65535"},
        {int32_t{-7}, "-7"},
        {uint32_t{4000000000u}, "4000000000"},
        {int64_t{-9000000000}, "-9000000000"},
        {0.25, "0.25"},
        {true, "true"},
        {1.5f, "1.5"},
        {nlohmann::json{{"k", 1}}, R"({"k":1})"},
        {std::vector<int>{1}, std::nullopt},  // a kind no form field can carry
    };
    for (const auto& c : cases) EXPECT_EQ(NetWorkHttp::FieldText(c.value), c.text) << c.value.type().name();
}

TEST(NetWorkHttpTest, OpenWebHandsTheAddressToTheSystem) {
    FrameWork::Net::Http::NetWorkHttp::OpenWeb("https://example.org/help");
    // Reading the last entry of an empty list would be undefined, so the test stops here if
    // nothing was opened. The last entry is compared because the list is shared and may hold
    // earlier addresses.
    ASSERT_FALSE(engine::Device::OpenedURLs().empty());
    EXPECT_EQ(engine::Device::OpenedURLs().back(), "https://example.org/help");
}

}  // namespace
