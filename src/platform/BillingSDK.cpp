#include "platform/BillingSDK.h"

#include "engine/core/Log.h"

namespace SDK {

void BillingSDK::Note(const std::string& what) { engine::Trace::Line("sdk", "sign-in " + what); }

}  // namespace SDK
