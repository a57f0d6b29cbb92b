/*
 * Supplies the default share, which ignores the link.
 */
#include "platform/FaceBookSDK.h"

namespace SDK {

void FaceBookSDK::Share(const std::string&) {}

}  // namespace SDK
