#pragma once
// Base of a scene object that answers requests addressed to its type name. A request's rest
// "buy.item" goes to the handler registered as "OnRequestBuyItem".
#include <functional>
#include <map>
#include <string>

#include "data/daof/Daof.h"
#include "engine/core/Behaviour.h"

namespace daof {

class Provider : public engine::Behaviour {
public:
    using RequestHandler = std::function<void(const std::string& request, const Param& param)>;

    // The name the provider registers under.
    virtual std::string getTypeName() = 0;

    // Runs the handler of the request's built name; a missing one is only logged.
    void HandleRequest(const std::string& request, const Param& param);
    // Publishes under the type name + "." + name (the type name alone when name is empty), which
    // answers the request of that text.
    void Pub(const std::string& name, const Param& param, const std::any& data);

    // Registers with the hub; it stays registered for the run.
    void Start() override;

protected:
    // Subclasses fill their handler table by built name ("OnRequestBuyItem").
    void RegisterRequestHandler(const std::string& methodName, RequestHandler handler);

private:
    std::map<std::string, RequestHandler> _handlers;  // built name -> handler
};

}  // namespace daof
