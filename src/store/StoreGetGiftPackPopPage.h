/*
 * Declares the gift pack result page, which keeps the goods id so that its buy button can order
 * the same pack again.
 */
#pragma once
// A gift pack bought: [goods id, can-buy-more]; lists the pack's items.
#include <vector>

#include "core/Options.h"
#include "store/StoreResultPopBase.h"

class StoreGetGiftPackPopPage : public StoreResultPopBase {
public:
    StoreGetGiftPackPopPage();

    void Init(const MaybeOptions& options) override;
    // Empty, so a plain Close() leaves the page open; the buttons call PopPageBase::Close.
    void Close() override {}

    void BuyBtnClicked();
    void OkBtnClicked() { PopPageBase::Close(); }

    void Serialize(engine::Fields& fields) override;

    int _goodsId = 0;
    bool _isCanBuyMore = false;
    const Wexlo::PurchaseItem* _purchaseItem = nullptr;
    std::vector<AwardData> _awardList;
    engine::Ref<engine::SceneObject> giftContent;
};
