#include "platform/NetWorkHttp.h"

#include <exception>

#include "app/GameRoot.h"
#include "core/Debug.h"
#include "engine/device/Device.h"

namespace FrameWork::Net::Http {

std::shared_ptr<engine::WebRequest> NetWorkHttp::Get(const std::string& url, TextCallback callBack,
                                                     TextCallback error, int timeOut,
                                                     const std::map<std::string, std::string>& header) {
    auto request = engine::WebRequest::Get(url);
    if (timeOut > 0) request->timeout = timeOut;
    for (const auto& [name, value] : header) request->SetRequestHeader(name, value);
    if (GameRoot* root = GameRoot::Instance())
        root->StartCoroutine(GetRequest(request, std::move(callBack), std::move(error)));
    return request;
}

engine::Routine NetWorkHttp::GetRequest(std::shared_ptr<engine::WebRequest> request, TextCallback callBack,
                                        TextCallback error) {
    request->Send();
    while (!request->IsDone()) co_await engine::NextFrame();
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
    request->Dispose();
}

void NetWorkHttp::OpenWeb(const std::string& url) {
    engine::Device::OpenURL(url);
}

std::string NetWorkHttp::CombineGetUrl(const std::string& url, const std::map<std::string, std::string>& args) {
    if (args.empty()) return url;
    std::string combined = url + "?";
    for (auto it = args.begin(); it != args.end(); ++it)
        combined += (it == args.begin() ? "" : "&") + it->first + "=" + it->second;
    return combined;
}

}  // namespace FrameWork::Net::Http
