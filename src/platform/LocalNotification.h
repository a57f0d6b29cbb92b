#pragma once
// The game's reminders, posted through the SDK manager's notification bridge: both texts are
// localization keys, resolved in the current language when posting. No bridge: nothing is posted.
#include <cstdint>
#include <string>

namespace SDK {

void PostLocalNotification(const std::string& messageKey, const std::string& titleKey, int64_t delaySeconds);

}  // namespace SDK
