#include "platform/CommonClassBase.h"

#include "engine/core/Log.h"

namespace SDK {

void CommonClassBase::HideSplash() {
    // placeholder: the host call "HideSplash" comes with the platform bridges.
    engine::Trace::Line("host", "HideSplash");
}

}  // namespace SDK
