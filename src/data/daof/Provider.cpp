/*
 * Runs requests passed on by the hub and publishes answers back through it. Start must run before
 * the hub can find the provider, and an answer reaches a waiting callback only when its name
 * repeats the request's rest.
 */
#include "data/daof/Provider.h"

#include "core/Debug.h"

namespace daof {

void Provider::HandleRequest(const std::string& request, const Param& param) {
    // An empty rest builds plain "OnRequest".
    const std::string method = HandlerName("OnRequest", request);
    auto it = _handlers.find(method);
    if (it == _handlers.end()) {
        Debug::LogWarning("Cannot find method for provider:" + method);
        return;
    }
    it->second(request, param);
}

void Provider::Pub(const std::string& name, const Param& param, const std::any& data) {
    const std::string type = getTypeName();
    Daof::Instance().Pub(name.empty() ? type : type + "." + name, param, data);
}

void Provider::Start() {
    Daof::Instance().RegisterProvider(getTypeName(), this);
}

void Provider::RegisterRequestHandler(const std::string& methodName, RequestHandler handler) {
    _handlers[methodName] = std::move(handler);
}

}  // namespace daof
