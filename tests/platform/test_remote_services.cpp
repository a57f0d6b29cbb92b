// The remote switches and redeem codes over the broker client, answered by a responder.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/device/Device.h"
#include "platform/BrokerFixture.h"
#include "platform/ConfigService.h"
#include "platform/RedeemService.h"

namespace platformtest {
namespace {

using Service::ConfigService;
using Service::E_ConfigType;
using Service::RedeemService;
using test_support::TestMosquitto;
using test_support::TestResponder;

// Gives each test its own broker and a responder that plays the server. The version and device id
// set here return as "version" and "user_id" in the payloads the tests compare as exact text, so a
// change here must be made there too.
class RemoteServicesTest : public BrokerFixture {
protected:
    void SetUp() override {
        engine::Device::SetAppVersion("1.4.0");
        engine::Device::SetDeviceId("dev-42");
        BrokerFixture::SetUp();
        // The broker comes first because the responder and the client both need its port.
        broker = std::make_unique<TestMosquitto>();
        responder = std::make_unique<TestResponder>(broker->Port());
        client->brokerPort = broker->Port();
    }
    // Members are destroyed in reverse order, so the responder goes before the broker it is
    // connected to; keep this order of declaration.
    std::unique_ptr<TestMosquitto> broker;
    std::unique_ptr<TestResponder> responder;
};

TEST_F(RemoteServicesTest, TheSwitchIsAskedOnceAndThenAnsweredFromTheCache) {
    // The parameter is JSON text inside a JSON string, so it is parsed a second time before the
    // callback gets it as an object.
    responder->Answer("ActivityConfig/HD_GetConfig", R"({"Error": "", "Result": {"open": true, "param": "{\"max\": 3}"}})");
    std::vector<std::pair<bool, nlohmann::json>> answers;
    auto cb = [&](bool open, const nlohmann::json& param) { answers.emplace_back(open, param); };
    // Two in one frame: the second reply hears the stored answer too.
    ConfigService::Instance().GetConfig(E_ConfigType::RedeemEnable, cb, nullptr);
    ConfigService::Instance().GetConfig(E_ConfigType::RedeemEnable, cb, nullptr);
    ASSERT_TRUE(Pump([&] { return answers.size() == 2; }));
    // No Pump follows before the count is checked, so the stored answer must reach the callback
    // inside this call.
    ConfigService::Instance().GetConfig(E_ConfigType::RedeemEnable, cb, nullptr);
    ASSERT_EQ(answers.size(), 3u);
    for (const auto& [open, param] : answers) {
        EXPECT_TRUE(open);
        EXPECT_EQ(param, nlohmann::json::parse(R"({"max": 3})"));
    }
    auto requests = responder->Requests();
    // Three questions but two requests: the first two left before an answer was stored, the third
    // needed none.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].payload, R"({"activity":1,"game":100,"channel":3,"version":"1.4.0","user_id":"dev-42"})");
}

TEST_F(RemoteServicesTest, AClosedSwitchWithAParameterThatIsNotJsonHidesTheRedeemEntry) {
    // An unreadable parameter does not make the reply a failure: the switch is still stored as
    // closed, with a null parameter. A failed reply would leave the entry shown.
    responder->Answer("ActivityConfig/HD_GetConfig", R"({"Error": "", "Result": {"open": false, "param": "not json"}})");
    // Empty until the callback runs, which tells "no answer yet" from an answer of false.
    std::optional<bool> shown;
    RedeemService::Instance().IsRedeemEnable([&](bool canShow) { shown = canShow; });
    ASSERT_TRUE(Pump([&] { return shown.has_value(); }));
    EXPECT_FALSE(*shown);
    EXPECT_FALSE(RedeemService::Instance().CanShowCDK);
    const auto& stored = ConfigService::Instance().mConfigs.at(E_ConfigType::RedeemEnable);
    EXPECT_FALSE(stored.IsOpen);
    EXPECT_TRUE(stored.param.is_null());
}

// A depth of 2 gives "[[]]"; 200000 gives a text of 400000 characters.
std::string NestedArrays(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

int ErrorLines_RemoteServices() {
    int n = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test; a line with "error: " further in is not counted.
    for (const auto& l : engine::Log::Lines()) n += l.rfind("error: ", 0) == 0;
    return n;
}

// Gives 0 for an empty log, so a limit on the length says something only beside a check that a
// line was written.
size_t LongestLogLine() {
    size_t longest = 0;
    for (const auto& l : engine::Log::Lines()) longest = std::max(longest, l.size());
    return longest;
}

TEST_F(RemoteServicesTest, ADeeplyNestedReplyOrParameterIsRefusedInOneShortErrorLine) {
    // A stored switch would be answered from the cache, and the nested reply would never be asked
    // for.
    ConfigService::Instance().mConfigs.clear();
    engine::Log::ClearLines();
    // The reply that overflowed the stack when its error path logged it whole.
    responder->Answer("ActivityConfig/HD_GetConfig", NestedArrays(200000));
    bool failed = false, answered = false;
    ConfigService::Instance().GetConfig(
        E_ConfigType::RedeemEnable, [&](bool, const nlohmann::json&) { answered = true; }, [&] { failed = true; });
    ASSERT_TRUE(Pump([&] { return failed; }));
    EXPECT_FALSE(answered);
    // The topic sent carries a "/0" at its end that the name given to Answer does not have.
    EXPECT_EQ(responder->Requests().at(0).topic, "ActivityConfig/HD_GetConfig/0");
    EXPECT_EQ(ErrorLines_RemoteServices(), 1);
    EXPECT_EQ(CountLog("nested more than 64 levels deep"), 1);
    EXPECT_LT(LongestLogLine(), 200u);

    // A readable reply whose parameter nests too deep keeps its switch, without the parameter.
    engine::Log::ClearLines();
    // The brackets sit inside the quoted parameter, so the reply itself stays shallow and
    // readable. The last piece closes the string and the two objects.
    responder->Answer("ActivityConfig/HD_GetConfig",
                      R"({"Error": "", "Result": {"open": true, "param": ")" + NestedArrays(200000) + "\"}}");
    // Holds a value only once an open switch was reported, so a null parameter that arrived
    // differs from no answer at all.
    std::optional<nlohmann::json> param;
    // The failed reply above was not stored, so this call asks the server again.
    ConfigService::Instance().GetConfig(
        E_ConfigType::RedeemEnable, [&](bool open, const nlohmann::json& p) { if (open) param = p; }, nullptr);
    ASSERT_TRUE(Pump([&] { return param.has_value(); }));
    EXPECT_TRUE(param->is_null());
    EXPECT_EQ(ErrorLines_RemoteServices(), 1);
    EXPECT_LT(LongestLogLine(), 200u);
}

struct SwitchFailure {
    const char* name;
    TestResponder::Mode mode;
    std::string reply;
};

// The fixture's SetUp runs again for every value, so no case sees the broker or responder of
// another.
class RemoteSwitchFailureTest : public RemoteServicesTest, public ::testing::WithParamInterface<SwitchFailure> {};

TEST_P(RemoteSwitchFailureTest, AFailedOrUnreadableAnswerKeepsTheEntryAndReachesCbFail) {
    responder->SetMode(GetParam().mode);
    responder->Answer("ActivityConfig/HD_GetConfig", GetParam().reply);
    bool failed = false, answered = false;
    ConfigService::Instance().GetConfig(
        E_ConfigType::RedeemEnable, [&](bool, const nlohmann::json&) { answered = true; }, [&] { failed = true; });
    std::optional<bool> shown;
    // Asks for the same switch by way of the redeem service, which turns a failure into "show the
    // entry" where the direct call reports it to its failure callback.
    RedeemService::Instance().IsRedeemEnable([&](bool canShow) { shown = canShow; });
    ASSERT_TRUE(Pump([&] { return failed && shown.has_value(); }));
    EXPECT_FALSE(answered);
    EXPECT_TRUE(*shown);
    // A failure is not kept, so a later question goes out again and can still get a real answer.
    EXPECT_TRUE(ConfigService::Instance().mConfigs.empty());
}

// A non-empty Error, a reply that is not JSON, an "open" of 1 instead of true, and a missing
// Result all count as failures. The names become part of the test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteSwitchFailureTest,
    ::testing::Values(SwitchFailure{"ServerError", TestResponder::Mode::Answer, R"({"Error": "7"})"},
                      SwitchFailure{"NotJson", TestResponder::Mode::NotJson, "{}"},
                      SwitchFailure{"OpenAsNumber", TestResponder::Mode::Answer,
                                    R"({"Error": "", "Result": {"open": 1, "param": "{}"}})"},
                      SwitchFailure{"NoResult", TestResponder::Mode::Answer, R"({"Error": ""})"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RedeemCase {
    const char* name;
    TestResponder::Mode mode;
    std::string reply;
    std::string success;  // expected OnSuccess text, or empty
    std::string failure;  // expected OnFailed text, or empty
};

class RedeemTest : public RemoteServicesTest, public ::testing::WithParamInterface<RedeemCase> {};

TEST_P(RedeemTest, TheReplyDecidesBetweenTheRewardAndAReason) {
    const RedeemCase& c = GetParam();
    responder->SetMode(c.mode);
    responder->Answer("RedeemCode/HD_Redeem", c.reply);
    std::vector<std::string> ok, failed;
    RedeemService::Instance().Redeem({{"code", "GIFT-2024"}}, [&](const std::string& s) { ok.push_back(s); },
                                     [&](const std::string& s) { failed.push_back(s); });
    // The sum covers both callbacks, so a reply that reached success and failure alike would give
    // 2 and miss the condition.
    ASSERT_TRUE(Pump([&] { return ok.size() + failed.size() == 1; }));
    // An empty expected text means that this callback must stay silent, so a row cannot expect a
    // call with an empty text.
    EXPECT_EQ(ok, c.success.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.success});
    EXPECT_EQ(failed, c.failure.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.failure});
    // The caller's own field comes first and the common ones follow; the comparison is exact, so
    // their order counts.
    EXPECT_EQ(responder->Requests().at(0).payload,
              R"({"code":"GIFT-2024","game":100,"channel":3,"version":"1.4.0","user_id":"dev-42"})");
}

// Result 0 hands the context on as plain text with its inner quotes unescaped. Another number
// becomes the failure text, 3 giving "3", and a server error is passed on as written. Replies that
// cannot be read share one text, matched with its spelling as it stands; a result of "0" in quotes
// is among them.
INSTANTIATE_TEST_SUITE_P(
    Cases, RedeemTest,
    ::testing::Values(
        RedeemCase{"Accepted", TestResponder::Mode::Answer,
                   R"({"Error": "", "Result": {"result": 0, "context": "{\"gold\": 500, \"item\": [{\"id\": 200001, \"amount\": 2}]}"}})",
                   R"({"gold": 500, "item": [{"id": 200001, "amount": 2}]})", ""},
        RedeemCase{"Refused", TestResponder::Mode::Answer, R"({"Error": "", "Result": {"result": 3, "context": ""}})", "",
                   "3"},
        RedeemCase{"ServerError", TestResponder::Mode::Answer, R"({"Error": "expired"})", "", "expired"},
        RedeemCase{"NotJson", TestResponder::Mode::NotJson, "{}", "", "unknow error"},
        RedeemCase{"ResultAsText", TestResponder::Mode::Answer, R"({"Error": "", "Result": {"result": "0"}})", "",
                   "unknow error"},
        RedeemCase{"NestedTooDeep", TestResponder::Mode::Answer,
                   std::string(200000, '[') + std::string(200000, ']'), "", "unknow error"},
        // A second copy of the reply reaches nobody: the request was answered once.
        RedeemCase{"AnsweredTwice", TestResponder::Mode::Twice, R"({"Error": "", "Result": {"result": 5}})", "", "5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteServicesTest, WithoutABrokerARedeemFailsWithOneAndTheSwitchStaysOn) {
    // Ends the broker before the first request while the client still holds its port, so nothing
    // answers there.
    broker.reset();
    std::vector<std::string> failed;
    // The success callback may be null here, as this request can only fail.
    RedeemService::Instance().Redeem({{"code", "X"}}, nullptr, [&](const std::string& s) { failed.push_back(s); });
    RedeemService::Instance().InitCDKEnable();
    ASSERT_TRUE(Pump([&] { return !failed.empty(); }));
    EXPECT_EQ(failed, std::vector<std::string>{"1"});
    EXPECT_TRUE(RedeemService::Instance().CanShowCDK);
}

}  // namespace
}  // namespace platformtest
