#pragma once
// The funds' reward view: a tab per bought fund, today's claim and the list of days. It opens on the
// fund that still has a claim today, the diamond one first when the gold one has none.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/fund/MonetaryFundRewardItem.h"

class ButtonTool;

class MonetaryFundRewardList : public engine::Behaviour {
public:
    MonetaryFundRewardList();

    void OnEnable() override;
    // Tabs; a fund not bought, or already shown, is ignored.
    void GoldBtnClick();
    void DiamondBtnClick();
    // Claims today's amount of the fund shown.
    void GetReward();

    void Serialize(engine::Fields& fields) override;

    std::vector<engine::Ref<MonetaryFundRewardItem>> items;  // in day order
    engine::Ref<ButtonTool> BtnGold, BtnDiamond;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> RewardNum, DayNum;
    engine::Ref<engine::SceneObject> Get, Gotten;

    Package::PackageMonetaryFund* fundPackage = nullptr;
    fundview::FundType currType = fundview::FundType::None;

private:
    void Choose(fundview::FundType type);
    void Show(fundview::FundType type);
};
