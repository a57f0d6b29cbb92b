#pragma once
// The achievement list: one cell per row the lobby opened it with ([the player's rows of status 1
// or 2, claimable first]), after the list filter. It stays out of the page manager's pop-up list.
#include <vector>

#include "core/Options.h"
#include "data/rows/ProgressRows.h"
#include "engine/core/Object.h"
#include "ui/navigation/PopPageBase.h"
#include "ui/widgets/UITableView.h"

// An award as the claim lists it; nothing uses it.
struct AchivementAwardData {
    int id = 0;
    int count = 0;
    int rev = 0;
};

class AchievementPopPage : public PopPageBase {
public:
    AchievementPopPage();

    void OnAwake() override;
    void OnPageDestroy() override;
    void Init(const MaybeOptions& options) override;
    void RefreshAchievement();
    // Drops in-progress rows of the original's own filter (see the .cpp); the list keeps its order.
    static void RankAchieve(std::vector<T_PlayerAchivement>& list);
    MaybeOptions OnAchieveAward(bool hasCallback, const MaybeOptions& options);

    void CloseBtnClick() { Close(); }
    MaybeOptions OnCloseBtnClick(bool hasCallback, const MaybeOptions& options);
    void Serialize(engine::Fields& fields) override;

    engine::Ref<UITableView> _tableView;
    std::vector<T_PlayerAchivement> AchieveItem;  // the rows shown
};
