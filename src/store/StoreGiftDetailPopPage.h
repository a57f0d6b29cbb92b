#pragma once
// What a gift pack or loot box holds, before it is bought: [goods id]. The back key closes it.
#include <vector>

#include "core/Options.h"
#include "store/StoreResultPopBase.h"

class StoreGiftDetailPopPage : public StoreResultPopBase {
public:
    StoreGiftDetailPopPage();

    void Init(const MaybeOptions& options) override;

    void BuyBtnClicked();
    void CloseBtnClicked() { Close(); }

    void Serialize(engine::Fields& fields) override;

    int _goodsId = 0;
    const Wexlo::PurchaseItem* _purchaseItem = nullptr;
    std::vector<AwardData> _awardList;
    engine::Ref<engine::SceneObject> giftContent;
};
