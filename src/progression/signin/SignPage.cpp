/*
 * Draws the monthly calendar from the player's sign-in row and the award tables. RefreshUI loads
 * the row into the page's state first, then builds the accumulated and daily cells, the buttons
 * and the texts from it, so the state must be set before the builders run. Cells are pooled
 * through CellAt and hidden when not needed. Two events, registered while the page lives, open the
 * details of a day or a gift. CanSign stands apart as a static check that needs no open page.
 */
#include "progression/signin/SignPage.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/stage/StageManager.h"
#include "common/TimeUtil.h"
#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/Localization.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Delegate.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/RectTransform.h"
#include "progression/signin/T_PlayerSigned.h"

namespace {
const bool registered_SignPage = engine::ComponentRegistry::Register<SignPage>("SignPage");

constexpr const char* kDailySign = "UI_Daily_sign";
constexpr const char* kTotalSign = "UI_Total_sign";
constexpr int kSignStage = 11060;  // the calendar opens once this stage is won
constexpr int kMakeUps = 10;       // make-up sign-ins a month
constexpr float kRowHeight = 135;  // one row of six days

void SetShown_SignPage(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The query has no condition, so the table is expected to hold just the player's own row.
// RefreshUI and CanSign both treat no result as never signed.
std::optional<T_PlayerSigned> SignedRow() {
    return Wexlo::DAO<T_PlayerSigned>::GetInfoWithSql("select * from player_signed");
}
}  // namespace

SignPage::SignPage() {
    RegisterMethod("OnSignAcc", [this] { OnSignAcc(); });
    RegisterMethod("OnClickSign", [this] { OnClickSign(); });
    RegisterMethod("OnClickDiamondSign", [this] { OnClickDiamondSign(); });
    RegisterMethod("OnClose", [this] { OnClose(); });
}

void SignPage::Init(const MaybeOptions& options) {
    PopPageBase::Init(options);
    gameObject()->transform().SetSiblingIndex(10001);
    Listen(true);
    RefreshUI();
    // Written after the refresh, so the numbers are those now on screen.
    engine::Trace::Line("popup", "SignPage month " + std::to_string(_month) + ", " + std::to_string(_signTimes) +
                                     " signed, " + std::to_string(_canSignTimes) + " make-ups left");
}

void SignPage::OnPageDestroy() {
    Listen(false);
    PopPageBase::OnPageDestroy();
}

// Keeps no record of its state, unlike a guarded toggle, so the call in Init and the one in
// OnPageDestroy have to pair up.
void SignPage::Listen(bool on) {
    const std::pair<const char*, MaybeOptions (SignPage::*)(bool, const MaybeOptions&)> events[] = {
        {kDailySign, &SignPage::OnDailySign},
        {kTotalSign, &SignPage::OnTotalSign},
    };
    for (const auto& [name, handler] : events) {
        if (on) EventDispatcher::RegEvent(name, engine::Handler::Of(this, handler));
        else EventDispatcher::UnRegEvent(name, engine::Handler::Of(this, handler));
    }
}

void SignPage::RefreshUI() {
    // One UTC reading serves the month, the day of the year and the day of the month, so they
    // cannot disagree around midnight.
    const engine::DateTime today = TimeUtil::GetUtcTimeNow();
    if (auto row = SignedRow()) {
        _lastSignday = row->day;
        _month = row->month;
        _signTimes = row->days;
        // With 3 make-ups used, 7 are left; 12 used would give -2, which the clamp turns into 0.
        _canSignTimes = std::clamp(kMakeUps - row->resig, 0, kMakeUps);
        _signDays = row->acc;
    } else {
        // With no row the make-up button ends up off, while the normal one stays on because
        // _alreadySign needs at least one sign-in.
        _lastSignday = 0, _signTimes = 0, _canSignTimes = 0, _signDays = 0;
        _month = today.Month();
    }
    // A failed query becomes an empty list, which hides all the daily cells.
    _signList = Wexlo::DAO<Wexlo::SignAward>::GetInfosWithSql("select * from SignAward where month = " +
                                                               std::to_string(_month))
                    .value_or(std::vector<Wexlo::SignAward>{});
    BuildTotalCells();

    // Has to be settled before BuildDailyCells, which reads it to mark the next day.
    _alreadySign = _lastSignday == today.DayOfYear() && _signTimes > 0;
    if (_buttonSign) _buttonSign->setInteractable(!_alreadySign);
    SetShown_SignPage(signBlackNormal, _alreadySign);

    BuildDailyCells();
    if (_dailyRoot)
        if (auto* rect = _dailyRoot->GetComponent<engine::RectTransform>())
            rect->setAnchoredPosition({0, static_cast<float>(_signTimes / 6) * kRowHeight});

    // Off when no make-ups are left, or when the sign-ins equal the day of the month, as with 15
    // on the 15th: no day was missed.
    const bool noMakeUp = _canSignTimes == 0 || (_signTimes == today.Day() && _signTimes > 0);
    if (_buttonDiamondSign) _buttonDiamondSign->setInteractable(!noMakeUp);
    SetShown_SignPage(signBlackDiamond, noMakeUp);

    if (_timesCanDiamondSign)
        _timesCanDiamondSign->setText(Assert::Format("{0} <color=#00FF80FF>{1}</color>",
                                                     {Wexlo::Localization::GetText("sign004"),
                                                      std::to_string(_canSignTimes)}));
    if (_signTitles) {
        char key[16];
        std::snprintf(key, sizeof key, "month0%02d", _month);  // "month001" ... "month012"
        _signTitles->setText(Wexlo::Localization::GetText(key));
    }
    if (_signCounts)
        _signCounts->setText(
            Assert::Format(Wexlo::Localization::GetText("sign003"), {std::to_string(_signTimes)}));
}

// Returns the cell at i, reusing a live one or creating it from the template. The result is null
// when the template or root is not set, or when the new object has no such component, so callers
// test it. The definition can stay in this source file because its callers are here too.
template <class Cell>
Cell* SignPage::CellAt(std::vector<engine::Ref<Cell>>& cells, size_t i, const engine::Ref<engine::SceneObject>& tpl,
                       const engine::Ref<engine::SceneObject>& root) {
    if (i < cells.size() && cells[i]) {
        cells[i]->gameObject()->SetActive(true);
        return cells[i].get();
    }
    if (!tpl || !root) return nullptr;
    engine::SceneObject* obj = engine::Instantiate(tpl.get(), root.get(), false);
    obj->SetActive(true);
    Cell* cell = obj->GetComponent<Cell>();
    // An emptied slot is refilled in place. Otherwise the cell is appended, which lands at i
    // because callers count up from 0; a null is stored as well, keeping later indexes aligned.
    if (i < cells.size()) cells[i] = cell;
    else cells.emplace_back(cell);
    return cell;
}

void SignPage::BuildTotalCells() {
    _signAccList = Wexlo::DAO<Wexlo::SignAccAward>::GetInfosWithSql("select * from SignAccAward")
                       .value_or(std::vector<Wexlo::SignAccAward>{});
    size_t i = 0;
    for (; i < _signAccList.size(); ++i) {
        // The lookup is preferred because a pointer into _signAccList dies when the next refresh
        // replaces that list; it serves only as the fallback.
        const Wexlo::SignAccAward* row = Wexlo::DAO<Wexlo::SignAccAward>::GetById(_signAccList[i].id);
        const int days = _signAccList[i].days;
        // 2 is taken, 1 ready and 0 not reached, with taken winning. A _signDays of 5, binary 101,
        // marks gifts 0 and 2 as taken. The limit of 31 keeps the shift within the bits of an int.
        const int flag = i < 31 && (_signDays >> i) & 1 ? 2 : _signTimes >= days ? 1 : 0;
        if (SignRewardItem0* cell = CellAt(_totalRewards, i, _totalSignItem, _totalRoot))
            cell->Init(row ? row : &_signAccList[i], days, flag);
    }
    // Surplus cells from an earlier, longer list are hidden rather than destroyed; CellAt
    // activates them again when needed.
    for (; i < _totalRewards.size(); ++i)
        if (_totalRewards[i]) _totalRewards[i]->gameObject()->SetActive(false);
}

void SignPage::BuildDailyCells() {
    // A negative count would wrap to a huge size_t and mark every day as signed, hence the floor
    // of 0.
    const size_t today = static_cast<size_t>(std::max(_signTimes, 0));
    size_t i = 0;
    for (; i < _signList.size(); ++i) {
        const Wexlo::SignAward& row = _signList[i];
        // Cells go by number of sign-ins, not by date. After 4 sign-ins, cells 0 to 3 get 2, and
        // cell 4 gets 3 if today is still open or 1 if it is done; the rest get 1.
        const int flag = i < today ? 2 : i == today ? (_alreadySign ? 1 : 3) : 1;
        if (SignRewardItem1* cell = CellAt(_dailyRewards, i, _dailySignItem, _dailyRoot))
            cell->Init(row.id, row.item_id, 0, flag, row.item_num, row.vip, row.x);
    }
    for (; i < _dailyRewards.size(); ++i)
        if (_dailyRewards[i]) _dailyRewards[i]->gameObject()->SetActive(false);
}

MaybeOptions SignPage::OnDailySign(bool, const MaybeOptions& options) {
    if (!_itemDetails) return std::nullopt;
    if (options && options->size() == 2) {
        // The pointer form of any_cast gives null for another type instead of throwing, and the
        // type must match exactly, const included. A wrong first value therefore leaves the detail
        // unchanged.
        const auto* prop = std::any_cast<const Wexlo::Props*>(&(*options)[0]);
        const auto* anchor = std::any_cast<engine::Transform*>(&(*options)[1]);
        _itemDetails->Refresh(prop ? *prop : nullptr, anchor ? *anchor : nullptr);
    } else {
        _itemDetails->Close();
    }
    return std::nullopt;
}

MaybeOptions SignPage::OnTotalSign(bool, const MaybeOptions& options) {
    if (!options || options->size() != 2) return std::nullopt;
    const auto* row = std::any_cast<const Wexlo::SignAccAward*>(&(*options)[0]);
    const auto* flag = std::any_cast<int>(&(*options)[1]);
    // Checks both the cast and the row pointer inside it, since the id is read below.
    if (!row || !*row || !flag || !_signAwardDetail) return std::nullopt;
    // Activated here because OnClose hides the object and Refresh does not show it again.
    _signAwardDetail->gameObject()->SetActive(true);
    _currAwardID = (*row)->id;
    _signAwardDetail->Refresh(*row, *flag);
    return std::nullopt;
}

void SignPage::OnSignAcc() {
    if (_signAwardDetail) _signAwardDetail->OnClose();
    // Uses the id from the last gift opened through OnTotalSign, or 0 if none was.
    _accRequest = {{"id", std::to_string(_currAwardID)}};
}

// The stage test comes before the flag, so asking before the stage is won does not use up the one
// check. Past that point isSign is set whatever the answer, and later calls return false. A
// missing row or a stored day below 1 counts as not signed.
bool SignPage::CanSign() {
    if (!StageManager::Instance().IsStageLevelWin(kSignStage)) return false;
    if (isSign) return false;
    isSign = true;
    auto row = SignedRow();
    if (!row) return true;
    return row->day != TimeUtil::GetDayOfYear() || row->day < 1;
}

void SignPage::Update() {
    _shown = gameObject()->activeInHierarchy();
}

void SignPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("_dailySignItem", _dailySignItem);
    fields.Ref("_totalSignItem", _totalSignItem);
    fields.Ref("_dailyRoot", _dailyRoot);
    fields.Ref("_totalRoot", _totalRoot);
    fields.Ref("_buttonSign", _buttonSign);
    fields.Ref("_buttonDiamondSign", _buttonDiamondSign);
    fields.Ref("_timesCanDiamondSign", _timesCanDiamondSign);
    fields.Ref("_signTitles", _signTitles);
    fields.Ref("_signCounts", _signCounts);
    fields.Ref("signBlackNormal", signBlackNormal);
    fields.Ref("signBlackDiamond", signBlackDiamond);
    fields.Ref("_signAwardDetail", _signAwardDetail);
    fields.Ref("_itemDetails", _itemDetails);
}
