#pragma once
// A gift panel of the loading page: fills itself from its offer's product and promotion rows.
#include <string>
#include <vector>

#include "data/records/StoreRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LoadingWidget : public engine::Behaviour {
public:
    // The loading page's gifts, again (same names and values).
    enum class GiftType { CoinGift = 0, NewbieWeaponGift = 1, CollectionWeaponGift = 2, PropGift = 3, FundGift = 4 };

    void Start() override;
    void Serialize(engine::Fields& fields) override;
    // Only with both rows.
    void RefreshUI();
    // The "Recharge" row of a gift; 0 for the fund, which keeps its template content.
    static int RechargeId(GiftType gift);

    GiftType ImgType = GiftType::CoinGift;
    const Wexlo::Recharge* GiftRecharge = nullptr;
    const Wexlo::promotion* GiftPromotion = nullptr;
    // View fields, each may be absent.
    engine::Ref<engine::Text> Price;
    engine::Ref<engine::Text> GoldReward;
    engine::Ref<engine::Text> DiamReward;
    engine::Ref<engine::Text> Name;
    engine::Ref<engine::Image> WeaponIcon;
    engine::Ref<engine::Text> WeaponName;
    std::vector<engine::Ref<engine::SceneObject>> PropList;  // each named with an item id
};
