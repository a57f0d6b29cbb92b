#pragma once
// What the store's result and detail pop-ups share: the goods' price with its currency icon, the
// award widgets made from the award-cell template, and the buy-more / OK button sets.
#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Options.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/awards/AwardData.h"
#include "progression/awards/AwardWidget.h"
#include "store/BuyType.h"
#include "store/CardType.h"
#include "ui/navigation/PopPageBase.h"

class StoreResultPopBase : public PopPageBase {
public:
    // The lottery goods of a card and buy type: the gold card's for Small, the diamond card's otherwise.
    static const Wexlo::PurchaseItem* GetPurchaseItemByCardAndBuyType(CardType cardType, BuyType buyType);

    // price = what a buy from this pop-up is charged for one unit, as a whole number; priceIcon the
    // gold sprite for gold goods, else diamonds.
    void DrawPrice(const Wexlo::PurchaseItem* goods);
    // Drops the widgets made before, then makes one per award under `parent`, in order.
    void MakeAwards(engine::SceneObject* parent, const std::vector<AwardData>& awards);
    void DestroyAwards();
    // A pack's goods row (null, with an error line, when there is none) and its items as award
    // widgets under `parent`; `awards` gets the items.
    const Wexlo::PurchaseItem* ShowGoodsContents(int goodsId, engine::SceneObject* parent,
                                                 std::vector<AwardData>& awards);
    // "UI_SP_BuyGoods" [goods id, 1]: the cell that shows these goods buys them.
    static void SendBuyGoods(int goodsId);
    // With can-buy-more: buy-more and OK shown with the price; else only the centred OK.
    void DrawButtons(bool canBuyMore, const Wexlo::PurchaseItem* goods);

    void Serialize(engine::Fields& fields) override;

    // options[i] as T (an enum also from its int); `fallback` when absent or of another type.
    template <class T>
    static T OptionAt(const MaybeOptions& options, size_t i, T fallback) {
        if (!options || options->size() <= i) return fallback;
        if (const T* value = std::any_cast<T>(&(*options)[i])) return *value;
        if constexpr (std::is_enum_v<T>)
            if (const int* value = std::any_cast<int>(&(*options)[i])) return static_cast<T>(*value);
        return fallback;
    }

    engine::Ref<engine::Text> price;
    engine::Ref<engine::Image> priceIcon;
    std::string goldSprite, diamondSprite;  // sprite paths
    engine::TemplatePtr awardCell;
    engine::Ref<engine::SceneObject> buyMoreBtnObj, okMidBtnObj, okBtnObj;
    std::vector<engine::Ref<AwardWidget>> _awardWidgets;

protected:
    // The store cell that buys these goods charges the discounted unit price, so a pop-up shows
    // that and not the list price beside its buy button.
    virtual int64_t ChargedPrice(const Wexlo::PurchaseItem& goods) const;
};
