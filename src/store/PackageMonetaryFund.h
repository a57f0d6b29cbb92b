#pragma once
// The monetary funds: a gold fund and a diamond fund, each bought once for real money and then
// claimed once a local calendar day for its number of days; a missed day is lost. The claims are
// one bit a day in the type-1108 and type-1109 records, written in the same sync as the money.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "store/PackageBase.h"
#include "store/PurchasePromise.h"

namespace Package {

class PackageMonetaryFund : public PackageBase {
public:
    enum class MonetaryFundType { None = 0, Gold = 1, Diamond = 2 };
    static constexpr int MaxDays = 127;  // the bits the two records hold per fund

    PackageMonetaryFund() { PackageType = E_Package::MonetaryFund; }

    // --- the package ---
    void Init() override;
    bool IsEnable() override { return CanPop(); }
    bool OnPlace(E_PushPlace place, const MaybeOptions& options) override;
    bool PopPackage(E_PushPlace /*place*/, const MaybeOptions& /*options*/) override { return false; }
    void RewardPackage() override {}
    void Buy(const ResultCallback& result, const MaybeOptions& /*options*/) override {
        if (result) result(false);
    }

    // --- what the pages and the lobby read ---
    bool IsBuyGold() const;
    bool IsBuyDiamond() const;
    bool HaveGotGoldToday() const;
    bool HaveGotDiamondToday() const;
    bool CanGetGoldReward() const;
    bool CanGetDiamReward() const;
    bool CanGetReward() const { return CanGetGoldReward() || CanGetDiamReward(); }
    // True outside 0 .. days - 1 and before the arrays exist.
    bool IsGoldSignIn(int index) const;
    bool IsDiamondSignIn(int index) const;
    int GetGoldTodayIndex() const { return _goldIndexToday; }
    int GetDiamondTodayIndex() const { return _diamondIndexToday; }
    int GetGoldRemainedDays() const;
    int GetDiamondRemainedDays() const;
    // -1 without the fund's promotion row.
    int GetGoldRewardFirst() const;
    int GetGoldRewardEvery() const;
    int GetDiamondRewardFirst() const;
    int GetDiamondRewardEvery() const;
    int GetGoldCurrPrice() const { return GoldFundInfo ? 1 : 0; }
    int GetDiamondCurrPrice() const { return DiamondFundInfo ? 1 : 0; }
    bool CanShowIcon();
    bool IsPopFund() const { return isPop; }
    void IsPopFund(bool value) { isPop = value; }

    // --- actions ---
    void RefreshSignInfo();
    // Asks the store for the fund's product; result(true) once it was granted. A bought fund, or
    // one without its rows, is refused with false and nothing asked.
    void BuyGoldFund(const ResultCallback& result);
    void BuyDiamondFund(const ResultCallback& result);
    // Claims today's amount; false and nothing written while the claim is not open.
    void GetGoldReward(const ResultCallback& result);
    void GetDiamondReward(const ResultCallback& result);
    void RefreshInfo(MonetaryFundType type, int isBuy, int buyTime, int dayInfo);
    void PopPackagePage();
    // Both funds' rows present, not in cool-down, main stage 100103 won, and not both funds bought.
    bool CanPop() const;
    void StartCoundDown();
    void LoseGame() { ++LoseTimes; }

    // --- the purchase road ---
    // Writes a confirmed fund purchase: what the fund page showed (the product's money for an order
    // without a promise) and the bought flag in one sync.
    void GrantFund(MonetaryFundType type, const std::optional<PurchasePromise>& promise,
                   const std::function<void(bool)>& written);
    // Sets the road's grants of both funds' products.
    void RegisterGrants();

    // --- state ---
    int GoldPromotionId = 0;     // 21
    int DiamondPromotionId = 0;  // 22
    int StageIdPop = 0;          // 100112: from its win until the next stage's, main wins pop the fund
    const Wexlo::promotion* GoldFundInfo = nullptr;
    const Wexlo::promotion* DiamondFundInfo = nullptr;
    int GoldCanSignDays = 0, DiamondCanSignDays = 0;
    int cdLength = 0;       // seconds between two pops
    int LoseParameter = 0;  // the loss count that pops the fund
    const Wexlo::Recharge* GoldRecharge = nullptr;
    const Wexlo::Recharge* DiamondRecharge = nullptr;
    std::optional<PMS_PackageMonetaryFundInfo> PMS;
    std::optional<PMS_PackageMonetaryFundInfo1> PMS1;
    engine::DateTime _goldBuyTime, _diamondBuyTime;
    int _goldIndexToday = 0, _diamondIndexToday = 0;
    std::vector<int> GoldData, DiamondData;  // 1 for a claimed day
    bool isCD = false;
    int LoseTimes = 0;  // losses counted in this run
    bool isPop = false;

    static constexpr int IconStageId = 100103;

private:
    // The record and field holding day `index`'s bit of the fund; none beyond day 126.
    struct DayWord {
        bool inInfo1 = false;  // record 1109, else 1108
        int* word = nullptr;
        int bit = 0;
    };
    static std::optional<DayWord> WordOf(MonetaryFundType type, int index, PlayerModuleStatus& info,
                                         PlayerModuleStatus& info1);
    static std::vector<int> BuildData(MonetaryFundType type, int days, const PlayerModuleStatus& info,
                                      const PlayerModuleStatus& info1);
    static int TodayIndex(const engine::DateTime& buyTime);
    static int LocalSeconds();
    void BuyFund(MonetaryFundType type, const ResultCallback& result);
    void Claim(MonetaryFundType type, const ResultCallback& result);
    const Wexlo::Recharge* RechargeOf(MonetaryFundType type) const;
};

}  // namespace Package
