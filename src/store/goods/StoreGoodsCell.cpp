/*
 * Carries a shop cell from its options to its drawing, and from a click to a counted purchase.
 * Init stores the ids, then runs RefreshData and RefreshUI, both open to subclasses. A purchase
 * passes CheckMoney and then RequestPurchase; the subclass's callback decides whether to call
 * CountAgainstLimit, which raises _boughtCount. The row pointers are null when a lookup fails, so
 * the methods that read them test them first.
 */
#include "store/goods/StoreGoodsCell.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "armory/StorageManager.h"
#include "common/TimeUtil.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/Log.h"
#include "store/StoreManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
std::string Text_StoreGoodsCell(const std::string& key) {
    return Wexlo::Localization::GetText(key);
}
}  // namespace

void StoreGoodsCell::Init(const MaybeOptions& options) {
    WidgetBase::Init(options);
    // The pointer form of any_cast gives null for a value that is not exactly an int, so such an
    // option leaves the field at its former value instead of throwing.
    if (options && !options->empty())
        if (const int* id = std::any_cast<int>(&(*options)[0])) _goodsId = *id;
    if (options && options->size() > 1)
        if (const int* count = std::any_cast<int>(&(*options)[1])) _boughtCount = *count;
    // The rows must be looked up before drawing, since RefreshUI reads the pointers set here.
    RefreshData();
    RefreshUI();
}

void StoreGoodsCell::OnDestroy() {
    // Passes back the same event and handler pairs that Listen stored, so a subclass overriding
    // this must still call it.
    for (const auto& [event, handler] : listened_) EventDispatcher::UnRegEvent(event, handler);
    listened_.clear();
}

void StoreGoodsCell::RefreshData() {
    _purchaseItem = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(_goodsId);
    // Cleared before the early return, so a cell given an unknown id does not keep the item and
    // grade of its former goods.
    _props = nullptr;
    _propsRev = nullptr;
    if (!_purchaseItem) {
        engine::Log::Error("store cell: no goods " + std::to_string(_goodsId));
        return;
    }
    _props = StorageManager::Instance().GetProps(_purchaseItem->item1_id);
    _propsRev = Wexlo::DAO<Wexlo::PropsRev>::GetById(_purchaseItem->item1_rev_id);
}

std::string StoreGoodsCell::GetRemainTimeDesc(int end) {
    // Seconds left, negative once the end has passed. The divisions below drop the remainder:
    // 90000 gives 1 day, 7199 gives 1 hour, and 59 falls through to the empty text.
    const auto left = static_cast<int32_t>(static_cast<double>(end) - TimeUtil::GetLocalTS());
    if (left >= 86400) return Assert::Format(Text_StoreGoodsCell("shop031"), {std::to_string(left / 86400)});
    if (left >= 3600) return Assert::Format(Text_StoreGoodsCell("shop032"), {std::to_string(left / 3600)});
    if (left >= 60) return Assert::Format(Text_StoreGoodsCell("shop033"), {std::to_string(left / 60)});
    return "";
}

std::string StoreGoodsCell::LimitText(int limit, int boughtCount) {
    // A limit of 5 with 2 bought puts "3/5" on the second line.
    return Text_StoreGoodsCell("shop017") + "\n" + std::to_string(limit - boughtCount) + "/" +
           std::to_string(limit);
}

std::string StoreGoodsCell::SwitchStar(int stars) {
    static const std::array<const char*, 10> grades = {"G", "F", "E", "D", "C", "B", "A", "S", "SS", "SSS"};
    // The range test guards the index: 1 reads grades[0], "G", and 10 reads grades[9], "SSS".
    return stars >= 1 && stars <= 10 ? grades[stars - 1] : "";
}

void StoreGoodsCell::DrawLimitLine(const engine::Ref<Label>& tip, engine::SceneObject* group) const {
    const bool limited = IsLimitBuyCount();
    if (group) group->SetActive(limited);
    // A true `limited` already implies a goods row, so the row needs no test of its own here.
    if (limited && tip) tip->Text(LimitText(_purchaseItem->limit, _boughtCount));
}

void StoreGoodsCell::DrawEndLine(const engine::Ref<Label>& tip, engine::SceneObject* group) const {
    const bool ends = IsLimitBuyTime();
    if (group) group->SetActive(ends);
    if (ends && tip) tip->Text(Text_StoreGoodsCell("shop030") + "\n" + GetRemainTimeDesc(_purchaseItem->end));
}

void StoreGoodsCell::DrawPrice(const engine::Ref<Label>& price) const {
    if (price && _purchaseItem)
        price->Text(std::to_string(StoreManager::DiscountedPrice(*_purchaseItem, _purchaseItem->price)));
}

void StoreGoodsCell::DrawFullPrice(const engine::Ref<Label>& price) const {
    if (price && _purchaseItem) price->Text(std::to_string(_purchaseItem->price));
}

bool StoreGoodsCell::PurchaseGoods(int count, const Bought& bought) {
    if (!CheckMoney(count)) return false;
    RequestPurchase(count, bought);
    return true;
}

bool StoreGoodsCell::CheckMoney(int count) const {
    if (!_purchaseItem) return false;
    // A count of 0 or less is checked as one unit, so an unset count cannot pass as a free
    // purchase.
    if (StoreManager::IsMoneyEnoughToPurchase(_purchaseItem->id, static_cast<int64_t>(std::max(count, 1)))) return true;
    Note("money short");
    StoreManager::PopNotEnoughMoneyView(static_cast<PriceType>(_purchaseItem->price_type));
    return false;
}

void StoreGoodsCell::RequestPurchase(int count, const Bought& bought) {
    if (!_purchaseItem) return;
    const Wexlo::PurchaseItem& goods = *_purchaseItem;
    Note("buy " + std::to_string(count));
    // Subclass callbacks hold a raw pointer to the cell, so `done` tests this reference before
    // running them when the reply arrives.
    engine::Ref<StoreGoodsCell> self(this);
    auto done = [self, bought](const std::vector<AwardData>& awards) {
        if (self && bought) bought(awards);
    };
    // The money check counted the discount; the charge must too, or the player pays more than shown.
    if (goods.discount != 0)
        StoreManager::Instance().ReqPurchaseGoodswithCount(goods.id, count, false, goods.price_type, goods.discount,
                                                           done);
    else
        StoreManager::Instance().ReqPurchaseGoodswithCount(goods.id, count, false, goods.price_type, done);
}

bool StoreGoodsCell::CountAgainstLimit() {
    if (!IsLimitBuyCount()) return true;
    // Call once for each granted purchase. With a limit of 3, going from 1 to 2 redraws and gives
    // true; going from 2 to 3 sends the sold-out event without a redraw and gives false.
    ++_boughtCount;
    if (_boughtCount < _purchaseItem->limit) {
        RefreshUI();
        return true;
    }
    Note("sold out");
    SendGoodsEvent(UIEventKeyDef::UI_SP_StoreItemSoldOut);
    return false;
}

void StoreGoodsCell::SendGoodsEvent(const std::string& event) const {
    EventDispatcher::SendEvent(event, Options{std::any(_goodsId)});
}

bool StoreGoodsCell::IsOwnGoods(const MaybeOptions& options) const {
    if (!options || options->empty()) return false;
    // An id stored as another type than int, even a wider integer, yields null and counts as not
    // this cell's.
    const int* id = std::any_cast<int>(&(*options)[0]);
    return id && *id == _goodsId;
}

void StoreGoodsCell::Note(const std::string& text) const {
    engine::Trace::Line("store", "goods " + std::to_string(_goodsId) + ": " + text);
}
