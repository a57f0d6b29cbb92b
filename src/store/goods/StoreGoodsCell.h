#pragma once
// What every goods cell of the in-game store shares: its goods row, first item and that item's
// grade, the limit and sale-end lines, the remaining-time text, the money check before a purchase
// and the purchase itself. Options: [goods id, bought count] (a third value, the scroll's first-cell
// flag, is ignored).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/Options.h"
#include "data/records/ItemRecords.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "progression/awards/AwardData.h"
#include "ui/widgets/Label.h"
#include "ui/widgets/WidgetBase.h"

class StoreGoodsCell : public WidgetBase {
public:
    using Bought = std::function<void(const std::vector<AwardData>&)>;

    // Reads the options, looks the rows up and draws.
    void Init(const MaybeOptions& options) override;
    virtual void RefreshData();
    virtual void RefreshUI() {}

    // --- texts ---
    // "shop031" / "shop032" / "shop033" with whole days, hours or minutes left; empty under a minute
    // or once the end has passed.
    static std::string GetRemainTimeDesc(int end);
    // "shop017", a line break and left/limit.
    static std::string LimitText(int limit, int boughtCount);
    // A star count 1 to 10 as "G" ... "SSS"; any other count as the empty text.
    static std::string SwitchStar(int stars);
    bool IsLimitBuyCount() const { return _purchaseItem && _purchaseItem->limit != 0; }
    bool IsLimitBuyTime() const { return _purchaseItem && _purchaseItem->end != 0; }

    // Drops the cell's event handlers.
    void OnDestroy() override;

    int _goodsId = 0;
    int _boughtCount = 0;  // purchases made within the goods' limit
    const Wexlo::PurchaseItem* _purchaseItem = nullptr;
    const Wexlo::Props* _props = nullptr;        // the goods' first item
    const Wexlo::PropsRev* _propsRev = nullptr;  // that item's grade

protected:
    // The limit line into `tip`; `group` shown while the goods has a limit, hidden otherwise (null
    // leaves the group as it is).
    void DrawLimitLine(const engine::Ref<Label>& tip, engine::SceneObject* group) const;
    // "shop030" and the remaining time into `tip`; `group` shown only for goods with an end.
    void DrawEndLine(const engine::Ref<Label>& tip, engine::SceneObject* group) const;
    // The price of one unit as it is charged (the discount factor applied), as a whole number: for
    // cells that show nothing else of a discount.
    void DrawPrice(const engine::Ref<Label>& price) const;
    // The undiscounted price, for cells that show it beside a mark of their discount.
    void DrawFullPrice(const engine::Ref<Label>& price) const;
    // Money check for `count` units (the lack-money notice when short), then a purchase of them
    // paid with the goods' own currency. A goods with a discount sends its factor, so the charge is
    // count x the unit price shown. `bought` runs only for a granted purchase. False when nothing was asked.
    bool PurchaseGoods(int count, const Bought& bought);
    // The two halves of it: the money check for `count` units (the notice when short) and the request.
    bool CheckMoney(int count = 1) const;
    void RequestPurchase(int count, const Bought& bought);
    // One completed purchase against the limit: below it the cell redraws, at it the cell sends
    // "UI_SP_StoreItemSoldOut". False once no more can be bought; unlimited goods give true.
    bool CountAgainstLimit();
    void SendGoodsEvent(const std::string& event) const;
    // Shows or hides an element's object; a missing element is left alone.
    template <class T>
    static void Show(const engine::Ref<T>& element, bool shown) {
        if (element) element->gameObject()->SetActive(shown);
    }
    static void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
        if (object) object->SetActive(shown);
    }
    // options[0] of a "UI_SP_BuyGoods" is this cell's goods.
    bool IsOwnGoods(const MaybeOptions& options) const;
    void Note(const std::string& text) const;
    // Registers a handler of this cell until it is destroyed.
    template <class C>
    void Listen(const std::string& event, MaybeOptions (C::*handler)(bool, const MaybeOptions&)) {
        listened_.emplace_back(event, engine::Handler::Of(static_cast<C*>(this), handler));
        EventDispatcher::RegEvent(event, listened_.back().second);
    }

private:
    std::vector<std::pair<std::string, EventDispatcher::OnEvent>> listened_;
};
