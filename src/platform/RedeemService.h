#pragma once
// The redeem-code remote service. Only the call of the user-data build exists so far.

namespace Service {

// placeholder: the question to the remote configuration service comes with the remote services.
class RedeemService {
public:
    static RedeemService& Instance() {
        static RedeemService* instance = new RedeemService();
        return *instance;
    }
    void InitCDKEnable() {}
};

}  // namespace Service
