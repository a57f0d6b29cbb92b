#pragma once
// The app-wide award pop-up ("NewAchievementsPopPage" after a grant, "AchievementsPopPage" after
// an achievement claim): one item widget per award in a grid. The first option decides what is
// shown: an achievement, a daily task, a real-money pack or a main task record; true then
// diamonds, gold [, a weapon id]; false then the four battle props' counts; a Currency; one, two
// or three integers (diamonds; gold, diamonds; gold, diamonds, holiday coins); or eight options
// (gold, diamonds, holiday coins, the four props' counts, a text of weapon ids).
#include <array>
#include <string>

#include "core/Options.h"
#include "data/records/ProgressRecords.h"
#include "data/records/StoreRecords.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

struct AwardTriple;
class VipRewardsItemWidget;

class AchievementsPopPage : public PopPageBase {
public:
    AchievementsPopPage();

    // --- showing ---
    void Init(const MaybeOptions& options) override;
    // One item widget: a copy of _objItem under _rtItems; a weapon with the flag set also opens
    // its weapon-got pop-up.
    void Add(int id, int revId, int num, bool isPopWeaponBuy);
    // The awards of the record that is set.
    void RefreshUI();
    // Six widgets or more: half-size grid cells, widgets at 0.6.
    void AdjustSize();

    // --- closing ---
    // Only hidden inside the store page, the battle's win page or the battle interface.
    void OnClickOk();
    MaybeOptions ShowDeleteVideoAward(bool hasCallback, const MaybeOptions& options);
    MaybeOptions AchievementsPopPageClose(bool hasCallback, const MaybeOptions& options);

    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    // The options as text for the trace, "true 300 5000 1002" or "Achivement 5".
    static std::string Describe(const MaybeOptions& options);

    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::SceneObject> _rtItems;  // carries the grid layout
    engine::Ref<engine::SceneObject> _objItem;  // template of one item widget (inactive)
    const Wexlo::Achivement* _data = nullptr;
    const Wexlo::DailyTask* _DailyData = nullptr;
    const Wexlo::MainTask* _MainTask = nullptr;
    std::optional<Wexlo::Recharge> _Recharge;
    engine::Ref<engine::Text> lb_Text;
    bool IsDouble = false;
    engine::Ref<engine::SceneObject> Deletevideo;  // nothing is done with it
    bool IsChapterMoney = true;                    // the item widgets scale a daily task's gold

private:
    void ApplyOptions(const Options& options);
    void AddSlots(const std::array<AwardTriple, 3>& slots, int multiplier);
    void SetText(const std::string& key);
    int ItemCount() const;
    static bool InBattle();
    bool inBattle_ = false;  // shown in a battle: its close event is registered
    void RestoreBattlePageName();
};
