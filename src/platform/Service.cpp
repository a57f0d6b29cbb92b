/*
 * Carries requests and listeners of the remote services between JSON and the broker client's plain
 * texts. Send wraps the caller's callback so that a reply text is parsed first and an exception
 * from the handler ends in the log; Listen does the same for a standing subscription. Both look up
 * the broker client at call time, so it must be in place before a topic is used.
 */
#include "platform/Service.h"

#include <exception>

#include "core/JsonUtil.h"
#include "engine/core/Log.h"
#include "platform/BrokerClient.h"
#include "platform/Platform.h"

namespace Service::detail {

ParamTree CommonParams() {
    ParamTree common = ParamTree::object();
    const SDK::Platform* p = SDK::Platform::Instance.get();
    if (!p) engine::Log::Error("remote service: no platform record for the common parameters");
    // Without a platform record the keys are still present, as 0 and empty texts, so the shape of
    // a request does not change.
    common["game"] = p ? p->GameID : 0;
    common["channel"] = p ? p->ChannelID : 0;
    common["version"] = p ? p->Version : std::string();
    common["user_id"] = p ? p->UserID : std::string();
    return common;
}

void Send(const std::string& topic, const std::string& payload, float retryTime,
          std::function<void(const nlohmann::json&)> cb) {
    std::function<void(const std::string&)> wrapper;
    if (cb) {
        wrapper = [topic, cb = std::move(cb)](const std::string& text) {
            const nlohmann::json reply = JsonUtil::ParseOutside(text, "remote service " + topic);
            try {
                cb(reply);
            } catch (const std::exception& e) {
                engine::Log::Exception("remote service " + topic, e);
            }
        };
    }
    if (!BrokerClient::Instance) {  // no channel placed: the caller hears the no-connection answer
        engine::Log::Error("remote service " + topic + ": no broker client");
        // The failure answer takes the same parsing path as a real one, and the callback runs
        // before Send returns.
        if (wrapper) wrapper(BrokerClient::kFailedReply);
        return;
    }
    BrokerClient::Instance->Public(topic, payload, std::move(wrapper), retryTime, false);
}

void Listen(const std::string& topic, std::function<bool(const nlohmann::json&)> cb) {
    if (!BrokerClient::Instance) {
        engine::Log::Error("remote service " + topic + ": no broker client");
        return;
    }
    BrokerClient::Instance->SubscribeTopics(topic, [topic, cb = std::move(cb)](const std::string& text) {
        try {
            return cb(JsonUtil::ParseOutside(text, "remote service " + topic));
        } catch (const std::exception& e) {
            engine::Log::Exception("remote service " + topic, e);
            // A throwing listener counts as not done, so it stays subscribed for the next message.
            return false;
        }
    });
}

}  // namespace Service::detail
