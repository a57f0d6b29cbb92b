#pragma once
// One pack offered by the lack-money pop-up. Its button reports the click and hands the pack and
// the item's place (1 to 3) to every buy handler.
#include <functional>
#include <string>
#include <vector>

#include "data/records/StoreRecords.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "resources/ResUtil.h"
#include "store/PriceType.h"

class StorePopupLackMoney;

class StorePopupLackMoney_Item : public engine::Behaviour {
public:
    using OnBuy = std::function<void(const Wexlo::Recharge& row, int itemId)>;

    StorePopupLackMoney_Item();

    void Init(const Wexlo::Recharge& row, PriceType priceType, const std::string& name, const std::string& reward,
              const std::string& price, const Wexlo::ResUtil::SpritePtr& rewardImage,
              const Wexlo::ResUtil::SpritePtr& icon, const engine::Color& light, StorePopupLackMoney* owner);
    // Reports the click, then calls every handler with the pack and the item id.
    void OnClick();

    // --- engine callbacks ---
    void Start() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> mTextName, mTextReward, mTextPrice;
    engine::Ref<engine::Image> mImgReward, mImgIcon, mImgLight;
    engine::Ref<engine::SceneObject> DoubleRewardObj;
    engine::Ref<engine::Text> DoubleRewardText;
    int ItemId = 0;

    const Wexlo::Recharge* mRecharge = nullptr;
    PriceType mPriceType = PriceType::None;
    std::vector<OnBuy> Action_OnClick;
};
