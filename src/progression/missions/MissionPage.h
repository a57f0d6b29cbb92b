#pragma once
// The task page: the day's tasks as a list of task cells (claim, complete by video, go to), and
// a tab for the main tasks, whose list is read but gets no cells: main tasks cannot be claimed.
#include <memory>
#include <vector>

#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/SystemTaskManager.h"
#include "ui/navigation/PageBase.h"

class MissionCompletePage;
class TaskCell;

class MissionPage : public PageBase {
public:
    static constexpr float DailyCellHeight = 205, DailyMargin = 10;  // daily container: n × 205 + 10
    static constexpr float MainCellHeight = 145, MainMargin = 65;    // main container: n × 145 + 65

    MissionPage();

    // --- life cycle ---
    void OnAwake() override;
    void OnPageDestroy() override;
    // The first option is the tab (0 daily, 1 main), daily without one. The first opening of a
    // new day rebuilds the day's task rows before the list is read.
    void Init(const MaybeOptions& options) override;
    // Both lists read again, the daily cells rebuilt, the tab of `_showMode` shown.
    void Refresh();

    // --- the bus ---
    // "UI_MissionPage_RrefreshUI": after a claim and after a video completion.
    MaybeOptions RefreshPage(bool hasCallback, const MaybeOptions& options);
    // "UI_MissionPage_BuyGoldSuccess": nothing sends it; the daily list is read again, no cells.
    MaybeOptions OnBuyGoldSuccess(bool hasCallback, const MaybeOptions& options);
    // On awake and on destroy: both handlers above.
    void RegEvent();
    void UnRegEvent();

    // --- buttons ---
    void OnDailyButtonClick();
    void OnMainButtonClick();
    void OnClickClose();

    // --- lists (the refresh builds the daily cells only) ---
    void CreateTaskList() { CreateDailyTaskList(); }
    void CreateDailyTaskList();
    void CreateMainTaskList();
    void ClearAllData();
    void UpdateData();
    void ShowMissionComplete(const std::string&, const std::vector<TaskAward>&, bool, int) {}
    // The first main cell when it is claimable, else none.
    engine::SceneObject* GetTutorialMission() const;

    void Serialize(engine::Fields& fields) override;

    // --- set on the template ---
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> dailyRect, mainRect;
    engine::Ref<MissionCompletePage> completePage;  // not used
    engine::Ref<engine::SceneObject> _buttonGroup;  // the tab bar; not used
    engine::Ref<engine::SceneObject> dailyTaskNotice, mainTaskNotice, backButton;  // not used
    engine::Ref<engine::SceneObject> Tomorrow;  // shown while the daily list is empty

    // --- state ---
    TaskMode _showMode = TaskMode::Daily;  // the visible list; other values leave the tabs as they are
    std::vector<std::shared_ptr<SysDailyTask>> _dailyTasks;
    std::vector<std::shared_ptr<SysMainTask>> _mainTasks;

private:
    void ClearDailyData();
    void ClearMainData();
    void ShowList(bool daily);
    template <class Task>
    void BuildCells(const std::vector<std::shared_ptr<Task>>& tasks, engine::RectTransform* container, float cell,
                    float margin);
    void TraceDaily() const;
};
