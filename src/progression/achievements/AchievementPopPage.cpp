/*
 * Fills a table with the achievement rows handed over in the opening options. Init copies the rows
 * into AchieveItem, then RefreshAchievement thins that list and gives the table two callbacks that
 * read it on demand, so the list must be in its final state before Reload runs. The close event is
 * bound to the page from OnAwake until OnPageDestroy.
 */
#include "progression/achievements/AchievementPopPage.h"

#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_AchievementPopPage =
    engine::ComponentRegistry::Register<AchievementPopPage>("AchievementPopPage");
}  // namespace

AchievementPopPage::AchievementPopPage() {
    RegisterMethod("CloseBtnClick", [this] { CloseBtnClick(); });
}

void AchievementPopPage::OnAwake() {
    PopPageBase::OnAwake();
    EventDispatcher::RegEvent(UIEventKeyDef::UI_DAW_AchiveAward_Close,
                              engine::Handler::Of(this, &AchievementPopPage::OnCloseBtnClick));
}

void AchievementPopPage::OnPageDestroy() {
    PopPageBase::OnPageDestroy();
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_DAW_AchiveAward_Close,
                                engine::Handler::Of(this, &AchievementPopPage::OnCloseBtnClick));
}

void AchievementPopPage::Init(const MaybeOptions& options) {
    // Not entered in the page manager's pop-up list, so the back key passes it by.
    AchieveItem.clear();
    // The pointer form of any_cast gives null when the first option holds another type, so the
    // list then stays empty and nothing is thrown.
    if (options && !options->empty())
        if (const auto* rows = std::any_cast<std::vector<T_PlayerAchivement>>(&options->front())) AchieveItem = *rows;
    RefreshAchievement();
    engine::Trace::Line("popup", "AchievementPopPage " + std::to_string(AchieveItem.size()) + " rows");
}

// The filter runs over a list that shrinks under it: j keeps counting after a removal, so some
// in-progress rows are skipped and stay. Claimable rows and rows with param2 set always stay.
void AchievementPopPage::RankAchieve(std::vector<T_PlayerAchivement>& list) {
    auto drops = [](const T_PlayerAchivement& row) { return row.Param2() == 0 && row.Status() != 2; };
    // The sizes are cast to int before the subtraction: an empty list gives -1 and neither loop
    // runs, where the unsigned size would wrap round.
    for (int i = 0; i <= static_cast<int>(list.size()) - 1; ++i) {
        for (int j = 0; j < static_cast<int>(list.size()) - 1 - i; ++j) {
            if (drops(list[j]))
                list.erase(list.begin() + j);
            else if (drops(list[j + 1]))
                list.erase(list.begin() + j + 1);
        }
    }
}

void AchievementPopPage::RefreshAchievement() {
    // Works in place, so a further call filters what the last one left: three droppable rows
    // become two, then one.
    RankAchieve(AchieveItem);
    if (!_tableView) return;
    _tableView->CellTotalOfTable = [this] { return static_cast<int>(AchieveItem.size()); };
    _tableView->CellRefreshWithIndex = [this](UITableCell* cell, int k) {
        if (!cell || k < 0 || k >= static_cast<int>(AchieveItem.size())) return;
        const T_PlayerAchivement& row = AchieveItem[k];
        // The cell reads these by position: id, then status, then param1 as the progress.
        cell->Refresh(Options{std::any(row.Achive_id()), std::any(row.Status()), std::any(row.Param1())});
    };
    _tableView->Reload();
}

MaybeOptions AchievementPopPage::OnAchieveAward(bool, const MaybeOptions&) {
    RefreshAchievement();
    return std::nullopt;
}

MaybeOptions AchievementPopPage::OnCloseBtnClick(bool, const MaybeOptions&) {
    Close();
    return std::nullopt;
}

void AchievementPopPage::Serialize(engine::Fields& fields) {
    PopPageBase::Serialize(fields);
    fields.Ref("_tableView", _tableView);
}
