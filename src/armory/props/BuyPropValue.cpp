/*
 * Turns one "count:factor" piece of a goods' batch offers into a priced row and buys that batch
 * when asked. The text goes through ParsePiece into init, which stores the goods, count, factor
 * and total and then draws them. Buyprop works only from those stored values, so init must have
 * accepted a piece before a purchase means anything. The total is checked against the player's
 * money first; after a granted purchase, events tell other pages to refresh and the row plays its
 * effect and sound.
 */
#include "armory/props/BuyPropValue.h"

#include <charconv>
#include <cmath>

#include "armory/SpriteFields.h"
#include "armory/props/PropSlots.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/Localization.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "services/ShopPurchaseService.h"
#include "store/PriceType.h"
#include "store/StoreManager.h"
#include "ui/audio/UIAudioDefs.h"
#include "ui/audio/UIAudioManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/popups/HudManager.h"
#include "ui/popups/SimplePopPage.h"

namespace {
const bool registered_BuyPropValue = engine::ComponentRegistry::Register<BuyPropValue>("BuyPropValue");
}  // namespace

void BuyPropValue::PopLackMoneyNotice() {
    HudManager::Instance().PopOneBtnNotice({Wexlo::Localization::GetText("Equip009"),
                                            Wexlo::Localization::GetText("Equip008"),
                                            [] { PageManager::Instance().GoPage("StorePageLS", std::nullopt); }});
}

BuyPropValue::BuyPropValue() {
    RegisterMethod("Buyprop", [this] { Buyprop(); });
}

// "10:0.9" gives (10, 0.9), while "10" without a colon gives nothing. A second colon stays in the
// factor text and fails there.
std::optional<std::pair<int, float>> BuyPropValue::ParsePiece(const std::string& piece) {
    const size_t colon = piece.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string countText = piece.substr(0, colon), factorText = piece.substr(colon + 1);
    int count = 0;
    auto [end, ec] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
    // from_chars stops quietly at the first character it can't use, so "10x" would read as 10
    // without the test that the end was reached.
    if (countText.empty() || ec != std::errc() || end != countText.data() + countText.size()) return std::nullopt;
    float factor = 0;
    auto [fend, fec] = std::from_chars(factorText.data(), factorText.data() + factorText.size(), factor);
    // from_chars also accepts "inf" and "nan" as floats, so the finite test keeps them out of the
    // price.
    if (factorText.empty() || fec != std::errc() || fend != factorText.data() + factorText.size() ||
        !std::isfinite(factor))
        return std::nullopt;
    return std::pair{count, factor};
}

void BuyPropValue::init(const std::string& piece, const Wexlo::PurchaseItem& goods) {
    const auto parsed = ParsePiece(piece);
    // A rejected piece leaves the members and widgets as they were.
    if (!parsed) return;
    const auto [n, d] = *parsed;
    p = goods;
    dazhe = d;
    BuyCount = n;
    // What the shop takes for the batch: the unit price at the factor, to the whole number, n times
    // (0.9 x 5 gems x 10 would read 45 where 40 is taken).
    NeedMoney = static_cast<float>(ShopPurchaseService::DiscountedPrice(goods.price, d) * n);
    if (PropCount) PropCount->setText("+" + std::to_string(n));
    if (PropMoney) PropMoney->setText(engine::Format::General(NeedMoney));
    // Other price types keep the icon and colours the template came with.
    if (goods.price_type == static_cast<int>(PriceType::Gold) || goods.price_type == static_cast<int>(PriceType::Diamond)) {
        const bool gold = goods.price_type == static_cast<int>(PriceType::Gold);
        if (MoneyIcon) {
            MoneyIcon->setSprite(gold ? Coin : Jweel);
            MoneyIcon->setColor(gold ? CoinColor : JweelColor);
        }
        if (PropMoney) PropMoney->setColor(gold ? CoinColor : JweelColor);
    }
    // The label shows the factor in tenths: 0.8 is passed to the format as 8.
    if (ZheKouText)
        ZheKouText->setText(Assert::Format(Wexlo::Localization::GetText(ZheKou), {engine::Format::General(d * 10)}));
    // An exact comparison is enough, since a factor written as 1 parses to exactly 1.
    const bool discounted = d != 1;
    if (ZheKouText)
        if (engine::Transform* parent = ZheKouText->transform().parent()) parent->gameObject()->SetActive(discounted);
    if (yuanjia) yuanjia->SetActive(discounted);
    // The count is widened before multiplying, so a large batch can't overflow int. Ten at 5 show
    // 50 here.
    if (discounted && yuantext) yuantext->setText(std::to_string(static_cast<int64_t>(n) * goods.price));
    // Places both effects by the row's position among its siblings: 500 for the first, 250 for the
    // second, 0 for the third. The row must therefore be in its final place under its parent
    // before init runs.
    const float x = 500.0f - 250.0f * static_cast<float>(transform().GetSiblingIndex());
    for (const auto& effect : {Gold, Jewel}) {
        if (!effect) continue;
        engine::Vector3 at = effect->transform().localPosition();
        at.x = x;
        effect->transform().setLocalPosition(at);
    }
}

void BuyPropValue::Buyprop() {
    const bool gold = p.price_type == static_cast<int>(PriceType::Gold);
    const bool gems = p.price_type == static_cast<int>(PriceType::Diamond);
    // Exactly enough money passes. Only gold and diamond prices are tested here; other types go
    // straight to the request.
    if ((gold || gems) && NeedMoney > static_cast<float>(PropSlots::Money(p.price_type))) {
        PopLackMoneyNotice();
        return;
    }
    engine::Trace::Line("page", "BuyPropValue: buys " + std::to_string(BuyCount) + " of " + std::to_string(p.id) +
                                    " at " + engine::Format::General(dazhe));
    engine::Ref<BuyPropValue> self(this);
    StoreManager::Instance().ReqPurchaseGoodswithCount(
        p.id, BuyCount, false, p.price_type, dazhe,
        [self, gold](const auto&) {
            // Sent before the check on the row, so listeners hear of the purchase even if the row
            // was destroyed while the request ran.
            EventDispatcher::SendEvent("EquipItemChangeInfo", std::nullopt);
            EventDispatcher::SendEvent("BuyItemChangeInfo", std::nullopt);
            EventDispatcher::SendEvent("EquipPopPage_ClickItem", std::nullopt);
            if (!self) return;
            const engine::Ref<engine::ParticleSystem>& effect = gold ? self->Gold : self->Jewel;
            if (effect) {
                effect->gameObject()->SetActive(true);
                effect->Play();
            }
            UIAudioManager::Instance().PlayEffect(UIAudioDefs::UI_Pay_success, 1.0f, false);
        },
        [](int) {});
}

void BuyPropValue::Serialize(engine::Fields& f) {
    f.Ref("PropCount", PropCount), f.Ref("PropMoney", PropMoney), f.Ref("ZheKouText", ZheKouText);
    f.Ref("yuantext", yuantext), f.Ref("MoneyIcon", MoneyIcon), f.Ref("yuanjia", yuanjia);
    armory::SpriteField(f, "Coin", Coin);
    armory::SpriteField(f, "Jweel", Jweel);
    f.Field("CoinColor", CoinColor), f.Field("JweelColor", JweelColor), f.Field("ZheKou", ZheKou);
    f.Ref("Gold", Gold), f.Ref("Jewel", Jewel);
}
