#include "platform/AdmobSDK.h"

#include "engine/core/Log.h"

namespace SDK {

void AdmobSDK::Note(const std::string& what) { engine::Trace::Line("sdk", "advert " + what); }

}  // namespace SDK
