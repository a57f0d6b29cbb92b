#include "platform/AdjustManagerSDK.h"

#include "engine/core/Log.h"

namespace SDK {

void AdjustManagerSDK::LaunchEvent() {
    // placeholder: the attribution call comes with the platform bridges.
    engine::Trace::Line("host", "attribution LaunchEvent");
}

void AdjustManagerSDK::LaunchUser() {
    // placeholder: the attribution call and the device key of the last id sent come with the
    // platform bridges.
    engine::Trace::Line("host", "attribution LaunchUser");
}

}  // namespace SDK
