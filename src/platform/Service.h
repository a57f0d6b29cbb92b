#pragma once
// Base of the remote services reached over the broker client: names the service, builds its topics,
// adds the parameters that identify game, channel, version and device, and turns reply texts into
// JSON. Their replies have their own form ("Error", "Result").
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Singleton.h"

namespace Service {

// A request's parameters, written in the order added.
using ParamTree = nlohmann::ordered_json;
using ParamMap = std::vector<std::pair<std::string, nlohmann::ordered_json>>;

namespace detail {
// The four common keys, from the platform record.
ParamTree CommonParams();
// Sends through the broker client; `cb` gets the reply parsed (a discarded value when it is not
// JSON). An error thrown by `cb` goes to the exception log.
void Send(const std::string& topic, const std::string& payload, float retryTime,
          std::function<void(const nlohmann::json&)> cb);
}  // namespace detail

template <class T>
class Service {
public:
    using Callback = std::function<void(const nlohmann::json&)>;

    // Created with its default constructor on first use, kept like the managers.
    static T& Instance() { return FrameWork::Singleton<T>::Instance(); }

    std::string GetTopic(const std::string& method) const { return ServiceName + "/" + method; }

    // --- sending: a tree or map goes as its JSON text, a text as it is, none as the empty text ---
    void StartTopic(const std::string& method, const ParamTree& param, Callback callBack) {
        StartTopic(method, param.dump(), std::move(callBack));
    }
    void StartTopic(const std::string& method, const ParamMap& param, Callback callBack) {
        ParamTree tree = ParamTree::object();
        for (const auto& [k, v] : param) tree[k] = v;
        StartTopic(method, tree.dump(), std::move(callBack));
    }
    void StartTopic(const std::string& method, const std::string& payload, Callback callBack) {
        const std::string topic = GetTopic(method);
        auto retry = TopicRetryTime.find(topic);
        detail::Send(topic, payload, retry == TopicRetryTime.end() ? 10.0f : retry->second, std::move(callBack));
    }
    void StartTopic(const std::string& method, Callback callBack) { StartTopic(method, std::string(), std::move(callBack)); }

    // --- common parameters ---
    // Sets the keys in a tree (made when none is given).
    static ParamTree AddCommonParam(ParamTree param = ParamTree::object()) {
        const ParamTree common = detail::CommonParams();
        for (const auto& [k, v] : common.items()) param[k] = v;
        return param;
    }
    // Adds the keys to a map; a map that already holds one of them is a caller's mistake.
    static ParamMap AddCommonParam(ParamMap param) {
        const ParamTree common = detail::CommonParams();
        for (const auto& [k, v] : common.items()) {
            for (const auto& entry : param)
                if (entry.first == k) throw std::invalid_argument("parameter already present: " + k);
            param.emplace_back(k, v);
        }
        return param;
    }

    // A listener on the method's topic; `cb` answers true to stop listening. Nothing calls it.
    void SubTopic(const std::string& method, std::function<bool(const nlohmann::json&)> cb);

    std::string ServiceName;
    std::map<std::string, float> TopicRetryTime;  // seconds per topic; others use 10 s

protected:
    Service() = default;
};

namespace detail {
void Listen(const std::string& topic, std::function<bool(const nlohmann::json&)> cb);
}

template <class T>
void Service<T>::SubTopic(const std::string& method, std::function<bool(const nlohmann::json&)> cb) {
    if (!cb) return;
    detail::Listen(GetTopic(method), std::move(cb));
}

}  // namespace Service
