#pragma once
// Language codes handed to the notification bridge.

namespace SDK {

struct Lan {
    static constexpr const char* lan_en = "en";  // every scheduled notification
    static constexpr const char* lan_zh_cn = "zh_cn";
};

}  // namespace SDK
