#include "platform/GASDK.h"

#include "core/Debug.h"

namespace SDK {

void GASDK::AddDesignEvents(const std::string& eventName, float /*eventValue*/) {
    Debug::Log("ga AddDesignEvents:" + eventName);
}

void GASDK::AddProgressionEvents(int /*gAProgressionStatus*/, const std::string& /*chapter*/,
                                 const std::string& /*model*/, const std::string& /*stageLevel*/) {}

void GASDK::AddResourceEvents(int /*gAResourceFlowType*/, const std::string& /*currency*/, float /*amount*/,
                              const std::string& /*itemType*/, const std::string& /*itemId*/) {}

}  // namespace SDK
