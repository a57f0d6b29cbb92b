/*
 * Sells a chosen number of one goods item: Init takes the item from the options, and RefreshUi
 * builds the batch offers, pictures and held count from it. The plus and minus handlers read the
 * number back from the text, change it and let ShowTotal redraw number and price. OnBuyBtnClick
 * checks the money, then either opens a lack-of-money popup or sends the purchase, whose reply
 * updates the held count and closes the page.
 */
#include "armory/props/BagBuyPopPage.h"

#include <charconv>

#include "armory/props/BuyPropValue.h"
#include "armory/props/PropSlots.h"
#include "common/ToolUtil.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "progression/UserRoleManager.h"
#include "resources/ResUtil.h"
#include "store/PriceType.h"
#include "store/StoreManager.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_BagBuyPopPage = engine::ComponentRegistry::Register<BagBuyPopPage>("BagBuyPopPage");
const engine::Color kRed_BagBuyPopPage{1, 0, 0, 1}, kBlack_BagBuyPopPage{0, 0, 0, 1};
constexpr int kMaxCount = 99;

template <class T>
std::shared_ptr<T> LoadAsset_BagBuyPopPage(engine::Fields& f, const std::string& name,
                                           const std::shared_ptr<T>& now) {
    // One call serves both directions: the path starts as that of the current asset, so writing
    // stores it, and reading replaces it. Only a non-empty path that was read loads an asset;
    // otherwise the current one stays.
    std::string path = now ? now->path() : std::string();
    f.Asset(name, path);
    if (f.reading() && !path.empty()) return engine::Resources::Load<T>(path);
    return now;
}
}  // namespace

BagBuyPopPage::BagBuyPopPage() {
    RegisterMethod("OnClickMinus", [this] { OnClickMinus(); });
    RegisterMethod("OnClickPlus", [this] { OnClickPlus(); });
    RegisterMethod("OnMinusPress", [this] { OnMinusPress(); });
    RegisterMethod("OnPlusPress", [this] { OnPlusPress(); });
    RegisterMethod("OnBuyBtnClick", [this](const std::any& arg) {
        // The count comes from the caller when the argument holds an int; otherwise the count
        // ShowTotal last stored is bought.
        const int* count = std::any_cast<int>(&arg);
        OnBuyBtnClick(count ? *count : _buyingCount);
    });
    RegisterMethod("Close", [this] { Close(); });
}

void BagBuyPopPage::Init(const MaybeOptions& options) {
    uri = UserRoleManager::Instance().userRoleInfo;
    PopPageBase::Init(options);
    // Options without goods give a default item, so the code below needs no null test;
    // OnBuyBtnClick refuses an item whose id is 0.
    item = PropSlots::GoodsOption(options).value_or(Wexlo::PurchaseItem());
    RefreshUi();
}

void BagBuyPopPage::Close() {
    PopPageBase::Close();
}

void BagBuyPopPage::RefreshUi() {
    // 1. A row per well-formed batch offer.
    if (obj && objPrent && !item.group_price.empty()) {
        int rows = 0;
        // Offers are joined by '_', so "10:9_50:8" splits into "10:9" and "50:8". A piece that
        // does not parse is logged and skipped, and the others still get their rows.
        for (const std::string& piece : ToolUtil::Split(item.group_price, '_')) {
            if (!BuyPropValue::ParsePiece(piece)) {
                engine::Log::Error("BagBuyPopPage: batch offer \"" + piece + "\" of goods " + std::to_string(item.id) +
                                   " is not count:factor");
                continue;
            }
            engine::SceneObject* row = engine::Instantiate(obj, objPrent.get(), false);
            if (!row) continue;
            row->transform().setLocalPosition({0, 0, 0});
            row->transform().setLocalScale({1, 1, 1});
            if (auto* value = row->GetComponent<BuyPropValue>()) value->init(piece, item);
            ++rows;
        }
        engine::Trace::Line("popup", "BagBuyPopPage: goods " + std::to_string(item.id) + ", " + std::to_string(rows) +
                                         " batch rows");
    }
    // 2. The pictures.
    prop = item;
    // The pictures use prop, the copy just taken from item. ShowTotal reads its price and currency
    // from the same copy, so it has to run after this method.
    for (const auto& icon : PropIcon)
        if (icon) icon->setSprite(Wexlo::ResUtil::GetItemBigIconById(prop.icon));
    // 3. The held count.
    if (PropSlots::Held(item.item1_id)) ShowHeld();
}

void BagBuyPopPage::ShowHeld() {
    if (HaveCountText) HaveCountText->setText(std::to_string(PropSlots::HeldCount(item.item1_id)));
}

int BagBuyPopPage::Selected() const {
    // The 1 is also the fallback: from_chars leaves v alone when the text has no leading number or
    // one too large for an int. "12x" gives 12, while "abc" and an empty text give 1.
    int v = 1;
    if (takenumber) {
        const std::string& text = takenumber->text();
        std::from_chars(text.data(), text.data() + text.size(), v);
    }
    return v;
}

void BagBuyPopPage::ShowTotal(int count) {
    if (takenumber) takenumber->setText(std::to_string(count));
    _buyingCount = count;
    // The count is widened before multiplying, so a price of 50000000 times 99 gives 4950000000
    // instead of overflowing 32 bits.
    const int64_t total = prop.price * static_cast<int64_t>(count);
    if (Moneytext) {
        Moneytext->setText(std::to_string(total));
        const int currency = prop.price_type == static_cast<int>(PriceType::Gold) ? 1 : 2;
        Moneytext->setColor(PropSlots::Money(currency) < total ? kRed_BagBuyPopPage : kBlack_BagBuyPopPage);
    }
}

void BagBuyPopPage::OnClickMinus() {
    int v = Selected();
    // The count stops at 1: 2 becomes 1 and Minus then takes the BlackOrWhite material and no more
    // clicks, while 1 stays 1.
    if (v >= 2 && v <= kMaxCount) --v;
    ShowTotal(v);
    if (v < 2) {
        if (Minus) Minus->setMaterial(BlackOrWhite), Minus->setRaycastTarget(false);
    } else {
        // Coming down from the maximum, as from 99 to 98, Plus has to lose the material
        // OnClickPlus gave it.
        if (Plus) Plus->setMaterial(None);
        if (Minus) Minus->setRaycastTarget(true);
    }
    if (Plus) Plus->setRaycastTarget(true);
}

void BagBuyPopPage::OnClickPlus() {
    int v = Selected();
    // Mirror of the minus side: 98 becomes 99 and locks Plus, 99 stays. Any lower result gives
    // Minus its normal material back, as when 1 becomes 2.
    if (v >= 0 && v <= kMaxCount - 1) ++v;
    ShowTotal(v);
    if (v >= kMaxCount) {
        if (Plus) Plus->setMaterial(BlackOrWhite), Plus->setRaycastTarget(false);
    } else {
        if (Minus) Minus->setMaterial(None);
        if (Plus) Plus->setRaycastTarget(true);
    }
    if (Minus) Minus->setRaycastTarget(true);
}

void BagBuyPopPage::OnBuyBtnClick(int count) {
    // A copy, so the checks, the popup and the request all speak of the same goods even if item
    // changes.
    const Wexlo::PurchaseItem goods = item;
    if (goods.id == 0) return;
    if (!StoreManager::IsMoneyEnoughToPurchase(goods.id, static_cast<int64_t>(count))) {
        // The lack-of-money popup is opened only for gold and diamonds; any other price type gets
        // a plain notice.
        if (goods.price_type != static_cast<int>(PriceType::Gold) &&
            goods.price_type != static_cast<int>(PriceType::Diamond)) {
            BuyPropValue::PopLackMoneyNotice();
        } else {
            PageManager::Instance().PopPage(
                "StorePopupLackMoney",
                Options{std::any(goods), std::any(static_cast<PriceType>(goods.price_type)), std::any(count)});
        }
        return;
    }
    engine::Trace::Line("popup", "BagBuyPopPage: buys " + std::to_string(count) + " of " + std::to_string(goods.id));
    engine::Ref<BagBuyPopPage> self(this);
    // The request may outlast the page, so the reply goes through the Ref. It is tested again
    // after each event, because a handler may have closed the page; both events are sent either
    // way. On failure nothing is done here and the page stays open.
    StoreManager::Instance().ReqPurchaseGoodswithCount(
        goods.id, count, false, goods.price_type,
        [self](const auto&) {
            EventDispatcher::SendEvent("EquipItemChangeInfo", std::nullopt);
            if (self) self->ShowHeld();
            EventDispatcher::SendEvent("BuyItemChangeInfo", std::nullopt);
            if (self) self->Close();
        },
        [](int) {});
}

void BagBuyPopPage::RefreshImage() {
    ++a;
    if (BG) BG->setSprite(bg);
    if (Low) Low->setSprite(low);
    if (MineImage) MineImage->setSprite(minesprite);
    if (PlusImage) PlusImage->setSprite(plussprite);
}

void BagBuyPopPage::Serialize(engine::Fields& f) {
    PopPageBase::Serialize(f);
    f.Ref("Moneytext", Moneytext), f.Ref("takenumber", takenumber), f.Ref("HaveCountText", HaveCountText);
    f.Ref("Plus", Plus), f.Ref("Minus", Minus), f.Ref("BG", BG), f.Ref("Low", Low);
    f.Ref("MineImage", MineImage), f.Ref("PlusImage", PlusImage);
    BlackOrWhite = LoadAsset_BagBuyPopPage(f, "BlackOrWhite", BlackOrWhite);
    None = LoadAsset_BagBuyPopPage(f, "None", None);
    bg = LoadAsset_BagBuyPopPage(f, "bg", bg), low = LoadAsset_BagBuyPopPage(f, "low", low);
    minesprite = LoadAsset_BagBuyPopPage(f, "minesprite", minesprite),
    plussprite = LoadAsset_BagBuyPopPage(f, "plussprite", plussprite);
    f.RefList("PropIcon", PropIcon);
    // The row template follows the same pattern as the assets above, but is loaded through
    // Templates; an empty path leaves obj as it is, and without obj RefreshUi builds no batch
    // rows.
    std::string row = obj ? obj->path : "";
    f.Asset("obj", row);
    if (f.reading() && !row.empty()) obj = engine::Templates::Load(row);
    f.Ref("objPrent", objPrent);
}
