#pragma once
// The funds' purchase view: per fund its buy button or bought mark, its first and daily amounts and
// the store's price. Used in the fund pop-up and on the top-up store's fund tab.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"

namespace Package {
class PackageMonetaryFund;
}

class MonetaryFundInfo : public engine::Behaviour {
public:
    MonetaryFundInfo();

    void OnEnable() override;
    void RefreshPackageInfo();
    // Buy for real money; a completed purchase shows its first reward and refreshes the view.
    void BuyGold();
    void BuyDiamond();

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> GoldBuy, GoldReward, DiamondBuy, DiamondReward;
    engine::Ref<engine::Text> GoldRewardFirst, GoldRewardEvery, GoldCurrPrice;
    engine::Ref<engine::Text> DiamondRewardFirst, DiamondRewardEvery, DiamondCurrPrice;
    Package::PackageMonetaryFund* pmf = nullptr;

private:
    void Buy(bool gold);
};
