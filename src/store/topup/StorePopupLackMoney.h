#pragma once
// Opened when gold or diamonds fall short ([goods row | price | empty, PriceType, count]): offers
// the cheapest pack that covers the gap and the two packs that pack names, each bought for real
// money; a granted pack shows its reward and closes the pop-up.
#include <optional>
#include <string>
#include <vector>

#include "core/Options.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"
#include "engine/ui/Text.h"
#include "store/PriceType.h"
#include "store/topup/StorePopupLackMoney_Item.h"
#include "ui/navigation/PopPageBase.h"

class StorePopupLackMoney : public PopPageBase {
public:
    StorePopupLackMoney();

    void Init(const MaybeOptions& options) override;
    // The buy handler of every item.
    void OnBuy(const Wexlo::Recharge& row, int itemId);
    void OnExit() override;
    void CloseThis() { Close(); }

    // --- the rules, on their own ---
    // Cost minus balance, in single precision; the option's cost is a goods row's price times
    // `count` as the goods is charged (its discount applied), a number, or the balance itself.
    static float Shortfall(const std::any* what, PriceType type, int count, int64_t balance);
    // The cheapest pack of the currency holding more than `gap`; without one the largest of the
    // table. Earliest among equals; null for an empty table.
    static const Wexlo::Recharge* FirstPack(PriceType type, float gap);
    // The first pack and the rows its `area2` and `area3` name (null where none is named).
    static std::vector<const Wexlo::Recharge*> Offers(const Wexlo::Recharge& first);

    // --- engine callbacks ---
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> mTextTittle;
    std::vector<engine::Ref<StorePopupLackMoney_Item>> mItems;
    std::string mSpriteRewardGold, mSpriteRewardDiomand;  // sprite paths
    engine::Color mColorGold{1, 0.85f, 0.2f, 1}, mColorDiomand{0.3f, 0.7f, 1, 1};
    PriceType mPriceType = PriceType::None;

private:
    MaybeOptions CloseInBattle(bool hasCallBack, const MaybeOptions& options);

    bool inBattle_ = false;
};
