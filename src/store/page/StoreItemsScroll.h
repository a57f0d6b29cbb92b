#pragma once
// One shelf of the items sub-page in a single row: the shelf its scroll type names, listed from
// the shop on each refresh, and the removal of a sold-out goods' cell while it is enabled.
#include <array>
#include <vector>

#include "core/Options.h"
#include "store/page/BusListener.h"
#include "store/page/StoreGoodsCells.h"
#include "store/page/StoreShelf.h"
#include "ui/widgets/WidgetBase.h"

class StoreItemsScroll : public WidgetBase {
public:
    enum class ScrollType { Weapon = 0, SubWeapon = 1, Aide = 2, Skin = 3, Consumale = 4, discount = 5 };
    using GoodsList = std::vector<std::array<int, 2>>;  // [goods id, bought count]

    // Both only mark the scroll: the shelf is listed at the end of the frame.
    void Init(const MaybeOptions& options) override;
    void Refresh(const MaybeOptions& options) override;

    SubStoreType GetSubStoreType() const;
    // Goods without a limit, or bought fewer times than it, each cell with [goods id, bought
    // count, first], first only for the list's first entry.
    void FillWithGoodsList(const GoodsList& list);
    // Discounted goods bought fewer times than their limit, cells with [goods id, bought count].
    void FillWithDiscountList(const GoodsList& list);
    // The last cell of these goods goes and the content shrinks; unknown goods change nothing.
    void RemoveGoods(int goodsId);
    MaybeOptions OnSoldOut(bool, const MaybeOptions& options);

    const StoreGoodsCells& cells() const { return _cells; }
    StoreGoodsCells& cells() { return _cells; }

    StoreItemsScroll();

    void OnEnable() override;
    void OnDisable() override { _soldOut.Detach(); }
    void OnDestroy() override { _soldOut.Detach(); }
    void LateUpdate() override;
    void Serialize(engine::Fields& fields) override;

    ScrollType scrollType = ScrollType::Weapon;

private:
    void Fit();

    StoreGoodsCells _cells;
    BusListener _soldOut;  // "UI_SP_StoreItemSoldOut", while enabled
};
