/*
 * Draws one day of a fund by comparing the day's index with the fund's index of today and asking
 * whether that day was collected. The reward list calls RefreshRewardUI for each of its items
 * whenever it draws a fund. The list's own header uses ShowDaily too, so both show the same image
 * and amount.
 */
#include "store/fund/MonetaryFundRewardItem.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "resources/ResUtil.h"
#include "store/PackageManager.h"

namespace {
const bool registered_MonetaryFundRewardItem =
    engine::ComponentRegistry::Register<MonetaryFundRewardItem>("MonetaryFundRewardItem");
}

namespace fundview {

void ShowDaily(const Package::PackageMonetaryFund& fund, FundType type, engine::Image* icon, engine::Text* num) {
    const bool gold = type == FundType::Gold;
    if (icon) icon->setSprite(gold ? Wexlo::ResUtil::GetGoldImg() : Wexlo::ResUtil::GetDiamondImg());
    if (num) num->setText("X" + std::to_string(gold ? fund.GetGoldRewardEvery() : fund.GetDiamondRewardEvery()));
}

}  // namespace fundview

void MonetaryFundRewardItem::RefreshRewardUI(fundview::FundType type, int index) {
    fundPackage = Package::PackageManager::Instance().GetPackage<Package::PackageMonetaryFund>(
        Package::E_Package::MonetaryFund);
    // Without a package or a chosen fund the item keeps its former look.
    if (!fundPackage || type == fundview::FundType::None) return;
    const bool gold = type == fundview::FundType::Gold;
    fundview::ShowDaily(*fundPackage, type, Icon.get(), Num.get());
    // Indices count from 0, the label from 1: index 0 reads "1".
    if (Day) Day->setText(std::to_string(index + 1));
    DayIndex = index;
    TodayIndex = gold ? fundPackage->GetGoldTodayIndex() : fundPackage->GetDiamondTodayIndex();
    isSigned = gold ? fundPackage->IsGoldSignIn(index) : fundPackage->IsDiamondSignIn(index);

    // With TodayIndex 3, index 4 shows only its amount, and index 3 its amount and TodayImg until
    // collected, then Grey and Finished. Index 2 shows Grey with Finished if collected, else with
    // NotSign.
    const bool later = DayIndex > TodayIndex;
    const bool today = DayIndex == TodayIndex;
    const bool open = today && !isSigned;  // today's claim still waits
    fundview::SetShown(Grey.get(), !later && !open);
    fundview::SetShown(TodayImg.get(), open);
    fundview::SetShown(NotSign.get(), DayIndex < TodayIndex && !isSigned);
    fundview::SetShown(Num ? Num->gameObject() : nullptr, later || open);
    fundview::SetShown(Finished.get(), !later && isSigned);
    if (Day) Day->setColor({1, 1, 1, open ? 0.8f : 0.4f});
}

void MonetaryFundRewardItem::Serialize(engine::Fields& fields) {
    fields.Ref("Icon", Icon);
    fields.Ref("Num", Num);
    fields.Ref("Day", Day);
    fields.Ref("Grey", Grey);
    fields.Ref("TodayImg", TodayImg);
    fields.Ref("NotSign", NotSign);
    fields.Ref("Finished", Finished);
}
