/*
 * Builds a request, hands it to a routine on the app root and returns it without waiting for the
 * answer. The routine sends it, yields frame by frame until it is done, calls back and disposes of
 * it. GET splits the outcome between an answer and an error callback, while POST has one callback
 * for both. Form values pass through FieldText, which turns a type-erased value into text.
 * Time-out, byte limit and headers go onto the request before the routine starts, since the
 * routine is what sends it.
 */
#include "platform/NetWorkHttp.h"

#include <cstdint>
#include <exception>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/GameRoot.h"
#include "core/Debug.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace FrameWork::Net::Http {
namespace {

// A reply cut off at its limit says so once, naming the limit.
void NoteTooLarge(const engine::WebRequest& request) {
    // PostRequest hands its callback nothing but a body, so for a POST this trace is where the
    // reason for the cut shows.
    if (request.Result() == engine::WebResult::TooLarge)
        engine::Trace::Line("net", request.Method() + " " + request.Url() + ": " + request.Error());
}

}  // namespace

std::shared_ptr<engine::WebRequest> NetWorkHttp::Get(const std::string& url, TextCallback callBack,
                                                     TextCallback error, int timeOut,
                                                     const std::map<std::string, std::string>& header,
                                                     int64_t maxBytes) {
    auto request = engine::WebRequest::Get(url);
    // Zero or a negative value leaves the request's own default time-out in place.
    if (timeOut > 0) request->timeout = timeOut;
    request->maxBytes = maxBytes;
    for (const auto& [name, value] : header) request->SetRequestHeader(name, value);
    // Without an app root no routine starts: the request comes back unsent and neither callback
    // runs.
    if (GameRoot* root = GameRoot::Instance())
        root->StartCoroutine(GetRequest(request, std::move(callBack), std::move(error)));
    return request;
}

// The shared pointer is taken by value so that the suspended routine keeps the request alive even
// if the caller drops the returned one.
engine::Routine NetWorkHttp::GetRequest(std::shared_ptr<engine::WebRequest> request, TextCallback callBack,
                                        TextCallback error) {
    request->Send();
    while (!request->IsDone()) co_await engine::NextFrame();
    NoteTooLarge(*request);
    if (request->IsNetworkError() || request->Result() != engine::WebResult::Success) {
        if (error) error(request->Error());
    } else if (callBack) {
        // A failing answer handler must not take the routine with it.
        try {
            callBack(request->Data());
        } catch (const std::exception& e) {
            Debug::LogError(std::string("NetWorkHttp.Get callback: ") + e.what());
        }
    }
    // Last, because the callbacks above read the body or the error text from the request.
    request->Dispose();
}

std::shared_ptr<engine::WebRequest> NetWorkHttp::Post(const std::string& url, const HttpArgs& args,
                                                      TextCallback callBack, int timeOut,
                                                      const std::map<std::string, std::string>& header,
                                                      int64_t maxBytes) {
    std::vector<std::pair<std::string, std::string>> fields;
    // The arguments are read in full before Post returns, so they need not outlive the call. A
    // value without a text form is logged and left out; the other fields are still sent.
    for (const auto& [name, value] : args.Paramaters()) {
        if (auto text = FieldText(value)) fields.emplace_back(name, *text);
        else Debug::LogError("NetWorkHttp.Post: field " + name + " has a value of a kind a form cannot carry");
    }
    auto request = engine::WebRequest::Post(url, fields);
    if (timeOut > 0) request->timeout = timeOut;
    request->maxBytes = maxBytes;
    for (const auto& [name, value] : header) request->SetRequestHeader(name, value);
    if (GameRoot* root = GameRoot::Instance()) root->StartCoroutine(PostRequest(request, std::move(callBack)));
    return request;
}

std::optional<std::string> NetWorkHttp::FieldText(const std::any& value) {
    // The stored type must match exactly, as std::any converts nothing and any_cast throws on a
    // mismatch. A string literal is stored as const char*, hence that case beside std::string.
    const std::type_info& type = value.type();
    if (type == typeid(std::string)) return std::any_cast<std::string>(value);
    if (type == typeid(const char*)) return std::string(std::any_cast<const char*>(value));
    // int8_t is a different type from char: the char 'A' goes out as "A", an int8_t of 65 as "65".
    if (type == typeid(char)) return std::string(1, std::any_cast<char>(value));
    if (type == typeid(int8_t)) return std::to_string(std::any_cast<int8_t>(value));
    if (type == typeid(uint8_t)) return std::to_string(std::any_cast<uint8_t>(value));
    if (type == typeid(int16_t)) return std::to_string(std::any_cast<int16_t>(value));
    if (type == typeid(uint16_t)) return std::to_string(std::any_cast<uint16_t>(value));
    if (type == typeid(int32_t)) return std::to_string(std::any_cast<int32_t>(value));
    if (type == typeid(uint32_t)) return std::to_string(std::any_cast<uint32_t>(value));
    if (type == typeid(int64_t)) return std::to_string(std::any_cast<int64_t>(value));
    if (type == typeid(uint64_t)) return std::to_string(std::any_cast<uint64_t>(value));
    // A double's own text is its shortest round-trip form, which the JSON writer gives too.
    if (type == typeid(double)) return nlohmann::json(std::any_cast<double>(value)).dump();
    // The rest as JSON text: booleans, single-precision numbers, JSON trees.
    if (type == typeid(bool)) return nlohmann::json(std::any_cast<bool>(value)).dump();
    // The JSON value holds a double, so 0.1f goes out as 0.10000000149011612.
    if (type == typeid(float)) return nlohmann::json(std::any_cast<float>(value)).dump();
    // A JSON string keeps its quotes here, unlike a std::string.
    if (type == typeid(nlohmann::json)) return std::any_cast<nlohmann::json>(value).dump();
    return std::nullopt;
}

engine::Routine NetWorkHttp::PostRequest(std::shared_ptr<engine::WebRequest> request, TextCallback callBack) {
    request->Send();
    while (!request->IsDone()) co_await engine::NextFrame();
    NoteTooLarge(*request);
    if (callBack) {
        try {
            callBack(request->Data());
        } catch (const std::exception& e) {
            Debug::LogError(std::string("NetWorkHttp.Post callback: ") + e.what());
        }
    }
    request->Dispose();
}

void NetWorkHttp::OpenWeb(const std::string& url) {
    engine::Device::OpenURL(url);
}

std::string NetWorkHttp::CombineGetUrl(const std::string& url, const std::map<std::string, std::string>& args) {
    if (args.empty()) return url;
    std::string combined = url + "?";
    // The first entry follows the "?" directly and later ones get "&" in front: a=1 and b=2 give
    // url?a=1&b=2.
    for (auto it = args.begin(); it != args.end(); ++it)
        combined += (it == args.begin() ? "" : "&") + it->first + "=" + it->second;
    return combined;
}

}  // namespace FrameWork::Net::Http
