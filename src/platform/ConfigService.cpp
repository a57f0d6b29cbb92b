/*
 * Answers switch requests from mConfigs when it can and from the service otherwise. A good reply
 * is checked, stored and then handed to the callback; a bad one goes to cbFail and is not stored,
 * so the next request asks the service again.
 */
#include "platform/ConfigService.h"

#include "core/JsonUtil.h"
#include "engine/core/Log.h"

namespace Service {

ConfigService::ConfigService() { ServiceName = "ActivityConfig"; }

void ConfigService::GetConfig(E_ConfigType configId, std::function<void(bool, const nlohmann::json&)> cb,
                              std::function<void()> cbFail) {
    // On a hit the callback runs before GetConfig returns; otherwise it runs when the reply
    // arrives.
    if (auto it = mConfigs.find(configId); it != mConfigs.end()) {
        if (cb) cb(it->second.IsOpen, it->second.param);
        return;
    }
    ParamTree param = ParamTree::object();
    param["activity"] = static_cast<int>(configId);
    // The callbacks are captured by copy, since the reply may come after the caller's own are
    // gone.
    StartTopic("HD_GetConfig", AddCommonParam(param), [this, configId, cb, cbFail](const nlohmann::json& reply) {
        const bool readable = reply.is_object() && reply.contains("Error") && reply["Error"].is_string();
        // An empty "Error" text means success; a missing one makes the reply unreadable, even with
        // a "Result" beside it.
        if (readable && reply["Error"].get<std::string>() != "") {
            if (cbFail) cbFail();
            return;
        }
        const nlohmann::json* result = readable && reply.contains("Result") ? &reply["Result"] : nullptr;
        if (!result || !result->is_object() || !result->contains("open") || !(*result)["open"].is_boolean() ||
            !result->contains("param") || !(*result)["param"].is_string()) {
            // A text that did not parse was reported by the parse; the reply itself is never logged.
            if (!reply.is_discarded())
                engine::Log::Error("ActivityConfig: unreadable reply: no boolean \"open\" and text \"param\"");
            if (cbFail) cbFail();
            return;
        }
        // A second request for the same switch hears the first answer.
        auto known = mConfigs.find(configId);
        if (known == mConfigs.end()) {
            ConfigClass config;
            config.IsOpen = (*result)["open"].get<bool>();
            config.param = JsonUtil::ParseOutside((*result)["param"].get<std::string>(), "ActivityConfig: param");
            // A parameter text that is not JSON does not fail the switch: its open flag is kept
            // and param becomes null, for later cache hits too.
            if (config.param.is_discarded()) config.param = nlohmann::json();
            known = mConfigs.emplace(configId, std::move(config)).first;
        }
        if (cb) cb(known->second.IsOpen, known->second.param);
    });
}

}  // namespace Service
