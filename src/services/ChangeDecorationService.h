#pragma once
// Sets the player's skin, hat and mask; nothing in the game calls it.
#include "services/ServiceUtil.h"

class ChangeDecorationService {
public:
    static ChangeDecorationService& Instance();

    // "id": "slot=decoration" pieces joined by "," (1 skin, 2 hat, 3 mask; 0 takes it off), "pid".
    // 1301 when a decoration is not owned; a text of another shape is refused (10000). The
    // failure callbacks are kept for the callers' shape and never called.
    void changeDecoration(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                          const ServiceFail& sysFail = nullptr);

private:
    ChangeDecorationService() = default;
};
