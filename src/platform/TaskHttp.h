#pragma once
// A request task of the queue: it keeps the request and its callbacks; executing only marks it
// running, and the answer is handed in through the OnSend calls.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/TaskBase.h"

namespace Wexlo {

class TaskHttp : public TaskBase {
public:
    using Success = std::function<void(const nlohmann::json&)>;
    using Fail = std::function<void(int32_t code)>;

    static std::shared_ptr<TaskHttp> Create(const std::string& url, const std::string& method,
                                            const std::map<std::string, std::string>& requestParameters,
                                            Success succ, Fail fail, Fail sysFail);
    void Init(const std::string& url, const std::string& method,
              const std::map<std::string, std::string>& requestParameters, Success succ, Fail fail, Fail sysFail);

    void Execute() override { SetState(Running); }
    // Each finishes the task, calls its callback when set, then the finish callback.
    void OnSendSuccess(const nlohmann::json& data);
    void OnSendFail(int32_t code);
    void OnSendSysFail(int32_t code);

    std::string _url, _method;
    std::map<std::string, std::string> _requestParameters;
    Success _succ;
    Fail _fail, _sysFail;
    bool IsBackground = false;
};

}  // namespace Wexlo
