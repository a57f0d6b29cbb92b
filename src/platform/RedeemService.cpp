/*
 * Checks a typed code with the remote service and keeps the switch that says whether the redeem
 * entry may be shown. The switch comes from the configuration service and lands in CanShowCDK; a
 * code goes out through StartTopic, and its JSON reply passes a ladder of checks that ends in
 * OnSuccess or OnFailed. Each check guards the reads after it, so their order matters.
 */
#include "platform/RedeemService.h"

#include "engine/core/Log.h"
#include "platform/ConfigService.h"

namespace Service {

RedeemService::RedeemService() { ServiceName = "RedeemCode"; }

void RedeemService::InitCDKEnable() { IsRedeemEnable(nullptr); }

void RedeemService::IsRedeemEnable(std::function<void(bool)> cb) {
    ConfigService::Instance().GetConfig(
        E_ConfigType::RedeemEnable,
        [this, cb](bool isOpen, const nlohmann::json&) {
            CanShowCDK = isOpen;
            if (cb) cb(CanShowCDK);
        },
        [this, cb] {
            // CanShowCDK is not written here, so the caller hears whatever the last answer left,
            // which is true at the start.
            if (cb) cb(CanShowCDK);
        });
}

void RedeemService::Redeem(ParamMap param, std::function<void(const std::string&)> OnSuccess,
                           std::function<void(const std::string&)> OnFailed) {
    auto fail = [OnFailed](const std::string& why) {
        if (OnFailed) OnFailed(why);
    };
    // AddCommonParam throws std::invalid_argument before anything is sent when `param` already
    // holds a common key such as "game"; neither callback runs then.
    StartTopic("HD_Redeem", AddCommonParam(std::move(param)), [OnSuccess, fail](const nlohmann::json& reply) {
        if (!reply.is_object() || !reply.contains("Error") || !reply["Error"].is_string()) {
            // A text that did not parse was reported by the parse; the reply itself is never logged.
            if (!reply.is_discarded()) engine::Log::Error("RedeemCode: unreadable reply: no text \"Error\"");
            fail("unknow error");
            return;
        }
        const std::string error = reply["Error"].get<std::string>();
        if (!error.empty()) {
            fail(error);
            return;
        }
        const auto result = reply.find("Result");
        if (result == reply.end() || !result->is_object() || !result->contains("result") ||
            !(*result)["result"].is_number_integer()) {
            engine::Log::Error("RedeemCode: unreadable reply: no whole-number \"result\"");
            fail("unknow error");
            return;
        }
        // A refusal travels as its decimal text: a "result" of 3 reaches OnFailed as "3", while 0
        // goes on to the reward.
        const auto code = (*result)["result"].get<int64_t>();
        if (code != 0) {
            fail(std::to_string(code));
            return;
        }
        // The reward is needed only when the code was accepted.
        if (!result->contains("context") || !(*result)["context"].is_string()) {
            engine::Log::Error("RedeemCode: accepted without a reward text");
            fail("unknow error");
            return;
        }
        if (OnSuccess) OnSuccess((*result)["context"].get<std::string>());
    });
}

}  // namespace Service
