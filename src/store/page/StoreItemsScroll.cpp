/*
 * Lists one mall shelf as a single row of cells. Init and Refresh only set a mark, so several
 * calls in one frame lead to one request, sent from LateUpdate. The reply goes to one of two fill
 * routines, which rebuild the cells and then fit the content's width to them. Between listings,
 * the sold-out event takes out single cells.
 */
#include "store/page/StoreItemsScroll.h"

#include <any>

#include "data/DAO.h"
#include "data/records/StoreRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "store/StoreManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_StoreItemsScroll =
    engine::ComponentRegistry::Register<StoreItemsScroll>("StoreItemsScroll");
}

StoreItemsScroll::StoreItemsScroll()
    : _soldOut(UIEventKeyDef::UI_SP_StoreItemSoldOut, engine::Handler::Of(this, &StoreItemsScroll::OnSoldOut)) {}

void StoreItemsScroll::Init(const MaybeOptions&) {
    _isDirty = true;
}

void StoreItemsScroll::Refresh(const MaybeOptions&) {
    _isDirty = true;
}

SubStoreType StoreItemsScroll::GetSubStoreType() const {
    switch (scrollType) {
        case ScrollType::SubWeapon: return SubStoreType::SubWeapon;
        case ScrollType::Aide: return SubStoreType::Aide;
        case ScrollType::Skin: return SubStoreType::Skin;
        case ScrollType::Consumale: return SubStoreType::Consumable;
        case ScrollType::discount: return SubStoreType::Discount;
        // ScrollType::Weapon lands here, as does any number outside the enum that the serialised
        // field might hold.
        default: return SubStoreType::Weapon;
    }
}

void StoreItemsScroll::LateUpdate() {
    if (!_isDirty) return;
    // Cleared before the request, so that a mark set while the reply is handled still leads to
    // another listing.
    _isDirty = false;
    // The old cells stay up until a reply comes, since only the fill routines clear them; a failed
    // request leaves them as they were.
    StoreManager::Instance().ReqShopGoodsList(
        static_cast<int>(StoreType::Mall), static_cast<int>(GetSubStoreType()),
        [this](const GoodsList& list) {
            scrollType == ScrollType::discount ? FillWithDiscountList(list) : FillWithGoodsList(list);
            engine::Trace::Line("popup", "store items shelf " + std::to_string(static_cast<int>(GetSubStoreType())) +
                                             ": " + std::to_string(_cells.size()) + " goods");
        },
        [](int) {});
}

void StoreItemsScroll::FillWithGoodsList(const GoodsList& list) {
    _cells.Clear();
    for (size_t i = 0; i < list.size(); ++i) {
        const auto [goodsId, bought] = list[i];
        const auto* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(goodsId);
        // A limit of 0 means no limit. With a limit of 3, goods bought twice are listed and goods
        // bought 3 times are not; an id without a record is skipped.
        if (!goods || (goods->limit != 0 && bought >= goods->limit)) continue;
        _cells.Add(goodsId, Options{std::any(goodsId), std::any(bought), std::any(i == 0)});
    }
    Fit();
}

void StoreItemsScroll::FillWithDiscountList(const GoodsList& list) {
    _cells.Clear();
    for (const auto& [goodsId, bought] : list) {
        const auto* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(goodsId);
        if (!goods || goods->discount == 0 || bought >= goods->limit) continue;
        _cells.Add(goodsId, Options{std::any(goodsId), std::any(bought)});
    }
    Fit();
}

void StoreItemsScroll::RemoveGoods(int goodsId) {
    if (_cells.RemoveLast(goodsId)) Fit();
}

MaybeOptions StoreItemsScroll::OnSoldOut(bool, const MaybeOptions& options) {
    // The pointer form of any_cast gives null when the first option is not an int, so such an
    // event is ignored instead of throwing.
    const int* goodsId = options && !options->empty() ? std::any_cast<int>(&options->front()) : nullptr;
    if (goodsId) RemoveGoods(*goodsId);
    return std::nullopt;
}

void StoreItemsScroll::Fit() {
    // One row needs as many columns as there are cells; an empty list leaves just the left
    // padding.
    _cells.FitColumns(_cells.size());
}

void StoreItemsScroll::OnEnable() {
    // A shelf shown again starts at its first goods.
    if (engine::ScrollRect* scroll = _cells.scrollView.get()) {
        // Stopped first, or leftover scrolling speed could carry the view away from the start
        // position set next.
        scroll->StopMovement();
        scroll->setNormalizedPosition({0, 1});
    }
    _soldOut.Attach();
}

void StoreItemsScroll::Serialize(engine::Fields& fields) {
    WidgetBase::Serialize(fields);
    fields.Field("scrollType", scrollType);
    _cells.Serialize(fields);
}
