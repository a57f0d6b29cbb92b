/*
 * Shows a seven-day holiday sign-in, lets the player claim the day that is due and then opens the
 * award pop-up. Init parses the saved sign-in state into PMS, collects the award rows of the open
 * activity group and calls RefreshUI, which works out IsQianDao and _award. OnClickOk relies on
 * those two values, so they must be refreshed before a press is handled. Once the service calls
 * back, the new state is stored, the widgets are redrawn and the award is shown. Rows in list and
 * widgets in _sign7items are paired by index, with index 0 standing for day 1.
 */
#include "modes/holiday/NationalDaySign7PopPage.h"

#include <cstdio>
#include <string>

#include "common/TimeUtil.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "modes/activity/ActivityManager.h"
#include "platform/AnalyticsManagerSDK.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/signin/SignDate.h"
#include "services/NewBieSignAwardService.h"
#include "services/module_state.h"
#include "services/ServiceUtil.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_NationalDaySign7PopPage =
    engine::ComponentRegistry::Register<NationalDaySign7PopPage>("NationalDaySign7PopPage");

constexpr const char* kClosePage_NationalDaySign7PopPage = "NationalDaySign7PopPage_ClosePage";
constexpr const char* kAwardPopUp = "ActivityAwardShowPage";
constexpr float kMaskSeconds = 0.3f;  // real time, so a paused game still clears the mask

using Activity::ActivityManager;
using Activity::E_Activity;

// Looks at items 2 to 6 and leaves out item 1, so a row with a single award in the first slot
// gives false.
bool HasGiftBag(const Wexlo::NewbieSignAward& row) {
    return row.item2_id != 0 || row.item3_id != 0 || row.item4_id != 0 || row.item5_id != 0 || row.item6_id != 0;
}
}  // namespace

NationalDaySign7PopPage::NationalDaySign7PopPage() {
    RegisterMethod("OnClickOk", [this] { OnClickOk(); });
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
    RegisterMethod("GoShop", [this] { GoShop(); });
}

// The _listening flag keeps repeated enabling from registering the handler twice. The registration
// is dropped in OnPageDestroy, not on disabling.
void NationalDaySign7PopPage::OnEnable() {
    if (_listening) return;
    _listening = true;
    EventDispatcher::RegEvent(kClosePage_NationalDaySign7PopPage,
                              engine::Handler::Of(this, &NationalDaySign7PopPage::ClosePage));
}

void NationalDaySign7PopPage::OnPageDestroy() {
    if (_listening)
        EventDispatcher::UnRegEvent(kClosePage_NationalDaySign7PopPage,
                                    engine::Handler::Of(this, &NationalDaySign7PopPage::ClosePage));
    _listening = false;
    PopPageBase::OnPageDestroy();
}

// The event's arguments are ignored, and the empty result means nothing is handed back to the
// sender.
MaybeOptions NationalDaySign7PopPage::ClosePage(bool, const MaybeOptions&) {
    Close();
    return std::nullopt;
}

void NationalDaySign7PopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    auto& activities = ActivityManager::Instance();
    PMS = PMS_ActivitySignInfo();
    const std::string saved = activities.GetActivityPMS(E_Activity::ActivitySign);
    int year = 0, month = 0, day = 0, days = 0;
    // The saved text is year/month/day/claimed days. An empty text is a normal first visit and
    // leaves four zeros; a text that stops early is logged, and the numbers read up to that point
    // are still used.
    if (!saved.empty() && std::sscanf(saved.c_str(), "%d/%d/%d/%d", &year, &month, &day, &days) != 4)
        engine::Trace::Line("error", "holiday sign-in state unreadable: " + saved);
    PMS->LastSignYear(year), PMS->LastSignMonth(month), PMS->LastSignDay(day), PMS->SignDays(days);

    const int group = activities.GetCurrentOpenActivebyType(E_Activity::ActivitySign);
    list.clear();
    // A missing table counts as an empty one. The rows keep the table's order, which therefore
    // decides which award belongs to which day.
    for (const auto* row : Wexlo::DAO<Wexlo::NewbieSignAward>::GetAllInfos("NationalAward").value_or(
             std::vector<const Wexlo::NewbieSignAward*>{}))
        if (row->group_active == group) list.push_back(row);
    RefreshUI();
    engine::Trace::Line("popup", "NationalDaySign7PopPage group " + std::to_string(group) + ", " +
                                     std::to_string(PMS->SignDays()) + "/7 days" + (IsQianDao ? ", claim due" : ""));
}

void NationalDaySign7PopPage::RefreshUI() {
    const engine::DateTime today = TimeUtil::GetLocalTimeNow(false);
    const int d = PMS ? PMS->SignDays() : 0;
    // Whole dates: a clock set back never makes an earlier day claimable again.
    IsQianDao = PMS && d <= 6 &&
                SignDate::IsLaterDay(SignDate::DayOf(today),
                                     SignDate::Day{PMS->LastSignYear(), PMS->LastSignMonth(), PMS->LastSignDay()});
    if (FK) FK->SetActive(IsQianDao);
    for (int i = 0; i < static_cast<int>(_sign7items.size()); ++i) {
        Sign7ItemWidget* widget = _sign7items[i].get();
        if (!widget) continue;
        // With d = 2, widgets 0 and 1 show as signed and 3 onwards as not yet available. Widget 2
        // offers the claim if one is due today, otherwise it points to tomorrow.
        if (i < d) widget->RefreshUIHaveSigned();
        else if (i == d) IsQianDao ? widget->RefreshUISignNow() : widget->RefreshBtnUISignTomorrow();
        else widget->RefreshBtnUICantSign();
    }
    ShowRows();
    // Picks the row to claim now, or else the last one claimed. With d = 2 that is index 2 when a
    // claim is due and 1 when not; with d = 0 and nothing due it is -1, which leaves _award null.
    const int k = d + (IsQianDao ? 1 : 0) - 1;
    _award = k >= 0 && k < static_cast<int>(list.size()) && k < static_cast<int>(_sign7items.size()) ? list[k] : nullptr;
    for (int i = 0; i < static_cast<int>(Daytext.size()); ++i)
        if (Daytext[i]) Daytext[i]->setText(std::to_string(i + 1));
}

// Stops at the shorter of the two lists, so a short table or a template with fewer widgets is
// never indexed past its end.
void NationalDaySign7PopPage::ShowRows() {
    for (size_t k = 0; k < list.size() && k < _sign7items.size(); ++k) {
        Sign7ItemWidget* widget = _sign7items[k].get();
        if (!widget) continue;
        widget->gameObject()->SetActive(true);
        widget->Init(*list[k], HasGiftBag(*list[k]));
    }
}

// The mask is raised on every press, before the check for a due claim, and a missing root, child
// or image just skips it.
void NationalDaySign7PopPage::OnClickOk() {
    if (engine::SceneObject* root = engine::SceneObject::Find("MainUIRoot")) {
        if (engine::Transform* found = root->transform().Find("mask")) {
            if (auto* mask = found->gameObject()->GetComponent<engine::Image>()) {
                mask->setColor({0, 0, 0, 0});
                mask->gameObject()->SetActive(true);
                // On the mask itself: it must clear even when this pop-up closes meanwhile.
                mask->StartCoroutine(HideMask(mask));
            }
        }
    }
    // From here on PMS is not null, because RefreshUI sets IsQianDao only when the record exists.
    if (!IsQianDao) return;
    if (!_award) {
        engine::Trace::Line("error", "holiday sign-in: no award row for day " + std::to_string(PMS->SignDays() + 1));
        if (FK) FK->SetActive(false);
        return;
    }
    const int playerId = ServiceUtil::CurrentPlayerId();
    // The "day" parameter carries the award row's id, not the day number. The steps in the
    // callback wait for the service's answer.
    NewBieSignAwardService::Instance().newBieSignAwardNew(
        {{"pid", std::to_string(playerId)}, {"day", std::to_string(_award->id)}}, [this](const nlohmann::json&) {
            TimeToJson();
            RefreshUI();
            AwardShow();
            EventDispatcher::SendEvent("OnRefreshAchievementRed", std::nullopt);
        });
    // Hidden as soon as the request is sent, without waiting for the answer.
    if (FK) FK->SetActive(false);
}

void NationalDaySign7PopPage::TimeToJson() {
    time = TimeUtil::GetLocalTimeNow(false);
    // Stores today's date with one more claimed day: 2 becomes 3, and without a record the count
    // starts at 1.
    ActivityManager::Instance().RefreshActivityPMS(E_Activity::ActivitySign, time, PMS ? PMS->SignDays() + 1 : 1);
}

void NationalDaySign7PopPage::AwardShow() {
    ShowRows();
    const int claimed = PMS ? PMS->SignDays() : 0;
    // The day count can reach past the last row or widget, so it is checked against both before it
    // is used as an index.
    if (claimed < 0 || claimed >= static_cast<int>(list.size()) || claimed >= static_cast<int>(_sign7items.size()))
        return;
    const Wexlo::NewbieSignAward& row = *list[claimed];
    // Reports the first item alone, and only when it is diamonds or gold; without an analytics
    // object the award is still shown.
    if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics) {
        if (row.item1_id == SDK::AnalyticsManagerSDK::ID_Diamond)
            analytics->OnMoneyChange(Currency(PriceType::Diamond, row.item1_num),
                                     SDK::AnalyticsManagerSDK::E_MoneyChangePlace::SignActivity);
        else if (row.item1_id == SDK::AnalyticsManagerSDK::ID_Gold)
            analytics->OnMoneyChange(Currency(PriceType::Gold, row.item1_num),
                                     SDK::AnalyticsManagerSDK::E_MoneyChangePlace::SignActivity);
    }
    // The pop-up is given a copy of the row instead of a pointer into the table.
    PageManager::Instance().PopPage(kAwardPopUp, Options{std::any(row.Copy()), std::any(false)});
}

void NationalDaySign7PopPage::GoShop() {
    PageManager::Instance().GoPage("WeaponSystemPage", std::nullopt);
    Close();
}

// The Ref is taken by value so that it lives in the coroutine across the wait, and it is tested
// afterwards because the image may have gone by then. Opaque black is put back before hiding,
// undoing the transparent colour set by OnClickOk.
engine::Routine NationalDaySign7PopPage::HideMask(engine::Ref<engine::Image> mask) {
    co_await engine::WaitRealSeconds(kMaskSeconds);
    if (!mask) co_return;
    mask->setColor({0, 0, 0, 1});
    mask->gameObject()->SetActive(false);
}

// Turns the three outcomes of the update into one yes or no: the reply gives true, and both
// handlers taking an int give false, dropping the code. An empty callback is allowed.
void NationalDaySign7PopPage::UpdateSaveData(const PlayerModuleStatus& record,
                                             const std::function<void(bool)>& callback) {
    const int playerId = ServiceUtil::CurrentPlayerId();
    module_state::UpdateModule_State(
        playerId, &record, [callback](const nlohmann::json&) { if (callback) callback(true); },
        [callback](int) { if (callback) callback(false); }, [callback](int) { if (callback) callback(false); });
}

void NationalDaySign7PopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.RefList("_sign7items", _sign7items);
    fields.Ref("_btnClose", _btnClose);
    fields.Ref("blackorwhite", blackorwhite);
    fields.Ref("FK", FK);
    fields.Ref("content", content);
    fields.RefList("Daytext", Daytext);
}
