#include "platform/GAEventKey.h"

#include "engine/device/Settings.h"
#include "platform/FalcrestSDKMgr.h"

namespace SDK {

void GAEventKey::DirectSendEvent(const std::string& name, float value) {
    // Reports may come before the bridges exist (early start-up, tests): those go nowhere.
    (void)name;
    (void)value;  // the manager does not hold the bridge yet
}

void GAEventKey::CalculateSendEvent(const std::string& name, float amount) {
    const float sum = engine::Settings::GetFloat(name, 0) + amount;
    engine::Settings::SetFloat(name, sum);
    DirectSendEvent(name, sum);
}

void GAEventKey::RecordSendEvent(const std::string& name, float value) {
    // A first value of 0 leaves the key at 0, so the next call still counts as the first.
    if (engine::Settings::GetFloat(name, 0) != 0) return;
    engine::Settings::SetFloat(name, value);
    DirectSendEvent(name, value);
}

void GAEventKey::SingleSendEvent(const std::string& name) {
    if (engine::Settings::GetInt(name, 0) != 0) return;
    DirectSendEvent(name, 1);
    engine::Settings::SetInt(name, 1);
}

}  // namespace SDK
