/*
 * Runs the sign-in pop-up from opening to claim. Init reads the stored date and count into PMS and
 * copies the open group's rows into list; RefreshUI then decides whether a claim is due, and
 * InitCells narrows list to one week, sets each cell's look and picks _award. OnClickOk sends that
 * row's id to the award service, and the reply saves the new count, redraws and shows the award.
 * PMS keeps the values from opening throughout, so the steps after a claim still count from the
 * old number. Listen and closed_ let the several ways of opening and closing overlap.
 */
#include "progression/signin/Sign7PopPage.h"

#include <cstdio>

#include "armory/StorageManager.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/WeaponRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "modes/activity/ActivityManager.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/UserRoleManager.h"
#include "progression/signin/SignDate.h"
#include "services/NewBieSignAwardService.h"
#include "store/Currency.h"
#include "store/PushgitManager.h"
#include "ui/navigation/PageManager.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
// Evaluated during static initialization for its side effect: it ties the name to the class in the
// component registry.
const bool registered_Sign7PopPage = engine::ComponentRegistry::Register<Sign7PopPage>("Sign7PopPage");

// Item ids that AwardShow compares with a row's first item to report a gain as gold or diamonds.
constexpr int kGold_Sign7PopPage = 900001;
constexpr int kDiamond_Sign7PopPage = 900002;
constexpr int kDaysAWeek = 7;
const std::string kClosePage_Sign7PopPage = "Sign7PopPage_ClosePage";

using Activity::E_Activity;

// The first item is left out on purpose: a row with item 1 alone is no bag, and one more non-zero
// id makes it one.
bool HasBag(const Wexlo::NewbieSignAward& row) {
    return row.item2_id != 0 || row.item3_id != 0 || row.item4_id != 0 || row.item5_id != 0 ||
           row.item6_id != 0;
}

// Week 0 holds days 1-7, week 1 days 8-14, week 2 days 15-21, week 3 and later days 22 on.
bool InWeek(int id, int week) {
    if (week >= 3) return id >= 22;
    return id >= week * kDaysAWeek + 1 && id <= (week + 1) * kDaysAWeek;
}

// Picks the report by position, so day 1 calls Sign1DayReward at index 0. A day outside 1 to 7
// reports nothing; claiming day 8 in the second week is such a case.
void DayReward(int day) {
    GAManager& ga = SDK::FalcrestSDKMgr::GetInstance().gaManager;
    void (GAManager::*const reports[kDaysAWeek])() = {&GAManager::Sign1DayReward, &GAManager::Sign2DayReward,
                                                      &GAManager::Sign3DayReward, &GAManager::Sign4DayReward,
                                                      &GAManager::Sign5DayReward, &GAManager::Sign6DayReward,
                                                      &GAManager::Sign7DayReward};
    if (day >= 1 && day <= kDaysAWeek) (ga.*reports[day - 1])();
}
}  // namespace

void Sign7PopPage::Awake() {
    PopPageBase::Awake();
    RegisterMethod("OnClickOk", [this] { OnClickOk(); });
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
    RegisterMethod("GoShop", [this] { GoShop(); });
}

// May run before or after Init, which also asks to listen; whichever comes second finds listening_
// set and does nothing.
void Sign7PopPage::OnEnable() {
    Listen(true);
}

void Sign7PopPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    Listen(true);
    // An option list that is present but empty counts as opened without options. OnClickClose
    // reads this flag.
    IsPopLibao = options && !options->empty();

    // Without the daily-sign activity there is no state, and no claim: it could not be recorded.
    const std::string state = Activity::ActivityManager::Instance().GetActivityPMS(E_Activity::DailySign);
    int year = 0, month = 0, day = 0, count = 0;
    // All four numbers must be read. An empty or shorter text, such as a date without the count,
    // leaves _hasState false, and RefreshUI then offers no claim.
    _hasState = std::sscanf(state.c_str(), "%d/%d/%d/%d", &year, &month, &day, &count) == 4;
    if (_hasState) {
        PMS.LastSignYear(year), PMS.LastSignMonth(month), PMS.LastSignDay(day), PMS.SignDays(count);
    }

    // Rows are copied because InitCells erases from list. Init is the one place that fills it
    // again, so it has to run before a different week can be shown.
    list.clear();
    const int group = Activity::ActivityManager::Instance().GetCurrentOpenActivebyType(E_Activity::DailySign);
    if (auto rows = Wexlo::DAO<Wexlo::NewbieSignAward>::GetAllInfos("NewbieSignAward"))
        for (const Wexlo::NewbieSignAward* row : *rows)
            if (row->group_active == group) list.push_back(*row);
    RefreshUI();
}

void Sign7PopPage::RefreshUI() {
    const SignDate::Day stored{PMS.LastSignYear(), PMS.LastSignMonth(), PMS.LastSignDay()};
    // Compares against the date in PMS, which a claim does not change, so a refresh within the
    // same opening gives the same answer as before the claim.
    IsQianDao = _hasState && SignDate::IsLaterDay(SignDate::DayOf(SignDate::Today()), stored);
    if (FK) FK->SetActive(IsQianDao);
    InitCells();
    // Labels number the cells, not the days since the start: day 8 stands in the first cell and
    // reads 1.
    for (size_t i = 0; i < Daytext.size(); ++i)
        if (Daytext[i]) Daytext[i]->setText(std::to_string(i + 1));
}

void Sign7PopPage::InitCells() {
    // p is the zero-based day to light: the one to claim now, or else the last one claimed. With 7
    // claims and another due, p is 7, giving cell 0 of week 1 and rows 8 to 14. With 7 claims and
    // none due, p is 6, so week 0 stays up with its last cell signed.
    const int p = PMS.SignDays() - 1 + (IsQianDao ? 1 : 0);
    // A first claim of a new player has p 0; a count of 0 without a claim has no cell to light.
    const int highlighted = p < 0 ? -1 : p % kDaysAWeek;
    const int week = p < 0 ? 0 : p / kDaysAWeek;
    for (int i = 0; i < static_cast<int>(_sign7items.size()); ++i) {
        Sign7ItemWidget* cell = _sign7items[i].get();
        if (!cell) continue;
        // Cells before the lit one are signed and later ones locked, except that the next cell
        // announces tomorrow when today is done. With highlighted at -1, that next cell is the
        // first.
        if (i == highlighted)
            IsQianDao ? cell->RefreshUISignNow() : cell->RefreshUIHaveSigned();
        else if (i < highlighted)
            cell->RefreshUIHaveSigned();
        else if (i == highlighted + 1 && !IsQianDao)
            cell->RefreshBtnUISignTomorrow();
        else
            cell->RefreshBtnUICantSign();
    }

    // Erasing in place is harmless on a repeated refresh, since the unchanged PMS gives the same
    // week and the filter then removes nothing.
    std::erase_if(list, [week](const Wexlo::NewbieSignAward& row) { return !InWeek(row.id, week); });
    _hasAward = false;
    // Rows meet cells by position, so the table's order within the group decides which day lands
    // where. From week 3 on more than seven rows may remain; those past the last cell are not
    // shown.
    for (size_t c = 0; c < list.size() && c < _sign7items.size(); ++c) {
        Sign7ItemWidget* cell = _sign7items[c].get();
        if (!cell) continue;
        cell->gameObject()->SetActive(true);
        cell->Init(list[c], HasBag(list[c]));
        // _award is set only when a row reaches the lit cell; otherwise _hasAward stays false and
        // OnClickOk stops with a warning.
        if (static_cast<int>(c) == highlighted) _award = list[c], _hasAward = true;
    }
}

void Sign7PopPage::OnClickOk() {
    if (!IsQianDao) return;
    if (!_hasAward) {
        engine::Log::Warning("Sign7PopPage: no award row for the day to claim");
        return;
    }
    const int day = _award.id;
    // The reply writes to this local through a reference and it is tested right after the call, so
    // the service has to answer before newBieSignAward returns.
    bool paid = false;
    NewBieSignAwardService::Instance().newBieSignAward(
        {{"pid", std::to_string(ServiceUtil::CurrentPlayerId())}, {"day", std::to_string(day)}},
        [this, &paid](const nlohmann::json&) {
            paid = true;
            // Saving comes first because the status looked up below for the analytics should
            // already hold the new count; PMS.SignDays() + 1 stands in when no status is found.
            TimeToJson();
            RefreshUI();
            AwardShow();
            EventDispatcher::SendEvent("OnRefreshAchievementRed", std::nullopt);
            const PlayerModuleStatus* saved = UserRoleManager::Instance().GetPlayerModuleStatus(PMS.type);
            if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
                analytics->OnUserSign(saved ? saved->int4 : PMS.SignDays() + 1);
        });
    if (!paid) return;  // the error pop-up has shown; the claim can be tried again
    EventDispatcher::SendEvent(UIEventKeyDef::UI_GameMianPage_RefreshUI, std::nullopt);
    // The refresh in the reply switched the claim control on again, as it still works from the
    // state at opening, so it is hidden here afterwards.
    if (FK) FK->SetActive(false);
    DayReward(day);
}

// Indexes list with the count from before the claim: with 2 earlier claims it takes index 2, the
// third day's row. A weapon, prop type 1, gets its own page and closes this one; any other prop
// opens the award view and leaves this page open. Without a row or a known prop nothing is shown.
void Sign7PopPage::AwardShow() {
    const size_t at = static_cast<size_t>(PMS.SignDays() % kDaysAWeek);
    if (at >= list.size()) return;
    const Wexlo::NewbieSignAward row = list[at];
    const Wexlo::Props* prop = StorageManager::Instance().GetProps(row.item1_id);
    if (!prop) return;
    auto& pages = PageManager::Instance();
    if (prop->type == 1) {
        pages.PopPage("WeaponBuySuc",
                      Options{std::any(Wexlo::DAO<Wexlo::WeaponInfo>::GetById(row.item1_id))});
        Close();
        return;
    }
    using Place = SDK::AnalyticsManagerSDK::E_MoneyChangePlace;
    if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics) {
        // The table's count, not the chapter-scaled one the cell shows.
        if (row.item1_id == kDiamond_Sign7PopPage)
            analytics->OnMoneyChange(Currency(PriceType::Diamond, row.item1_num), Place::Sign);
        else if (row.item1_id == kGold_Sign7PopPage)
            analytics->OnMoneyChange(Currency(PriceType::Gold, row.item1_num), Place::Sign);
    }
    pages.PopPage("ActivityAwardShowPage", Options{std::any(row)});
}

// Stores the same server date the claim test uses, so the next opening on that date finds no claim
// due. PMS is left as it was.
void Sign7PopPage::TimeToJson() {
    Activity::ActivityManager::Instance().RefreshActivityPMS(E_Activity::DailySign, SignDate::Today(),
                                                             PMS.SignDays() + 1);
}

void Sign7PopPage::OnClickClose() {
    EventDispatcher::SendEvent(UIEventKeyDef::UI_GameMianPage_RefreshUI, std::nullopt);
    // Runs before Close and only on this path; GoShop and a weapon award close the page without
    // it.
    if (IsPopLibao) PushgitManager::Instance().FirstLogin();
    Close();
}

void Sign7PopPage::Close() {
    if (closed_) return;
    // Set before the base class closes, so a nested call returns at once.
    closed_ = true;
    Listen(false);
    PopPageBase::Close();
}

MaybeOptions Sign7PopPage::ClosePage(bool, const MaybeOptions&) {
    OnClickClose();
    return std::nullopt;
}

void Sign7PopPage::GoShop() {
    PageManager::Instance().GoPage("WeaponSystemPage", std::nullopt);
    Close();
}

// Waits in real time, then tests the mask. Its colour is set to opaque black just before hiding,
// so it is opaque when next activated.
engine::Routine Sign7PopPage::HideMask(engine::Ref<engine::Image> mask) {
    co_await engine::WaitRealSeconds(0.3f);
    if (!mask) co_return;
    mask->setColor(engine::Color{0, 0, 0, 1});
    mask->gameObject()->SetActive(false);
}

// Acts only on a change of state. The handler is built anew for each call, so removal relies on it
// matching the registered one by object and method.
void Sign7PopPage::Listen(bool on) {
    if (listening_ == on) return;
    listening_ = on;
    const auto handler = engine::Handler::Of(this, &Sign7PopPage::ClosePage);
    if (on)
        EventDispatcher::RegEvent(kClosePage_Sign7PopPage, handler);
    else
        EventDispatcher::UnRegEvent(kClosePage_Sign7PopPage, handler);
}

void Sign7PopPage::OnPageDestroy() {
    // Covers a page destroyed without Close; after Close it does nothing.
    Listen(false);
    PopPageBase::OnPageDestroy();
}

void Sign7PopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.RefList("_sign7items", _sign7items);
    fields.RefList("Daytext", Daytext);
    fields.Ref("FK", FK);
    fields.Ref("_btnClose", _btnClose);
    fields.Ref("blackorwhite", blackorwhite);
    fields.Ref("content", content);
}
