/*
 * Runs the task page: it holds the daily and main task lists, turns tasks into cells and shows one
 * of two containers in a shared scroll view. Init picks the tab and calls Refresh, which empties
 * both containers and fetches the tasks again from SystemTaskManager. The refresh event leads to
 * the same Refresh, with the tab kept in _showMode. Event handlers live from OnAwake to
 * OnPageDestroy.
 */
#include "progression/missions/MissionPage.h"

#include "core/Constant.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "progression/UserRoleManager.h"
#include "progression/missions/ClearChildren.h"
#include "progression/missions/MissionCompletePage.h"
#include "progression/missions/TaskCell.h"
#include "resources/ResManager.h"
#include "services/LastloginServer.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
const bool registered_MissionPage = engine::ComponentRegistry::Register<MissionPage>("MissionPage");

const std::string kPage_MissionPage = "MissionPage";

// The tab an opener asks for: an integer, or the mode itself.
TaskMode ModeOption(const MaybeOptions& options) {
    // any_cast matches exact types, so the mode and both integer widths are tried one by one. No
    // option, or one of another type, means the daily tab.
    if (!options || options->empty()) return TaskMode::Daily;
    const std::any& first = options->front();
    if (const auto* mode = std::any_cast<TaskMode>(&first)) return *mode;
    if (const auto* n = std::any_cast<int>(&first)) return static_cast<TaskMode>(*n);
    if (const auto* n = std::any_cast<int64_t>(&first)) return static_cast<TaskMode>(*n);
    return TaskMode::Daily;
}

void SetShown_MissionPage(engine::Behaviour* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}
}  // namespace

MissionPage::MissionPage() {
    RegisterMethod("OnDailyButtonClick", [this] { OnDailyButtonClick(); });
    RegisterMethod("OnMainButtonClick", [this] { OnMainButtonClick(); });
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
}

// --- life cycle ---

void MissionPage::OnAwake() {
    PageBase::OnAwake();
    RegEvent();
}

void MissionPage::OnPageDestroy() {
    UnRegEvent();
    PageBase::OnPageDestroy();
}

void MissionPage::RegEvent() {
    EventDispatcher::RegEvent(UIEventKeyDef::UI_MissionPage_RrefreshUI, engine::Handler::Of(this, &MissionPage::RefreshPage));
    EventDispatcher::RegEvent(UIEventKeyDef::UI_MissionPage_BuyGoldSuccess,
                              engine::Handler::Of(this, &MissionPage::OnBuyGoldSuccess));
}

void MissionPage::UnRegEvent() {
    // Each removal names the same event, object and method as its registration, so a handler added
    // to RegEvent needs its counterpart here. A handler left behind would still refer to the
    // destroyed page.
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_MissionPage_RrefreshUI,
                                engine::Handler::Of(this, &MissionPage::RefreshPage));
    EventDispatcher::UnRegEvent(UIEventKeyDef::UI_MissionPage_BuyGoldSuccess,
                                engine::Handler::Of(this, &MissionPage::OnBuyGoldSuccess));
}

void MissionPage::Init(const MaybeOptions& options) {
    PageBase::Init(options);
    _showMode = ModeOption(options);
    // The login check is skipped without role data. Refresh runs in either case and doesn't use a
    // result from the check.
    if (const auto& role = UserRoleManager::Instance().userRoleInfo)
        LastloginServer::Instance().CheckNewLoginRefresh(role->srvData.id, nullptr);
    Refresh();
}

void MissionPage::Refresh() {
    // Clearing has to come before the fetch: these methods empty the task vectors as well as the
    // containers, so running them later would throw away the new tasks.
    ClearDailyData();
    ClearMainData();
    _dailyTasks = SystemTaskManager::Instance().GetDailyTask();
    _mainTasks = SystemTaskManager::Instance().GetMainTask();
    CreateDailyTaskList();
    // A mode that is neither Main nor Daily, which an integer option can produce, leaves the
    // visible container as it was.
    if (_showMode == TaskMode::Main) ShowList(false);
    else if (_showMode == TaskMode::Daily) ShowList(true);
    // This depends only on the daily list being empty, whichever tab is shown.
    if (Tomorrow) Tomorrow->SetActive(_dailyTasks.empty());
    // The trace reads which container is active, so it comes after ShowList.
    TraceDaily();
}

// --- the bus ---

MaybeOptions MissionPage::RefreshPage(bool, const MaybeOptions&) {
    Refresh();
    return std::nullopt;
}

MaybeOptions MissionPage::OnBuyGoldSuccess(bool, const MaybeOptions&) {
    if (dailyRect && dailyRect->gameObject()->activeSelf()) {
        ClearDailyData();
        _dailyTasks = SystemTaskManager::Instance().GetDailyTask();
    }
    return std::nullopt;
}

// --- buttons ---

void MissionPage::OnDailyButtonClick() {
    // A tab click only swaps the containers and fetches nothing. Storing the mode makes the next
    // Refresh come back to this tab.
    ShowList(true);
    _showMode = TaskMode::Daily;
}

void MissionPage::OnMainButtonClick() {
    ShowList(false);
    _showMode = TaskMode::Main;
}

void MissionPage::OnClickClose() {
    PageBase::Close();
}

// --- lists ---

void MissionPage::CreateDailyTaskList() {
    BuildCells(_dailyTasks, dailyRect.get(), DailyCellHeight, DailyMargin);
}

void MissionPage::CreateMainTaskList() {
    BuildCells(_mainTasks, mainRect.get(), MainCellHeight, MainMargin);
}

// Serves both lists: a task type needs a serverData.id and has to be accepted by TaskCell::Init.
template <class Task>
void MissionPage::BuildCells(const std::vector<std::shared_ptr<Task>>& tasks, engine::RectTransform* container,
                             float cell, float margin) {
    if (!container) return;
    const engine::Vector2 size = container->sizeDelta();
    // The height is set from the task count before any cell exists, and the width is kept. For
    // example, with a cell height of 100 and a margin of 20, three tasks give 320; an empty list
    // leaves just the margin.
    container->setSizeDelta({size.x, static_cast<float>(tasks.size()) * cell + margin});
    const std::string path = Constant::UIWidgetsPath + "TaskCell";
    for (const auto& task : tasks) {
        engine::TemplatePtr tpl = engine::AsTemplate(ResManager::GetInstance().Load(path, false));
        engine::SceneObject* obj = tpl ? engine::Instantiate(tpl, container->gameObject(), false) : nullptr;
        TaskCell* taskCell = obj ? obj->GetComponent<TaskCell>() : nullptr;
        // The path is the same for each task, so the first failure ends the whole build. An object
        // that was made but has no TaskCell is destroyed, so no blank cell stays in the list;
        // cells built earlier remain.
        if (!taskCell) {
            engine::Log::Error(kPage_MissionPage + ": no task cell template " + path);
            if (obj) engine::SceneObject::Destroy(obj);
            return;
        }
        taskCell->Init(task);
        // Naming the object after the task's server id lets a cell be matched to its task in the
        // hierarchy.
        obj->setName(std::to_string(task->serverData.id));
    }
}

void MissionPage::ClearAllData() {
    ClearDailyData();
    ClearMainData();
}

void MissionPage::UpdateData() {
    _dailyTasks = SystemTaskManager::Instance().GetDailyTask();
    _mainTasks = SystemTaskManager::Instance().GetMainTask();
}

engine::SceneObject* MissionPage::GetTutorialMission() const {
    // Only the first cell of the main list is looked at. The result is null when there is no
    // container or cell, when the first child has no TaskCell, or when its task isn't completed.
    if (!mainRect || mainRect->gameObject()->transform().childCount() == 0) return nullptr;
    engine::SceneObject* first = mainRect->gameObject()->transform().GetChild(0)->gameObject();
    const TaskCell* taskCell = first->GetComponent<TaskCell>();
    return taskCell && taskCell->IsCompleted() ? first : nullptr;
}

void MissionPage::ClearDailyData() {
    _dailyTasks.clear();
    if (dailyRect) ClearChildren(dailyRect->gameObject());
}

void MissionPage::ClearMainData() {
    _mainTasks.clear();
    if (mainRect) ClearChildren(mainRect->gameObject());
}

void MissionPage::ShowList(bool daily) {
    SetShown_MissionPage(dailyRect.get(), daily);
    SetShown_MissionPage(mainRect.get(), !daily);
    // The scroll view has to follow the visible container, or dragging would move the hidden one.
    if (scrollRect) scrollRect->setContent(daily ? dailyRect.get() : mainRect.get());
}

void MissionPage::TraceDaily() const {
    std::string ids;
    // The separator goes before each id except the first, so tasks 11 and 12 give "11, 12".
    for (const auto& task : _dailyTasks) ids += (ids.empty() ? "" : ", ") + std::to_string(task->serverData.id);
    // The tab name comes from the container's active state, not from _showMode, and a missing
    // dailyRect is reported as main.
    const bool daily = dailyRect && dailyRect->gameObject()->activeSelf();
    engine::Trace::Line("page", kPage_MissionPage + ": " + (daily ? "daily" : "main") + " tab, " +
                                    std::to_string(_dailyTasks.size()) + " daily cells [" + ids + "]");
}

void MissionPage::Serialize(engine::Fields& fields) {
    PageBase::Serialize(fields);
    fields.Ref("scrollRect", scrollRect);
    fields.Ref("dailyRect", dailyRect);
    fields.Ref("mainRect", mainRect);
    fields.Ref("completePage", completePage);
    fields.Ref("_buttonGroup", _buttonGroup);
    fields.Ref("dailyTaskNotice", dailyTaskNotice);
    fields.Ref("mainTaskNotice", mainTaskNotice);
    fields.Ref("backButton", backButton);
    fields.Ref("Tomorrow", Tomorrow);
}
