/*
 * Lets the player switch between the bought funds and claim today's amount. Enabling the view
 * fetches the package, refreshes its sign-in data and presses one tab in code; a tab passes
 * through Choose, which sets the button looks, to Show, which draws the header and each day item.
 * A claim is answered by callback, which draws the fund again, opens the award pop-up, reports to
 * analytics and sends FundNewTipsRefresh. currType remembers the fund on display and decides which
 * one is claimed.
 */
#include "store/fund/MonetaryFundRewardList.h"

#include <string>

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "platform/FalcrestSDKMgr.h"
#include "store/PackageManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/widgets/buttons/ButtonTool.h"

namespace {
const bool registered_MonetaryFundRewardList =
    engine::ComponentRegistry::Register<MonetaryFundRewardList>("MonetaryFundRewardList");
using fundview::FundType;
}  // namespace

MonetaryFundRewardList::MonetaryFundRewardList() {
    RegisterMethod("GoldBtnClick", [this] { GoldBtnClick(); });
    RegisterMethod("DiamondBtnClick", [this] { DiamondBtnClick(); });
    RegisterMethod("GetReward", [this] { GetReward(); });
}

void MonetaryFundRewardList::OnEnable() {
    fundPackage = Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(
        Package::E_Package::MonetaryFund);
    if (!fundPackage) return;
    // Set here because Choose returns early for a fund that is not bought and so would not touch
    // the buttons.
    if (BtnGold && !fundPackage->IsBuyGold()) BtnGold->SetStateCantChoose();
    if (BtnDiamond && !fundPackage->IsBuyDiamond()) BtnDiamond->SetStateCantChoose();
    // Forgets the tab of the last showing; otherwise Choose would take the same fund for already
    // shown and skip drawing it with fresh data.
    currType = FundType::None;
    fundPackage->RefreshSignInfo();
    // A gold fund not bought counts as done, having nothing to claim. With both bought, gold
    // claimed and diamond waiting open the diamond tab; both waiting, or both claimed, open the
    // gold one.
    const bool goldDone = !fundPackage->IsBuyGold() || fundPackage->HaveGotGoldToday();
    if (fundPackage->IsBuyDiamond() && !fundPackage->HaveGotDiamondToday() && goldDone)
        DiamondBtnClick();
    else
        GoldBtnClick();
}

void MonetaryFundRewardList::GoldBtnClick() {
    Choose(FundType::Gold);
}

void MonetaryFundRewardList::DiamondBtnClick() {
    Choose(FundType::Diamond);
}

void MonetaryFundRewardList::Choose(FundType type) {
    if (!fundPackage || currType == type) return;
    const bool gold = type == FundType::Gold;
    if (!(gold ? fundPackage->IsBuyGold() : fundPackage->IsBuyDiamond())) return;
    currType = type;
    ButtonTool* chosen = (gold ? BtnGold : BtnDiamond).get();
    ButtonTool* other = (gold ? BtnDiamond : BtnGold).get();
    if (chosen) chosen->SetStateChoose();
    if (other) {
        // The tab not chosen stays selectable only if its fund is bought.
        if (gold ? fundPackage->IsBuyDiamond() : fundPackage->IsBuyGold())
            other->SetStateUnChoose();
        else
            other->SetStateCantChoose();
    }
    Show(type);
}

// Expects a fundPackage and a real fund type, both checked by the callers; a type other than Gold
// is drawn as diamond.
void MonetaryFundRewardList::Show(FundType type) {
    const bool gold = type == FundType::Gold;
    fundview::ShowDaily(*fundPackage, type, Icon.get(), RewardNum.get());
    const bool gotten = gold ? fundPackage->HaveGotGoldToday() : fundPackage->HaveGotDiamondToday();
    fundview::SetShown(Get.get(), !gotten);
    fundview::SetShown(Gotten.get(), gotten);
    if (DayNum)
        DayNum->setText(std::to_string(gold ? fundPackage->GetGoldRemainedDays() : fundPackage->GetDiamondRemainedDays()));
    // The position in items is the day's index from 0, so an empty slot still uses up its day.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->RefreshRewardUI(type, static_cast<int>(i));
}

void MonetaryFundRewardList::GetReward() {
    if (!fundPackage || currType == FundType::None) return;
    // Fixed at the press, so the amount in the pop-up and the analytics event belong to the fund
    // claimed, even if another tab is chosen before the answer.
    const FundType type = currType;
    engine::Ref<MonetaryFundRewardList> self(this);
    auto claimed = [self, type](bool taken) {
        // A claim that was not taken changes nothing on screen and sends no event.
        if (!taken || !self || !self->fundPackage) return;
        const bool gold = type == FundType::Gold;
        auto* fund = self->fundPackage;
        self->Show(type);
        const int daily = gold ? fund->GetGoldRewardEvery() : fund->GetDiamondRewardEvery();
        PageManager::Instance().PopPage("NewAchievementsPopPage",
                                        gold ? Options{std::any(daily), std::any(0)}
                                             : Options{std::any(0), std::any(daily)});
        auto& ga = SDK::FalcrestSDKMgr::GetInstance().gaManager;
        if (gold)
            ga.Fund1Claim();
        else
            ga.Fund2Claim();
        engine::Trace::Line("store", std::string(gold ? "gold" : "diamond") + " fund daily reward taken");
        EventDispatcher::SendEvent(UIEventKeyDef::FundNewTipsRefresh);
    };
    if (type == FundType::Diamond)
        fundPackage->GetDiamondReward(claimed);
    else
        fundPackage->GetGoldReward(claimed);
}

void MonetaryFundRewardList::Serialize(engine::Fields& fields) {
    fields.RefList("items", items);
    fields.Ref("BtnGold", BtnGold);
    fields.Ref("BtnDiamond", BtnDiamond);
    fields.Ref("Icon", Icon);
    fields.Ref("RewardNum", RewardNum);
    fields.Ref("Get", Get);
    fields.Ref("Gotten", Gotten);
    fields.Ref("DayNum", DayNum);
}
