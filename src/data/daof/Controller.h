#pragma once
// Base of a scene object that handles data events by name: it subscribes to getDataTypes() while
// it lives, and the event "player.money" reaches the handler registered as "OnDataPlayerMoney".
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/daof/Daof.h"
#include "engine/core/Behaviour.h"

namespace daof {

class Controller : public engine::Behaviour {
public:
    using DataHandler =
        std::function<void(const std::string& name, const Param& param, const std::any& data)>;

    // The event names handled; none by default.
    virtual std::vector<std::string> getDataTypes() { return {}; }

    // Runs the handler of the event's built name; a missing one is only logged.
    void OnDataEvent(const std::string& name, const Param& param, const std::any& data);
    void DoSub();
    void DoUnSub();

    void Start() override { DoSub(); }
    void OnDestroy() override { DoUnSub(); }

protected:
    // Subclasses fill their handler table by built name ("OnDataPlayerMoney").
    void RegisterDataHandler(const std::string& methodName, DataHandler handler);

private:
    std::map<std::string, DataHandler> _handlers;  // built name -> handler
};

}  // namespace daof
