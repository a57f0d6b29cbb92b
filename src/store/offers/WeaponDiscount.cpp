/*
 * Decides whether the player gets a diamond weapon offer and draws either that offer or a notice.
 * ShowDiscount gathers the candidates of the newest unlocked chapter, then checks the player's
 * diamonds against their prices and looks for a well upgraded gold weapon. RefreshUi calls it
 * first and depends on the weapon it leaves in ShowWeapon. The offer price is made up on each
 * redraw and is only displayed here.
 */
#include "store/offers/WeaponDiscount.h"

#include <cmath>
#include <vector>

#include "armory/StorageManager.h"
#include "armory/WeaponData.h"
#include "battle/stage/StageManager.h"
#include "core/Assert.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "store/PriceType.h"
#include "store/StoreManager.h"
#include "store/offers/OfferView.h"

namespace {
const bool registered_WeaponDiscount = engine::ComponentRegistry::Register<WeaponDiscount>("WeaponDiscount");

constexpr int kWeaponShop = 1;  // SubStoreType.Weapon

// The chapter is the thousands digit of the goods id: 13105 leaves 3105, which gives 3.
int ChapterOf(int goodsId) {
    return goodsId % 10000 / 1000;
}

// A weapon and its goods share one id, so no link table is needed; null means the weapon is not
// sold.
const Wexlo::PurchaseItem* GoodsOf_WeaponDiscount(int weaponId) {
    return Wexlo::DAO<Wexlo::PurchaseItem>::GetById(weaponId);
}

// An owned gold weapon of the chapter with more than 0.4 of its parts upgraded.
bool HasBuiltUpGoldWeapon(int chapter) {
    for (const auto& [rowId, weapon] : StorageManager::Instance().weaponDict) {
        if (!weapon || !weapon->weaponInfo) continue;
        const Wexlo::PurchaseItem* goods = GoodsOf_WeaponDiscount(weapon->weaponInfo->id);
        if (!goods || ChapterOf(goods->id) != chapter || goods->price_type != static_cast<int>(PriceType::Gold)) continue;
        // One such weapon is enough. Stored weapons without a weapon record or goods have been
        // skipped by now.
        if (weapon->CalcPartUpNum(weapon->weaponInfo) > 0.4f) return true;
    }
    return false;
}
}  // namespace

WeaponDiscount::WeaponDiscount() {
    RegisterMethod("RefreshUi", [this] { RefreshUi(); });
}

bool WeaponDiscount::ShowDiscount() {
    const auto rows = Wexlo::DAO<Wexlo::WeaponInfo>::GetInfosWithSqlPrepare(
        "select * from WeaponInfo where type_desc=?", Options{std::any(0)});
    size_t shelf = 0;
    if (auto all = Wexlo::DAO<Wexlo::PurchaseItem>::GetAllInfos("PurchaseItem"))
        for (const Wexlo::PurchaseItem* goods : *all)
            if (goods && goods->shop_type == kWeaponShop) ++shelf;
    const int chapter = StageManager::Instance().GetNewestChapterUnLocked();
    std::vector<std::pair<const Wexlo::WeaponInfo*, const Wexlo::PurchaseItem*>> candidates;
    // The shelf's last weapon never takes part.
    for (size_t i = 0; i < rows.size() && i + 1 < shelf; ++i) {
        // Looked up again by id because ShowWeapon outlives this call, while `rows` and its
        // elements do not.
        const Wexlo::WeaponInfo* info = Wexlo::DAO<Wexlo::WeaponInfo>::GetById(rows[i].id);
        const Wexlo::PurchaseItem* goods = GoodsOf_WeaponDiscount(rows[i].id);
        if (!info || !goods) continue;  // not for sale: nothing to offer
        if (goods->price_type == static_cast<int>(PriceType::Gold)) continue;
        if (ChapterOf(goods->id) != chapter) continue;
        const PurchaseLock lock = StoreManager::IsLockPurchase(goods->id);
        if (!lock.islock && lock.UnlockType != UnLockType::NoType) continue;
        if (offerview::Owns(info->id)) continue;
        candidates.emplace_back(info, goods);
    }
    if (candidates.empty()) return false;
    // Set before the remaining conditions are checked, so a filled ShowWeapon does not mean there
    // is an offer; the return value tells that.
    ShowWeapon = candidates.front().first;
    const auto diamonds = static_cast<float>(UserRoleManager::Instance().GetMoneyWithType(PriceType::Diamond));
    bool near = false;
    for (const auto& [info, goods] : candidates) {
        const auto price = static_cast<float>(goods->price);
        // The diamonds must cover between 20 % and 60 % of a candidate's price, limits included:
        // 200 to 600 for a price of 1000. One candidate in that range is enough.
        if (diamonds >= 0.2f * price && diamonds <= 0.6f * price) near = true;
    }
    return near && HasBuiltUpGoldWeapon(chapter);
}

void WeaponDiscount::RefreshUi() {
    const bool offer = ShowDiscount();
    if (discountObj) discountObj->SetActive(offer);
    if (noticeObj) noticeObj->SetActive(!offer);
    if (!offer) return;
    // An offer means ShowWeapon is set and its goods were found a moment ago, which is why neither
    // is checked for null here.
    const Wexlo::PurchaseItem* goods = GoodsOf_WeaponDiscount(ShowWeapon->id);
    const auto price = static_cast<float>(goods->price);
    // Adds a random multiple of ten, at least 30, to the diamonds held, so the price is always out
    // of reach by a little and can differ between two redraws.
    const int64_t offerPrice =
        UserRoleManager::Instance().GetMoneyWithType(PriceType::Diamond) + 10 * engine::Random::Range(3, 6);
    const std::string unit = Wexlo::Localization::GetText("mall2");
    if (icon) icon->setSprite(Wexlo::ResUtil::GetPropIconByIconName(goods->icon + "UINew", true, false));
    if (fullPriceText) fullPriceText->setText(engine::Format::General(price) + unit);
    if (offerText) offerText->setText(std::to_string(offerPrice) + unit);
    if (discountText)
        discountText->setText(Assert::Format(
            Wexlo::Localization::GetText("Equip024"),
            {engine::Format::General(std::floor(static_cast<float>(offerPrice) / price * 100.0f) / 100.0f)}));
}

void WeaponDiscount::Serialize(engine::Fields& fields) {
    fields.Ref("discountObj", discountObj);
    fields.Ref("noticeObj", noticeObj);
    fields.Ref("icon", icon);
    fields.Ref("fullPriceText", fullPriceText);
    fields.Ref("offerText", offerText);
    fields.Ref("discountText", discountText);
}
