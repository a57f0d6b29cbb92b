/*
 * Stores a request and its three outcome callbacks, then turns the outcome handed in from outside
 * into task completion. Each outcome method runs the same sequence: state, own callback, finish
 * callback.
 */
#include "platform/TaskHttp.h"

namespace Wexlo {

std::shared_ptr<TaskHttp> TaskHttp::Create(const std::string& url, const std::string& method,
                                           const std::map<std::string, std::string>& requestParameters, Success succ,
                                           Fail fail, Fail sysFail) {
    auto task = std::make_shared<TaskHttp>();
    task->Init(url, method, requestParameters, std::move(succ), std::move(fail), std::move(sysFail));
    return task;
}

void TaskHttp::Init(const std::string& url, const std::string& method,
                    const std::map<std::string, std::string>& requestParameters, Success succ, Fail fail,
                    Fail sysFail) {
    SetType(TaskType::Task_Http);
    SetState(Created);
    _url = url;
    _method = method;
    _requestParameters = requestParameters;
    _succ = std::move(succ);
    _fail = std::move(fail);
    _sysFail = std::move(sysFail);
}

void TaskHttp::OnSendSuccess(const nlohmann::json& data) {
    // Set first, so that IsFinish() already answers true inside the callback.
    SetState(Finished);
    if (_succ) _succ(data);
    // Last, since the finish callback is what lets a queue drop the task: the request's own
    // callback has run by the time the queue may report itself empty.
    DoFinish();
}

void TaskHttp::OnSendFail(int32_t code) {
    SetState(Finished);
    if (_fail) _fail(code);
    DoFinish();
}

void TaskHttp::OnSendSysFail(int32_t code) {
    SetState(Finished);
    if (_sysFail) _sysFail(code);
    DoFinish();
}

}  // namespace Wexlo
