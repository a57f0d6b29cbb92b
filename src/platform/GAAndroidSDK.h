#pragma once
// The game-analytics bridge on Android: each report is a call on the host activity. A failing host
// call drops that one report with an error line; analytics never stops a game flow.
#include "platform/GASDK.h"

class GAAndroidSDK : public SDK::GASDK {
public:
    // "addDesignEventWithEventId" (name, value)
    void AddDesignEvents(const std::string& eventName, float eventValue) override;
    // "addProgressionEvent" (status, chapter, model, stage level)
    void AddProgressionEvents(int gAProgressionStatus, const std::string& chapter, const std::string& model,
                              const std::string& stageLevel) override;
    // "addResourceEvent" (flow type, currency, amount, item type, item id)
    void AddResourceEvents(int gAResourceFlowType, const std::string& currency, float amount,
                           const std::string& itemType, const std::string& itemId) override;
};
