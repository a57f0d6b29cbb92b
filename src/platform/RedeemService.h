#pragma once
// The redeem codes ("RedeemCode"): whether the entry is offered, and the check of a typed code.
#include <functional>
#include <string>

#include "platform/Service.h"

namespace Service {

class RedeemService : public Service<RedeemService> {
public:
    RedeemService();

    // Refreshes CanShowCDK from the remote switch; after the first answer of a run, from the cache.
    void InitCDKEnable();
    // `cb(CanShowCDK)` once asked; a failure leaves the switch as it was.
    void IsRedeemEnable(std::function<void(bool)> cb);
    // `param` holds "code"; `OnSuccess` gets the reward text ("context") unchanged, `OnFailed` the
    // server's error text, the refusal code as text, or "unknow error" for an unreadable reply.
    void Redeem(ParamMap param, std::function<void(const std::string&)> OnSuccess,
                std::function<void(const std::string&)> OnFailed);

    bool CanShowCDK = true;  // the redeem entry is offered unless the server closed it
};

}  // namespace Service
