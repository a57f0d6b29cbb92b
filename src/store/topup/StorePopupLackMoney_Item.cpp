/*
 * Fills one pack's view and passes its button press on. Init stores the pack, writes the texts and
 * images and starts the endless turn of the light. A press counts only once a pack is stored:
 * OnClick first reports it to the analytics, by currency and place, and then calls the handlers in
 * Action_OnClick. The light's tween is registered under the image as its target, which is how
 * OnDestroy finds it again.
 */
#include "store/topup/StorePopupLackMoney_Item.h"

#include "engine/animation/Tweens.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "platform/FalcrestSDKMgr.h"
#include "store/topup/CurrencyPack.h"
#include "data/Localization.h"

namespace {
const bool registered_StorePopupLackMoney_Item =
    engine::ComponentRegistry::Register<StorePopupLackMoney_Item>("StorePopupLackMoney_Item");

constexpr float kLightTurnSeconds = 30.0f;
}  // namespace

StorePopupLackMoney_Item::StorePopupLackMoney_Item() {
    RegisterMethod("OnClick", [this] { OnClick(); });
}

void StorePopupLackMoney_Item::Init(const Wexlo::Recharge& row, PriceType priceType, const std::string& name,
                                    const std::string& reward, const std::string& price,
                                    const Wexlo::ResUtil::SpritePtr& rewardImage,
                                    const Wexlo::ResUtil::SpritePtr& icon, const engine::Color& light,
                                    StorePopupLackMoney*) {
    // Only the address is kept, so the pack's record must outlive this item.
    mRecharge = &row;
    mPriceType = priceType;
    if (mTextName) mTextName->setText(name);
    if (mTextReward) mTextReward->setText(reward);
    if (mTextPrice) mTextPrice->setText(price);
    // The price passed in stands until the lookup answers. The callback holds its own reference to
    // the text instead of the item, so it uses no member of the item.
    engine::Ref<engine::Text> priceText = mTextPrice;
    Wexlo::Localization::Instance().GetDetailes(row.google_play, [priceText](const std::string& text) {
        if (priceText) priceText->setText(text);
    });
    if (mImgReward) mImgReward->setSprite(rewardImage);
    if (mImgIcon) mImgIcon->setSprite(icon);
    const bool pending = CurrencyPack::FirstPending(row);
    // Set both ways, so that a second Init with another pack also hides the mark again.
    if (DoubleRewardObj) DoubleRewardObj->SetActive(pending);
    if (pending && DoubleRewardText) DoubleRewardText->setText(reward);
    if (mImgLight) {
        mImgLight->setColor(light);
        // One turn of 360 degrees in 30 seconds is 12 degrees a second. Linear easing keeps that
        // speed across the restart, so the seam between two turns doesn't show.
        engine::Tweens::LocalRotate(mImgLight->gameObject()->transform(), {0, 0, 360}, kLightTurnSeconds,
                                    engine::RotateMode::FastBeyond360)
            ->SetEase(engine::Ease::Linear)
            ->SetLoops(-1, engine::LoopType::Restart)
            ->SetTarget(mImgLight.get());
    }
}

void StorePopupLackMoney_Item::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick().AddListener([this] { OnClick(); });
}

void StorePopupLackMoney_Item::OnDestroy() {
    // The tween loops without end and would go on turning an image that is being destroyed.
    if (mImgLight) engine::Tweens::KillTarget(mImgLight.get());
}

void StorePopupLackMoney_Item::OnClick() {
    if (!mRecharge) return;
    auto& ga = SDK::FalcrestSDKMgr::GetInstance().gaManager;
    // Both tables are indexed by ItemId - 1: item 2 with a gold pack calls ThreeGolo02ClickNum. A
    // pack holding both currencies counts as gold, and an ItemId outside 1 to 3 reports nothing.
    static void (GAManager::*const gold[])() = {&GAManager::ThreeGolo01ClickNum, &GAManager::ThreeGolo02ClickNum,
                                                &GAManager::ThreeGolo03ClickNum};
    static void (GAManager::*const diamond[])() = {
        &GAManager::ThreeDimond01ClickNum, &GAManager::ThreeDimond02ClickNum, &GAManager::ThreeDimond03ClickNum};
    if (ItemId >= 1 && ItemId <= 3) {
        if (mRecharge->gold > 0)
            (ga.*gold[ItemId - 1])();
        else if (mRecharge->diamond > 0)
            (ga.*diamond[ItemId - 1])();
    }
    engine::Trace::Line("store", "lack-money item " + std::to_string(ItemId) + " pressed: pack " +
                                     std::to_string(mRecharge->id));
    // The loop below works on locals alone, so it needs no member of this item after the first
    // handler has run.
    const Wexlo::Recharge& row = *mRecharge;
    const int itemId = ItemId;
    const auto handlers = Action_OnClick;  // a handler may close the pop-up
    for (const auto& handler : handlers)
        if (handler) handler(row, itemId);
}

void StorePopupLackMoney_Item::Serialize(engine::Fields& fields) {
    fields.Ref("mTextName", mTextName);
    fields.Ref("mTextReward", mTextReward);
    fields.Ref("mTextPrice", mTextPrice);
    fields.Ref("mImgReward", mImgReward);
    fields.Ref("mImgIcon", mImgIcon);
    fields.Ref("mImgLight", mImgLight);
    fields.Ref("DoubleRewardObj", DoubleRewardObj);
    fields.Ref("DoubleRewardText", DoubleRewardText);
    fields.Field("ItemId", ItemId);
}
