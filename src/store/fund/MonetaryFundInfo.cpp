/*
 * Draws both funds from the shared PackageMonetaryFund and starts their purchases. Enabling the
 * component fetches the package and draws the view; the two buttons, bound by name, meet in one
 * purchase routine whose callback opens the award pop-up and draws again. Amounts are written at
 * once, but prices come through a callback of Localization, so a price label stays blank until its
 * text is delivered.
 */
#include "store/fund/MonetaryFundInfo.h"

#include <string>

#include "data/Localization.h"
#include "data/records/StoreRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "store/PackageManager.h"
#include "store/PackageMonetaryFund.h"
#include "store/fund/MonetaryFundRewardItem.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_MonetaryFundInfo =
    engine::ComponentRegistry::Register<MonetaryFundInfo>("MonetaryFundInfo");

void SetText_MonetaryFundInfo(engine::Text* text, const std::string& value) {
    if (text) text->setText(value);
}

// Empties the price, then writes the store's price text of the product when it arrives.
void ShowPrice(const engine::Ref<engine::Text>& price, bool hasOffer, const Wexlo::Recharge* product) {
    if (!price) return;
    // Cleared first so that no earlier price stands there while the new text is awaited. Without
    // an offer or a product the label stays empty.
    price->setText("");
    if (!hasOffer || !product) return;
    // The callback keeps its own Ref, because the parameter is only a reference to the caller's
    // field, and tests it again before writing.
    engine::Ref<engine::Text> label = price;
    Wexlo::Localization::Instance().GetDetailes(product->google_play, [label](const std::string& text) {
        if (label) label->setText(text);
    });
}
}  // namespace

MonetaryFundInfo::MonetaryFundInfo() {
    RegisterMethod("BuyGold", [this] { BuyGold(); });
    RegisterMethod("BuyDiamond", [this] { BuyDiamond(); });
}

void MonetaryFundInfo::OnEnable() {
    pmf = Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(
        Package::E_Package::MonetaryFund);
    RefreshPackageInfo();
}

void MonetaryFundInfo::RefreshPackageInfo() {
    if (!pmf) return;
    // The four parts switch only together: if one is missing, none is touched. With gold bought
    // and diamond not, GoldReward and DiamondBuy show while GoldBuy and DiamondReward hide.
    if (GoldBuy && GoldReward && DiamondBuy && DiamondReward) {
        GoldBuy->SetActive(!pmf->IsBuyGold());
        GoldReward->SetActive(pmf->IsBuyGold());
        DiamondBuy->SetActive(!pmf->IsBuyDiamond());
        DiamondReward->SetActive(pmf->IsBuyDiamond());
    }
    SetText_MonetaryFundInfo(GoldRewardFirst.get(), "X" + std::to_string(pmf->GetGoldRewardFirst()));
    SetText_MonetaryFundInfo(GoldRewardEvery.get(), "X" + std::to_string(pmf->GetGoldRewardEvery()));
    // The package's number only tells whether there is an offer, 0 meaning none; the text shown
    // comes from the store.
    ShowPrice(GoldCurrPrice, pmf->GetGoldCurrPrice() != 0, pmf->GoldRecharge);
    SetText_MonetaryFundInfo(DiamondRewardFirst.get(), "X" + std::to_string(pmf->GetDiamondRewardFirst()));
    SetText_MonetaryFundInfo(DiamondRewardEvery.get(), "X" + std::to_string(pmf->GetDiamondRewardEvery()));
    ShowPrice(DiamondCurrPrice, pmf->GetDiamondCurrPrice() != 0, pmf->DiamondRecharge);
}

void MonetaryFundInfo::BuyGold() {
    Buy(true);
}

void MonetaryFundInfo::BuyDiamond() {
    Buy(false);
}

void MonetaryFundInfo::Buy(bool gold) {
    if (!pmf) return;
    // Held by the callback in place of a bare this, so that an answer coming after the view is
    // gone can be recognised and dropped.
    engine::Ref<MonetaryFundInfo> self(this);
    auto bought = [self, gold](bool done) {
        if (!done || !self || !self->pmf) return;
        engine::Trace::Line("store", std::string(gold ? "gold" : "diamond") + " fund bought");
        const int first = gold ? self->pmf->GetGoldRewardFirst() : self->pmf->GetDiamondRewardFirst();
        // The pop-up takes two amounts, the gold fund's first and the diamond fund's second. A
        // first reward of 300 gives {300, 0} for gold and {0, 300} for diamond.
        PageManager::Instance().PopPage("NewAchievementsPopPage", gold ? Options{std::any(first), std::any(0)}
                                                                       : Options{std::any(0), std::any(first)});
        self->RefreshPackageInfo();
    };
    if (gold)
        pmf->BuyGoldFund(bought);
    else
        pmf->BuyDiamondFund(bought);
}

void MonetaryFundInfo::Serialize(engine::Fields& fields) {
    fields.Ref("GoldBuy", GoldBuy);
    fields.Ref("GoldReward", GoldReward);
    fields.Ref("DiamondBuy", DiamondBuy);
    fields.Ref("DiamondReward", DiamondReward);
    fields.Ref("GoldRewardFirst", GoldRewardFirst);
    fields.Ref("GoldRewardEvery", GoldRewardEvery);
    fields.Ref("GoldCurrPrice", GoldCurrPrice);
    fields.Ref("DiamondRewardFirst", DiamondRewardFirst);
    fields.Ref("DiamondRewardEvery", DiamondRewardEvery);
    fields.Ref("DiamondCurrPrice", DiamondCurrPrice);
}
