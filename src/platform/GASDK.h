#pragma once
// The game-analytics bridge. The base stands in where there is no host: it drops every report,
// only noting the design events in the debug log.
#include <string>

namespace SDK {

class GASDK {
public:
    virtual ~GASDK() = default;

    // --- reports ---
    virtual void AddDesignEvents(const std::string& eventName, float eventValue);
    // gAProgressionStatus: 0 start, 1 complete, 2 fail.
    virtual void AddProgressionEvents(int gAProgressionStatus, const std::string& chapter,
                                      const std::string& model, const std::string& stageLevel);
    // gAResourceFlowType: 0 source, 1 sink.
    virtual void AddResourceEvents(int gAResourceFlowType, const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId);

    int HoldBreathCount = 0;  // breaths held in this run
};

// The iOS bridge keeps the base behaviour; nothing creates it.
class GASDKIOS : public GASDK {};

}  // namespace SDK
