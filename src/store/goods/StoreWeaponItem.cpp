/*
 * Fills one shelf cell from its goods record and handles the rating offer's button. RefreshUI runs
 * from top to bottom: weapon art and top-level power first, then the price with or without a
 * discount, the limit lines, and last the choice of button. That last part reads the price label
 * back, so the price must be drawn before it. GoogleComment goes through a notice and ends in the
 * inherited Buy.
 */
#include "store/goods/StoreWeaponItem.h"

#include <charconv>

#include "core/Assert.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/device/Device.h"
#include "engine/device/ProgramSettings.h"
#include "resources/ResUtil.h"
#include "store/StoreManager.h"
#include "ui/popups/HudManager.h"

namespace {
// The constant exists for its initializer, which registers the class under this name during static
// initialization.
const bool registered_StoreWeaponItem =
    engine::ComponentRegistry::Register<StoreWeaponItem>("StoreWeaponItem");

// True only if the whole text parses as the integer 0: "0" passes, while "10", "0 gold" and a text
// with no digits fail. The end check is what rejects trailing characters.
bool ReadsAsZero(const std::string& text) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && value == 0;
}
}  // namespace

StoreWeaponItem::StoreWeaponItem() {
    RegisterMethod("GoogleComment", [this] { GoogleComment(); });
    RegisterMethod("shareFaceBook", [this] { shareFaceBook(); });
    RegisterMethod("FBShare", [this] { FBShare(); });
}

// Dereferences both the props row and its revision, so neither may be null when this is called.
std::shared_ptr<WeaponData> StoreWeaponItem::MakeMaxLvData() const {
    return WeaponData::GetMaxLvWeaponDataWithId(_props->id, _propsRev->id, _propsRev->appraise);
}

void StoreWeaponItem::RefreshUI() {
    if (!_purchaseItem) return;
    using Wexlo::ResUtil;
    const Wexlo::PurchaseItem& goods = *_purchaseItem;
    if (weaponIcon && _props) weaponIcon->setSprite(ResUtil::GetPropIconByIconName(_props->icon, true, false));
    // The top-level data decides which half of the cell is used: with it, the frame colour, star
    // tip and power are shown; without it, the rent time object is shown instead.
    const bool top = _maxLvWeaponData != nullptr;
    if (top && weaponframe) weaponframe->setColor(ResUtil::GetWeaponColorByPropColor(_propsRev->appraise));
    Show(maxStarTip, top);
    Show(weaponMaxFire, top);
    if (rentTimeObj) rentTimeObj->SetActive(!top);
    if (top && weaponMaxFire) weaponMaxFire->Text(MaxFireText());

    // A discount of 0 means none. Otherwise it is the share still paid: 0.75 gives (1 - 0.75) *
    // 100, so the tag says 25. The undiscounted price goes to lastNum and the reduced one to
    // price.
    if (goods.discount != 0) {
        if (discount) discount->SetActive(true);
        if (discountNum)
            discountNum->Text(Assert::Format(Wexlo::Localization::GetText("shop011"),
                                             {engine::Format::General((1 - goods.discount) * 100)}));
        if (lastNum) lastNum->Text(std::to_string(goods.price));
        if (price) price->Text(std::to_string(StoreManager::DiscountedPrice(goods, goods.price)));
    } else {
        DrawPrice(price);
    }
    DrawLimitLine(saleBuyTip, saleLimitBuyObj.get());
    DrawEndLine(timeBuyTip, timeLimitBuyObj.get());

    // Both branches above write the price label, and this test depends on that text. A zero price
    // swaps the currency icon and ends the refresh, so the button choice below is reached only
    // with another price text.
    if (price && ReadsAsZero(price->Text())) {
        if (priceIcon) priceIcon->setSprite(ResUtil::LoadSpriteWithPath(FreePriceSprite));
        return;
    }
    if (goods.id == ShareGoodsId) {
        Show(faceBookBtn, true), Show(GoogleBtn, false), Show(buyBtn, false);
    } else if (goods.id == RatingGoodsId) {
        Show(faceBookBtn, false), Show(GoogleBtn, true), Show(buyBtn, false);
    }
}

void StoreWeaponItem::GoogleComment() {
    // The notice's callback can run after the cell is gone, so it holds a handle and tests it
    // before buying. An empty address skips only the opening of the store page; the purchase still
    // follows.
    engine::Ref<StoreWeaponItem> self(this);
    HudManager::Instance().PopPromoteWarnTip(
        [self] {
            const std::string address = engine::ProgramSettings::GetString("app_store_url");
            if (!address.empty()) engine::Device::OpenURL(address);
            if (self) self->Buy();
        },
        Wexlo::Localization::GetText("warn078"));
}

void StoreWeaponItem::Serialize(engine::Fields& fields) {
    fields.Ref("weaponIcon", weaponIcon);
    fields.Ref("weaponframe", weaponframe);
    fields.Ref("priceIcon", priceIcon);
    fields.Ref("weaponMaxFire", weaponMaxFire);
    fields.Ref("maxStarTip", maxStarTip);
    fields.Ref("discountNum", discountNum);
    fields.Ref("lastNum", lastNum);
    fields.Ref("timeBuyTip", timeBuyTip);
    fields.Ref("saleBuyTip", saleBuyTip);
    fields.Ref("price", price);
    fields.Ref("rentTimeObj", rentTimeObj);
    fields.Ref("discount", discount);
    fields.Ref("timeLimitBuyObj", timeLimitBuyObj);
    fields.Ref("saleLimitBuyObj", saleLimitBuyObj);
    fields.Ref("buyBtn", buyBtn);
    fields.Ref("faceBookBtn", faceBookBtn);
    fields.Ref("GoogleBtn", GoogleBtn);
}
