/*
 * Fills the device record in three passes: placeholders, the string fields of the host's JSON
 * answer, then values the host cannot override. The server step is inherited from the base.
 */
#include "platform/PlatformAndroid.h"

#include <nlohmann/json.hpp>

#include "core/JsonUtil.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Host.h"

namespace SDK {
namespace {

// A string field of the answer; absent or of another type leaves `field` as it was.
void Take_PlatformAndroid(const nlohmann::json& info, const char* key, std::string& field) {
    // The end test comes first, since a missing key has no value to inspect.
    if (auto it = info.find(key); it != info.end() && it->is_string()) field = it->get<std::string>();
}

}  // namespace

void PlatformAndroid::InitDeviceInofo() {
    Model = "Pc";
    OsVersion = "Android OS";
    Region = "China";
    try {
        const std::string answer = engine::Host::CallString(engine::Host::kActivity, "getPlatformInfo");
        auto info = JsonUtil::ParseOutside(answer, "getPlatformInfo");
        if (info.is_object()) {
            // Fields are taken one by one: an answer with model "X1" and a numeric region sets
            // Model to "X1" and leaves Region at "China". Manufacturer has no placeholder, so
            // without an answer it keeps its earlier value.
            Take_PlatformAndroid(info, "model", Model);
            Take_PlatformAndroid(info, "osVersion", OsVersion);
            Take_PlatformAndroid(info, "region", Region);
            Take_PlatformAndroid(info, "manufacturer", Manufacturer);
        } else {
            engine::Trace::Line("error", "getPlatformInfo: the answer is not a JSON object");
        }
    } catch (const engine::HostError& e) {
        engine::Trace::Line("error", std::string("getPlatformInfo: ") + e.what());
    }
    // Placed after the try block so that a host error or a non-object answer still reaches these
    // lines.
    Os = "Android";
    GameID = 100;
    ChannelID = 3;
    Version = engine::Device::AppVersion();
    UserID = engine::Device::DeviceId();
}

}  // namespace SDK
