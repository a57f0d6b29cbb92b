#pragma once
// The analytics events of the game.
#include <string>

// placeholder: the analytics bridge comes with the platform bridges; the events go nowhere yet.
class GAManager {
public:
    enum class GAProgressionStatus { start = 0, complete = 1, fail = 2 };
    enum class GAResourceFlowType { Source = 1, Sink = 2 };

    // A progression event with its chapter text, mission label and stage text.
    void NewProgressionEvent(GAProgressionStatus /*status*/, const std::string& /*chapter*/,
                             const std::string& /*model*/, const std::string& /*stage*/) {}
    // A resource event: currency, amount, item type and item id.
    void NewResourceEvent(GAResourceFlowType /*flow*/, const std::string& /*currency*/, float /*amount*/,
                          const std::string& /*itemType*/, const std::string& /*itemId*/) {}
    // The design event of a newcomer's first move on to the next cover.
    void NewbieMove() {}
    // The design event "NewbieRaidFinish".
    void NewbieRaidFinish() {}
    // The design event of a newcomer's first kills.
    void NewbieKill() {}
    // The design event of a look at the free VIP weapon.
    void VipGiftClick() {}
};
