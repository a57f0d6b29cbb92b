/*
 * Runs one lottery card of the shop, gold or diamond, with a single and a tenfold draw. Changes
 * that can wait set a dirty flag, and LateUpdate then reloads the data and redraws; RefreshUI
 * draws from what ReLoadData stored, so the two run in that order. Both buttons and the result
 * page's "buy again" event end in Buy, which handles free draws and the money check before
 * Purchase sends the request. A successful answer starts ShowDraw, which plays the movie, opens
 * the award page and announces the purchase.
 */
#include "store/page/FineWeaponCardWidget.h"

#include <any>
#include <cmath>

#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/animation/Movie.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "store/StoreManager.h"
#include "store/StoreResultPopBase.h"
#include "store/goods/StoreWeaponPreViewPopPage.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_FineWeaponCardWidget =
    engine::ComponentRegistry::Register<FineWeaponCardWidget>("FineWeaponCardWidget");

std::string Text_FineWeaponCardWidget(const std::string& key) {
    return Wexlo::Localization::GetText(key);
}
}  // namespace

// Building the listener only stores the event name and the handler; nothing arrives until it is
// attached.
FineWeaponCardWidget::FineWeaponCardWidget()
    : _buyAgain(UIEventKeyDef::UI_SP_FineWeapon_Buy_OneOrTen,
                engine::Handler::Of(this, &FineWeaponCardWidget::OnBuyAgain)) {
    RegisterMethod("BuyOneBtnClicked", [this] { BuyOneBtnClicked(); });
    RegisterMethod("BuyTenBtnClicked", [this] { BuyTenBtnClicked(); });
    RegisterMethod("DescBtnClicked", [this] { DescBtnClicked(); });
}

// --- drawing ---

void FineWeaponCardWidget::LateUpdate() {
    if (!_isDirty) return;
    // Cleared before the work, so that a countdown ending during the redraw can set it again and
    // get another pass in a later frame.
    _isDirty = false;
    ReLoadData();
    RefreshUI();
}

void FineWeaponCardWidget::ReLoadData() {
    // The card type picks the goods and the free-draw record together. The show count is read for
    // the diamond card alone, since only that card's tip uses it.
    if (IsGoldCard()) {
        _buyOne = StoreManager::GetGoldBuyOne();
        _buyTen = StoreManager::GetGoldBuyTen();
        _freeBuyData = StoreManager::IsFreeGoldBuyOne();
    } else {
        _buyOne = StoreManager::GetDiamondBuyOne();
        _buyTen = StoreManager::GetDiamondBuyTen();
        _freeBuyData = StoreManager::IsFreeDiamondBuyOne();
        _MiddleBuyOneShowTimes = StoreManager::GetShowTimesOfMiddleCardBuyOne();
    }
    if (timeCount) timeCount->SetPreWord(Text_FineWeaponCardWidget("shop010") + ": ");
}

void FineWeaponCardWidget::RefreshUI() {
    if (priceBuyOneObj) priceBuyOneObj->SetActive(true);
    if (_freeBuyData.isFree) {
        // With a free draw ready there is nothing to count down to, and the price gives way to the
        // free text.
        if (timeObj) timeObj->SetActive(false);
        if (priceBuyOne) priceBuyOne->Text(Text_FineWeaponCardWidget("shop013"));
        if (redIcon) redIcon->gameObject()->SetActive(true);
    } else {
        if (priceBuyOne) priceBuyOne->Text(_buyOne ? std::to_string(_buyOne->price) : "");
        if (redIcon) redIcon->gameObject()->SetActive(false);
        // Not free now, but free draws are left: 2 of 5 used shows the countdown, 5 of 5 hides it
        // because no further one is due.
        const bool waiting = _freeBuyData.boughtTimes < _freeBuyData.maxFreeTimes;
        if (timeObj) timeObj->SetActive(waiting);
        // The next free draw is looked at again at the end of the frame it comes due, never from
        // inside the countdown's own call.
        if (waiting && timeCount)
            timeCount->Reset(_freeBuyData.lastBuyTime, _freeBuyData.freeDuration, TimeDisplayType::h_m_s,
                             [this] { _isDirty = true; });
    }
    if (tipBuyOne) tipBuyOne->Text(Tip());
    if (priceBuyTen) priceBuyTen->Text(_buyTen ? std::to_string(_buyTen->price) : "");
    // The check for 0 guards the division below. `times` is the tenfold price against ten single
    // draws: 100 for one and 900 for ten give 0.9, a saving of 10.
    if (saleLabel && _buyOne && _buyTen && _buyOne->price != 0) {
        const float times = static_cast<float>(_buyTen->price) * 0.1f / static_cast<float>(_buyOne->price);
        // The saving's text carries its own "%" after the number.
        saleLabel->Text(
            Assert::Format(Text_FineWeaponCardWidget("shop011"), {std::to_string(SalePercent(times))}));
    }
}

std::string FineWeaponCardWidget::Tip() const {
    if (!IsGoldCard())
        return Assert::Format(Text_FineWeaponCardWidget("shop051"), {std::to_string(_MiddleBuyOneShowTimes)});
    // With 2 of 5 used the tip ends in 3/5, all white; once none is left the first number turns
    // red. The diamond card returned above with its own text.
    const int left = _freeBuyData.maxFreeTimes - _freeBuyData.boughtTimes;
    const char* format = left > 0 ? "{0}: <color=white>{1}/{2}</color>"
                                  : "{0}: <color=red>{1}</color><color=white>/{2}</color>";
    return Assert::Format(format, {Text_FineWeaponCardWidget("shop012"), std::to_string(left),
                                   std::to_string(_freeBuyData.maxFreeTimes)});
}

int FineWeaponCardWidget::SalePercent(float times) {
    // Rounding the paid share up keeps the saving from being overstated: 0.875 becomes 88, so the
    // label reads 12 and not 13. A tenfold draw dearer than ten single ones gives a negative
    // number.
    return 100 - static_cast<int>(std::ceil(times * 100.0f));
}

std::string FineWeaponCardWidget::GetSaleDesc(float times) {
    return std::to_string(SalePercent(times)) + "%";
}

// --- buying ---

void FineWeaponCardWidget::BuyOneBtnClicked() {
    _buyType = BuyType::One;
    Buy(_buyType);
}

void FineWeaponCardWidget::BuyTenBtnClicked() {
    _buyType = BuyType::Ten;
    Buy(_buyType);
}

void FineWeaponCardWidget::DescBtnClicked() {
    const WeaponPreviewType type = IsGoldCard() ? WeaponPreviewType::Blue : WeaponPreviewType::Purple;
    PageManager::Instance().PopPage("StoreWeaponPreViewPopPage", Options{std::any(type)});
}

void FineWeaponCardWidget::Buy(BuyType type) {
    // A free draw goes out without looking at the player's money, using the single draw's goods.
    if (IsFreeBuy(type)) {
        if (_buyOne) Purchase(*_buyOne, true, type);
        return;
    }
    const Wexlo::PurchaseItem* goods = type == BuyType::One ? _buyOne : _buyTen;
    // The goods come from the last ReLoadData, so they are null until it has run or when the store
    // has none for this card.
    if (!goods) {
        engine::Log::Error("FineWeaponCardWidget: no lottery goods for buy type " +
                           std::to_string(static_cast<int>(type)));
        return;
    }
    if (!StoreManager::IsMoneyEnoughToPurchase(goods->id, PriceType::None)) {
        StoreManager::PopNotEnoughMoneyView(static_cast<PriceType>(goods->price_type));
        return;
    }
    Purchase(*goods, false, type);
}

void FineWeaponCardWidget::Purchase(const Wexlo::PurchaseItem& goods, bool isFree, BuyType type) {
    // The id is copied because `goods` is a reference and the answer may come after this call has
    // returned.
    const int goodsId = goods.id;
    engine::Trace::Line("popup", "FineWeaponCard buys " + std::to_string(goodsId) + (isFree ? " (free draw)" : ""));
    // A refused purchase never answers here: the card stays as it was and no movie plays.
    StoreManager::Instance().ReqPurchaseGoods(goodsId, isFree, goods.price_type,
                                              [this, goodsId, type](const std::vector<AwardData>& awards) {
                                                  StartCoroutine(ShowDraw(type, goodsId, awards));
                                              });
}

// The awards are taken by value: the coroutine keeps its own copy across the waits, long after the
// callback's reference has ended.
engine::Routine FineWeaponCardWidget::ShowDraw(BuyType type, int goodsId, std::vector<AwardData> awards) {
    // Stays up until the movie is over and one more frame has ended, so the card is covered for
    // the whole draw.
    if (blackMask) blackMask->SetActive(true);
    UIAudioManager::Instance().StopBgMusic();
    std::shared_ptr<engine::MoviePlayback> movie =
        engine::Movie::Play(type == BuyType::One ? OneDrawMovie : TenDrawMovie, true);
    co_await movie;
    co_await engine::WaitEndOfFrame();
    if (blackMask) blackMask->SetActive(false);
    PageManager::Instance().PopPage("StoreGetAwardPopPage", Options{std::any(cardType), std::any(type), std::any(awards)});
    // A single draw may have used up a free one or changed the show count, so the data is read
    // again before drawing. The tenfold draw leaves the card's display unchanged.
    if (type == BuyType::One) {
        ReLoadData();
        RefreshUI();
    }
    // Sent for both kinds of draw, after the award page has been requested, with the id of the
    // goods bought.
    EventDispatcher::SendEvent(UIEventKeyDef::UI_SP_FineWeapon_Buy_OneOrTen_Succ, Options{std::any(goodsId)});
}

MaybeOptions FineWeaponCardWidget::OnBuyAgain(bool, const MaybeOptions& options) {
    // The event carries the card type because more than one card can listen; each card ignores the
    // others' requests. A match goes through Buy, so a repeat meets the same free-draw and money
    // checks as a button press.
    if (StoreResultPopBase::OptionAt(options, 0, CardType::None) != cardType) return std::nullopt;
    Buy(StoreResultPopBase::OptionAt(options, 1, BuyType::None));
    return std::nullopt;
}

void FineWeaponCardWidget::Serialize(engine::Fields& fields) {
    WidgetBase::Serialize(fields);
    // The one plain value among the references; the template sets it, and it decides which goods,
    // tip and preview this card uses.
    fields.Field("cardType", cardType);
    fields.Ref("priceBuyOneObj", priceBuyOneObj);
    fields.Ref("priceBuyOne", priceBuyOne);
    fields.Ref("priceBuyTen", priceBuyTen);
    fields.Ref("redIcon", redIcon);
    fields.Ref("tipBuyOne", tipBuyOne);
    fields.Ref("saleLabel", saleLabel);
    fields.Ref("timeObj", timeObj);
    fields.Ref("timeCount", timeCount);
    fields.Ref("blackMask", blackMask);
}
