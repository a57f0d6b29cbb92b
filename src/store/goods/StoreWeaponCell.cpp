/*
 * Adds weapon data and multi-unit buying to the goods cell. RefreshData extends the base lookup
 * with the weapon row and the subclass's preview. Buy is reached from a button or the buy event,
 * checks money and then the limit, and sends the request; Bought follows a granted one.
 * _buyingCount keeps its value between purchases.
 */
#include "store/goods/StoreWeaponCell.h"

#include <algorithm>

#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

StoreWeaponCell::StoreWeaponCell() {
    RegisterMethod("BuyBtnClicked", [this] { BuyBtnClicked(); });
    RegisterMethod("Buy", [this] { Buy(); });
    RegisterMethod("ItemClicked", [this] { ItemClicked(); });
}

void StoreWeaponCell::Awake() {
    Listen(UIEventKeyDef::UI_SP_BuyGoods, &StoreWeaponCell::OnBuyWeapon);
}

void StoreWeaponCell::RefreshData() {
    // Must come first: it sets or clears _props and _propsRev, on which the lines below depend.
    StoreGoodsCell::RefreshData();
    _weaponInfo = _props ? Wexlo::DAO<Wexlo::WeaponInfo>::GetById(_props->id) : nullptr;
    _maxLvWeaponData.reset();
    // A non-zero flag on the grade suppresses the preview, which leaves the pointer empty and
    // MaxFireText at 0.
    if (_props && _propsRev && _propsRev->bIsDisableMaxAttrInShop == 0) _maxLvWeaponData = MakeMaxLvData();
}

void StoreWeaponCell::Buy() {
    // The money check precedes the limit check, so a player short of money gets that notice even
    // when the limit is used up.
    if (!CheckMoney(std::max(_buyingCount, 1))) return;
    if (IsLimitBuyCount() && _boughtCount >= _purchaseItem->limit) {
        Note("limit already reached");
        SendGoodsEvent(UIEventKeyDef::UI_SP_StoreItemSoldOut);
        return;
    }
    // The check above already priced 0 as one unit; the request needs the real number.
    if (_buyingCount == 0) _buyingCount = 1;
    RequestPurchase(_buyingCount, [this](const std::vector<AwardData>&) { Bought(); });
}

void StoreWeaponCell::Bought() {
    SendGoodsEvent(UIEventKeyDef::UI_MONEY_REFRESH);
    CountAgainstLimit();  // one count a purchase, whatever the units
    if (ShowsResult() && _purchaseItem)
        PageManager::Instance().PopPage("StoreGetWeaponPopPage", Options{std::any(_purchaseItem->item1_id),
                                                                         std::any(_purchaseItem->item1_rev_id)});
}

void StoreWeaponCell::ItemClicked() {
    PageManager::Instance().PopPage("StoreWeaponDetailPopPage", Options{std::any(_goodsId)});
}

MaybeOptions StoreWeaponCell::OnBuyWeapon(bool, const MaybeOptions& options) {
    if (!IsOwnGoods(options)) return std::nullopt;
    // The count is handed over before Buy so that it applies to this purchase. A request without
    // an int count leaves _buyingCount alone.
    if (options->size() > 1)
        if (const int* count = std::any_cast<int>(&(*options)[1])) TakeRequestedCount(*count);
    Buy();
    return std::nullopt;
}

std::string StoreWeaponCell::MaxFireText() const {
    const int power = _maxLvWeaponData ? _maxLvWeaponData->power.Value() : 0;
    return Wexlo::Localization::GetText("shop019") +
           Assert::Format("\n<color=#E69800FF>{0}</color>", {std::to_string(power)});
}

std::string StoreWeaponCell::LeaseText() const {
    // The lease is divided by 1440, the minutes in a day: 10080 gives 7, and 2000 gives 1 with the
    // rest dropped.
    const int lease = _propsRev ? _propsRev->lease : 0;
    return Wexlo::Localization::GetText("shop038") +
           Assert::Format(Wexlo::Localization::GetText("shop031"), {std::to_string(lease / 1440)});
}
