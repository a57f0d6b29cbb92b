#pragma once
// A small publish/subscribe hub for named data events, apart from the game's event bus:
// subscribers listen by event name, providers answer requests addressed by dotted names and
// publish their answers under the request text. No screen of the game uses it.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace daof {

class Provider;

using Param = std::map<std::string, std::any>;
// (name, param, data); registrations are told apart by owner and member (engine::Handler::Of).
using DataEventCallback = engine::Delegate<void(const std::string&, const Param&, const std::any&)>;

// The handler name built from a dotted name: "player.money" with "OnData" -> "OnDataPlayerMoney".
std::string HandlerName(const std::string& prefix, const std::string& dottedName);

class Daof {
public:
    static Daof& Instance();

    // --- events ---
    void Sub(const std::string& name, const DataEventCallback& cb);
    // Removes one registration of cb; nothing when there is none.
    void UnSub(const std::string& name, const DataEventCallback& cb);
    // Every subscriber in order, then each one-shot callback waiting under the name, once.
    void Pub(const std::string& name, const Param& param, const std::any& data);

    // --- requests ---
    // Goes to the provider of the shortest registered prefix with the rest of the name; `cb`
    // waits for the provider's answer under the whole request text. Dropped, with `cb`, when no
    // provider matches.
    void Request(const std::string& request, const Param& param, const DataEventCallback& cb = {});
    // The first provider of a type stays.
    void RegisterProvider(const std::string& type, Provider* provider);
    static std::any GetRequestParam(const Param& param, const std::string& key, const std::any& def);

private:
    Daof() = default;

    std::map<std::string, std::vector<DataEventCallback>> _subscriptions;     // event name -> callbacks
    std::map<std::string, std::vector<DataEventCallback>> _tmpSubscriptions;  // request -> one-shot callbacks
    std::map<std::string, engine::Ref<Provider>> _providers;                  // type name -> provider
};

}  // namespace daof
