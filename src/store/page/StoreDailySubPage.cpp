/*
 * Adds a daily refresh count to the shared shelf list. Once marked dirty, the sub-page reloads the
 * shelf in LateUpdate and then redraws its labels, which only read the count that the reload has
 * stored. Unlike the box and gift shelves it runs no timer, so a new listing needs a new mark or a
 * direct Reload.
 */
#include "store/page/StoreDailySubPage.h"

#include "core/Assert.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "store/StoreManager.h"
#include "ui/navigation/UIEventKeyDef.h"
#include "ui/popups/HudManager.h"
#include "ui/popups/SimplePopPage.h"

namespace {
const bool registered_StoreDailySubPage =
    engine::ComponentRegistry::Register<StoreDailySubPage>("StoreDailySubPage");
}

StoreDailySubPage::StoreDailySubPage()
    : StoreListSubPage(SubStoreType::DailySale, UIEventKeyDef::UI_SP_DailyGoodsEmpty) {}

void StoreDailySubPage::LateUpdate() {
    if (!_isDirty) return;
    _isDirty = false;
    // Reload must come first: it calls BeforeList before the request is sent, so the labels have a
    // current count even when the reply arrives later.
    Reload();
    RefreshLabels();
}

void StoreDailySubPage::BeforeList() {
    _refreshTimes = StoreManager::GetMallDailyRefreshCount();
}

void StoreDailySubPage::OnListed() {
    _refreshTimes = StoreManager::GetMallDailyRefreshCount();
}

void StoreDailySubPage::RefreshLabels() {
    using Wexlo::Localization;
    // The shelf renews itself at a fixed hour, the same in every language.
    const std::string renews = Assert::Format("{0} {1}", {Localization::GetText("shop026"), "5:00 AM"});
    // Shows what is left, not what is used: 3 refreshes made out of 10 gives "7/10".
    const std::string left = Assert::Format("{0} {1}/{2}", {Localization::GetText("shop027"),
                                                            std::to_string(_maxrefreshTimes - _refreshTimes),
                                                            std::to_string(_maxrefreshTimes)});
    if (autoRefreshTip) autoRefreshTip->Text(renews);
    if (refreshCountTip) refreshCountTip->Text(left);
    // The reverse of IsCanRefresh: at 10 of 10 the early return leaves the free tip and the price
    // untouched.
    if (_refreshTimes >= _maxrefreshTimes) {
        if (refreshInfoObj) refreshInfoObj->SetActive(false);
        return;
    }
    // IsFreeRefresh is always false, so the price shows in place of the free tip.
    if (freeTipObj) freeTipObj->SetActive(false);
    if (priceObj) priceObj->SetActive(true);
}

void StoreDailySubPage::PopRefreshCountOut() {
    using Wexlo::Localization;
    SimplePopPage::OneButton notice(Localization::GetText("warn024"), Localization::GetText("button002"));
    notice.title = Localization::GetText("warn001");
    HudManager::Instance().PopOneBtnNotice(notice);
}

void StoreDailySubPage::Serialize(engine::Fields& fields) {
    StoreListSubPage::Serialize(fields);
    fields.Field("_maxrefreshTimes", _maxrefreshTimes);
    fields.Ref("autoRefreshTip", autoRefreshTip);
    fields.Ref("refreshCountTip", refreshCountTip);
    fields.Ref("refreshInfoObj", refreshInfoObj);
    fields.Ref("freeTipObj", freeTipObj);
    fields.Ref("priceObj", priceObj);
}
