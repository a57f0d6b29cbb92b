/*
 * Turns hub events into calls on handlers found by a name built from the event name; names without
 * a handler are logged and dropped. DoSub and DoUnSub each ask getDataTypes() anew, so it must
 * return the same names both times.
 */
#include "data/daof/Controller.h"

#include "core/Debug.h"

namespace daof {

void Controller::OnDataEvent(const std::string& name, const Param& param, const std::any& data) {
    const std::string method = HandlerName("OnData", name);
    auto it = _handlers.find(method);
    if (it == _handlers.end()) {
        Debug::LogWarning("Cannot find method for controller:" + method);
        return;
    }
    it->second(name, param, data);
}

void Controller::DoSub() {
    for (const std::string& name : getDataTypes())
        Daof::Instance().Sub(name, engine::Handler::Of(this, &Controller::OnDataEvent));
}

void Controller::DoUnSub() {
    for (const std::string& name : getDataTypes())
        Daof::Instance().UnSub(name, engine::Handler::Of(this, &Controller::OnDataEvent));
}

// Registering a name again replaces its earlier handler.
void Controller::RegisterDataHandler(const std::string& methodName, DataHandler handler) {
    _handlers[methodName] = std::move(handler);
}

}  // namespace daof
