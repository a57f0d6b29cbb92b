/*
 * Fills the parts that store pop-ups share from a goods row and a list of awards.
 * ShowGoodsContents looks up the row, fetches its items and passes them to MakeAwards, which
 * replaces the widgets tracked in _awardWidgets. DrawButtons picks the button set and goes on to
 * DrawPrice only when a further buy is offered. Buying itself is left to whoever handles the event
 * from SendBuyGoods.
 */
#include "store/StoreResultPopBase.h"

#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "resources/ResUtil.h"
#include "store/PriceType.h"
#include "store/StoreManager.h"
#include "ui/navigation/UIEventKeyDef.h"

const Wexlo::PurchaseItem* StoreResultPopBase::GetPurchaseItemByCardAndBuyType(CardType cardType, BuyType buyType) {
    const bool one = buyType == BuyType::One;
    if (cardType == CardType::Small) return one ? StoreManager::GetGoldBuyOne() : StoreManager::GetGoldBuyTen();
    return one ? StoreManager::GetDiamondBuyOne() : StoreManager::GetDiamondBuyTen();
}

void StoreResultPopBase::DrawPrice(const Wexlo::PurchaseItem* goods) {
    if (!goods) return;
    if (price) price->setText(std::to_string(ChargedPrice(*goods)));
    if (priceIcon) {
        const std::string& path = goods->price_type == static_cast<int>(PriceType::Gold) ? goldSprite : diamondSprite;
        // An empty path clears the icon, so a sprite from goods drawn earlier does not stay beside
        // the new price.
        priceIcon->setSprite(path.empty() ? nullptr : Wexlo::ResUtil::LoadSpriteWithPath(path));
    }
}

// DrawPrice takes its number from here, so an override changes the label too. With factor 0.5 and
// price 105, the product 52.5 rounds to the even 52.
int64_t StoreResultPopBase::ChargedPrice(const Wexlo::PurchaseItem& goods) const {
    return StoreManager::DiscountedPrice(goods, goods.price);
}

void StoreResultPopBase::DestroyAwards() {
    for (auto& widget : _awardWidgets)
        if (widget) engine::SceneObject::Destroy(widget->gameObject());
    _awardWidgets.clear();
}

void StoreResultPopBase::MakeAwards(engine::SceneObject* parent, const std::vector<AwardData>& awards) {
    // Runs before the checks, so even a failed call leaves no widgets of the previous awards.
    DestroyAwards();
    if (!awardCell || !parent) {
        if (!awards.empty()) engine::Log::Error(gameObject()->name() + ": no award cell or content to show awards in");
        return;
    }
    for (const AwardData& award : awards) {
        engine::SceneObject* obj = engine::Instantiate(awardCell, parent, false);
        AwardWidget* widget = obj ? obj->GetComponent<AwardWidget>() : nullptr;
        // The new object is not in _awardWidgets yet, so DestroyAwards would miss it and it is
        // destroyed here. Every award uses the same template, so the loop stops instead of logging
        // the same error for each.
        if (!widget) {
            engine::Log::Error(gameObject()->name() + ": the award cell carries no AwardWidget");
            if (obj) engine::SceneObject::Destroy(obj);
            return;
        }
        widget->Init(Options{std::any(award)});
        _awardWidgets.emplace_back(widget);
    }
}

const Wexlo::PurchaseItem* StoreResultPopBase::ShowGoodsContents(int goodsId, engine::SceneObject* parent,
                                                                  std::vector<AwardData>& awards) {
    const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(goodsId);
    if (!goods) engine::Log::Error(gameObject()->name() + ": no goods " + std::to_string(goodsId));
    // Overwritten for missing goods too: the caller gets an empty list and MakeAwards then just
    // clears the old widgets.
    awards = goods ? StoreManager::GetAwardsByGiftPackId(goodsId) : std::vector<AwardData>{};
    MakeAwards(parent, awards);
    return goods;
}

void StoreResultPopBase::SendBuyGoods(int goodsId) {
    engine::Trace::Line("popup", "buy goods " + std::to_string(goodsId) + " again");
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_BuyGoods, Options{std::any(goodsId), std::any(1)});
}

void StoreResultPopBase::DrawButtons(bool canBuyMore, const Wexlo::PurchaseItem* goods) {
    if (buyMoreBtnObj) buyMoreBtnObj->SetActive(canBuyMore);
    if (okBtnObj) okBtnObj->SetActive(canBuyMore);
    if (okMidBtnObj) okMidBtnObj->SetActive(!canBuyMore);
    if (canBuyMore) DrawPrice(goods);
}

void StoreResultPopBase::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("price", price);
    fields.Ref("priceIcon", priceIcon);
    fields.Asset("goldSprite", goldSprite);
    fields.Asset("diamondSprite", diamondSprite);
    // The template is stored as its path. On reading, Asset fills `cell` and the template is
    // loaded from it; an empty path leaves awardCell as it was.
    std::string cell = awardCell ? awardCell->path : "";
    fields.Asset("awardCell", cell);
    if (fields.reading() && !cell.empty()) awardCell = engine::Templates::Load(cell);
    fields.Ref("buyMoreBtnObj", buyMoreBtnObj);
    fields.Ref("okMidBtnObj", okMidBtnObj);
    fields.Ref("okBtnObj", okBtnObj);
}
