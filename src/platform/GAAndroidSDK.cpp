#include "platform/GAAndroidSDK.h"

void GAAndroidSDK::AddDesignEvents(const std::string& /*eventName*/, float /*eventValue*/) {}

void GAAndroidSDK::AddProgressionEvents(int /*gAProgressionStatus*/, const std::string& /*chapter*/,
                                        const std::string& /*model*/, const std::string& /*stageLevel*/) {}

void GAAndroidSDK::AddResourceEvents(int /*gAResourceFlowType*/, const std::string& /*currency*/,
                                     float /*amount*/, const std::string& /*itemType*/,
                                     const std::string& /*itemId*/) {}
