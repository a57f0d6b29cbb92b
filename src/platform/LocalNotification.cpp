/*
 * Looks up both texts and hands them to the notification bridge, under the language code "en"
 * whatever language the texts are in.
 */
#include "platform/LocalNotification.h"

#include "data/Localization.h"
#include "platform/FalcrestSDKMgr.h"
#include "platform/Lan.h"

namespace SDK {

void PostLocalNotification(const std::string& messageKey, const std::string& titleKey, int64_t delaySeconds) {
    auto& bridge = FalcrestSDKMgr::GetInstance().MyOneSignalSDK;
    if (!bridge) return;
    bridge->PostNotification(Lan::lan_en, Wexlo::Localization::GetText(messageKey),
                             Wexlo::Localization::GetText(titleKey), delaySeconds);
}

}  // namespace SDK
