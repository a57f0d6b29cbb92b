/*
 * Hands the link to the host activity's "FacebookShare" method.
 */
#include "platform/FaceBookAndroidSDK.h"

#include "platform/HostCall.h"

void FaceBookAndroidSDK::Share(const std::string& url) { SDK::CallActivityOrTrace("share", "FacebookShare", {url}); }
