#pragma once
// Money grants outside the store: adverts, the turntable, online time, redeem codes, bonuses.
// Every builder ends in `gAdd` and hands on what it added.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/PlayerModuleStatus.h"
#include "services/ServiceUtil.h"
#include "services/srvdata/ReplyRecords.h"
#include "store/Currency.h"

class DGAddService {
public:
    using AddMoneyCallback = std::function<void(const AddMoney&)>;
    using MessageCallback = std::function<void(const std::string& message)>;

    static DGAddService& Instance();

    // "playerId"; optional "gold", "gem", "clg_gold" (whole numbers). A negative amount changes
    // nothing but is reported all the same in the reply's "Money".
    void gAdd(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
              const ServiceFail& sysFail = nullptr);

    // --- request builders for the signed-in player ---
    void AddReward(int64_t gold, int64_t gems, const AddMoneyCallback& succ);
    // Both amounts with `carried` written in the same sync; `fail` hears a refused reply (as "").
    void AddReward(int64_t gold, int64_t gems, const PlayerModuleStatus& carried, const AddMoneyCallback& succ,
                   const MessageCallback& fail);
    // A null currency, or one no key names, is logged and handed to `fail`; no request is made.
    void AddCurrency(const std::optional<Currency>& currency, const AddMoneyCallback& succ,
                     const MessageCallback& fail = nullptr);
    // The same with `carried` written in the same sync as the money, so both land or neither; `fail`
    // also hears a refused reply or write (as "").
    void AddCurrency(const Currency& currency, const PlayerModuleStatus& carried, const AddMoneyCallback& succ,
                     const MessageCallback& fail);
    // One key per currency, each price type at most once; the first bad currency stops it all.
    void AddCurrency(const std::optional<std::vector<Currency>>& currencies, const AddMoneyCallback& succ,
                     const MessageCallback& fail = nullptr);

    // The request key of a currency; nothing for one the service does not take.
    static std::optional<std::string> GetMoneyString(PriceType type);
    static bool isDiscountProduct(const std::string& id);

private:
    DGAddService() = default;
    void Send(ServiceRequest request, const AddMoneyCallback& succ);
    // Sends `request` for the signed-in player with `carried` in the same sync.
    void Carry(ServiceRequest request, const PlayerModuleStatus& carried, const AddMoneyCallback& succ,
               const MessageCallback& fail);
    void Add(const ServiceRequest& request, const PlayerModuleStatus* carried, const ServiceSuccess& succ,
             const ServiceFail& fail);
};
