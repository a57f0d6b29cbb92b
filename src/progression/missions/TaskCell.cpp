/*
 * Fills one task cell from its task and answers the cell's buttons. Init keeps the task and hands
 * over to RefreshUI, which rebuilds the award cells, sets the texts and the bar, and then lets the
 * row's status, the progress and a loaded video decide which buttons and tags are visible. Neither
 * a claim nor a video completion redraws the cell from here: the claim goes to the task, and the
 * completion goes to the daily task service, whose answer sends the page's refresh event. While
 * enabled, the cell also listens for the rewarded-video state.
 */
#include "progression/missions/TaskCell.h"

#include "core/Assert.h"
#include "core/EventDispatcher.h"
#include "data/DAO.h"
#include "data/records/ItemRecords.h"
#include "data/records/ProgressRecords.h"
#include "data/records/StoreRecords.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "platform/AdvertisementType.h"
#include "platform/AdvertisingManager.h"
#include "platform/E_AdState.h"
#include "platform/FalcrestSDKMgr.h"
#include "progression/missions/AwardCell.h"
#include "progression/missions/ClearChildren.h"
#include "resources/ResUtil.h"
#include "services/DailyTaskService.h"
#include "ui/navigation/UIEventKeyDef.h"

namespace {
// Registration happens during static initialisation; the constant exists only for that side
// effect.
const bool registered_TaskCell = engine::ComponentRegistry::Register<TaskCell>("TaskCell");

// Values of the row's status: only 1 can leave the advert button visible and only 2 shows the
// claim button, so any other value shows neither.
constexpr int kOpen = 1, kDone = 2;
constexpr float kAdvertFrom = 0.8f;  // progress from which a video may finish the task

void Show_TaskCell(const engine::Ref<engine::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}
template <class C>
void Show_TaskCell(const engine::Ref<C>& c, bool on) {
    // Switches the whole object that carries the component, and skips a reference the template
    // left empty.
    if (c) c->gameObject()->SetActive(on);
}

// The design event of a claimed daily task, by its id; none for the others.
void ReportClaim(int id) {
    GAManager& ga = SDK::FalcrestSDKMgr::GetInstance().gaManager;
    switch (id) {
        case 1: ga.TaskAD(); break;
        case 2: ga.TaskZhuxian(); break;
        case 3: ga.TaskTuxi(); break;
        case 5: ga.TaskItem(); break;
        case 6: ga.TaskBaotou(); break;
        case 7: ga.TaskSizhi(); break;
        case 8: ga.TaskQugan(); break;
        case 9: ga.TaskShoot20(); break;
        case 10: ga.TaskShoot50(); break;
        default: break;
    }
}
}  // namespace

TaskCell::TaskCell() {
    // The advert click is not registered by name because RefreshUI attaches its listener in code.
    RegisterMethod("OnClickGoTo", [this] { OnClickGoTo(); });
    RegisterMethod("OnClickFinish", [this] { OnClickFinish(); });
}

// --- filling ---

void TaskCell::Init(std::shared_ptr<SysTaskBase> task) {
    _task = std::move(task);
    RefreshUI();
}

// May run again on the same cell: the old award cells are removed first, and the advert listener
// is replaced rather than added. Without a task the cell stays as it is.
void TaskCell::RefreshUI() {
    if (!_task) return;
    const TaskServerData& row = _task->serverData;
    // 1. and 2. The awards.
    ClearChildren(awardList.get());
    ShowAwards(_task->GetAwards(), row);
    // 3. and 4. The description, its target filled in once more.
    ID = _task->GetDailyTaskID();
    // The record may be missing; the text then stays as the task gave it and the icon is left
    // alone.
    const Wexlo::DailyTask* record = Wexlo::DAO<Wexlo::DailyTask>::GetById(ID);
    std::string text = _task->GetExDesc();
    if (record) text = Assert::Format(text, {std::to_string(record->param2)});
    if (desc) desc->setText(text);
    // 5. The title.
    if (NameText) {
        NameText->setText(_task->GetTitle());
        NameText->setResizeTextForBestFit(true);
    }
    // 6. Progress "a/b".
    const std::string progress = _task->GetProgressText();
    // Both stay 0 unless the text holds exactly one slash between two numbers, and ShowTag takes a
    // max of 0 as no target. "3/5" gives 3 and 5, so the bar stands at 0.6; "1/2/3" is shown
    // unchanged and the bar is not touched.
    float cur = 0, max = 0;
    const size_t slash = progress.find('/');
    if (slash != std::string::npos && progress.find('/', slash + 1) == std::string::npos) {
        const std::string a = progress.substr(0, slash), b = progress.substr(slash + 1);
        if (progressText) progressText->setText(a + "/" + b);
        try {
            cur = std::stof(a);
            max = std::stof(b);
        } catch (const std::exception&) {
            // When the second number fails to parse, the first is already set; clearing both keeps
            // a half-read pair from reaching ShowTag.
            cur = max = 0;
        }
        if (TaskPro) TaskPro->setValue(max != 0 ? cur / max : 0);
    } else if (progressText) {
        progressText->setText(progress);
    }
    // 7. The backgrounds and the claim button by status; the bar hides while claimable.
    const bool done = row.status == kDone;
    Show_TaskCell(normalBackground, !done);
    Show_TaskCell(completeBackground, done);
    Show_TaskCell(OkBtn, done);
    if (row.status != kOpen) Show_TaskCell(OverTag, false);
    if (TaskPro) {
        // The slider's parent is switched, so whatever else sits under it hides with the bar.
        engine::Transform* parent = TaskPro->gameObject()->transform().parent();
        if (parent) parent->gameObject()->SetActive(!done);
    }
    // 8. and 9. The doubled mark and the task's icon.
    Show_TaskCell(DoubleTag, row.param3 == 1);
    if (record && Icon) Icon->setSprite(Wexlo::ResUtil::GetAchievementIcon(record->icon));
    // 10. The tags.
    ShowTag(cur, max, row);
    // 11. and 12. The advert button, for open tasks nearly done while a video is loaded.
    auto& adverts = AdvertisingManager::Instance();
    // Both conditions are read at refresh time: a video that finishes loading later brings the
    // button up only at the next refresh.
    if (_task->GetProgress() >= kAdvertFrom && adverts.IsLoadedAdvertisiment()) {
        Show_TaskCell(AdverBtn, true);
        if (AdverBtn) {
            const auto listener = engine::Handler::Of(this, &TaskCell::OnClickAdvertisementCompleteTask);
            // Removing first keeps one listener however often the cell is refreshed; otherwise one
            // click would ask for several videos.
            AdverBtn->onClick().RemoveListener(listener);
            AdverBtn->onClick().AddListener(listener);
        }
        if (auto& analytics = SDK::FalcrestSDKMgr::GetInstance().MyAnalytics)
            analytics->OnRewardBtnEnable(AdvertisementType::DailyTaskQuicklyComplete);
    } else {
        Show_TaskCell(AdverBtn, false);
    }
    // Must come after the block above: a claimable task has high progress too and can pass that
    // test, so the status has the last word.
    if (row.status != kOpen) Show_TaskCell(AdverBtn, false);
}

void TaskCell::ShowAwards(const std::vector<TaskAward>& awards, const TaskServerData& serverData) {
    for (const auto& award : awards) {
        // Element 0 is the item id and element 2 the count; element 1 is not read here.
        const int id = award[0], count = award[2];
        const Wexlo::Props* props = Wexlo::DAO<Wexlo::Props>::GetById(id);
        if (!props) continue;
        const Wexlo::PurchaseItem* goods = Wexlo::DAO<Wexlo::PurchaseItem>::GetById(id);
        // A PurchaseItem record with the same id takes precedence for the icon, while the colour
        // passed below still comes from Props.
        auto sprite = Wexlo::ResUtil::GetItemBigIconById(goods ? goods->icon : props->icon);
        if (!awardTemplate || !awardList) continue;
        engine::SceneObject* obj = engine::Instantiate(awardTemplate, awardList.get(), false);
        if (!obj) continue;
        obj->setName(std::to_string(id));
        if (auto* cell = obj->GetComponent<AwardCell>())
            cell->OnCreate(std::move(sprite), count, props->color, id, serverData.param3 != 0);
    }
}

// The first matching branch wins, so the order matters: full or claimable hides both tags before
// the past-half test is reached. 3 of 5 is 0.6 and shows OverTag; 1 of 2 is exactly 0.5, is not
// past half, and falls through to the param3 and id tests. FreeTag can therefore appear only on
// row 1, at half or below, with param3 at 0.
void TaskCell::ShowTag(float cur, float max, const TaskServerData& serverData) {
    // Without a target the ratio counts as neither full nor past half.
    const bool counted = max != 0;
    const float ratio = counted ? cur / max : 0;
    if ((counted && ratio >= 1) || serverData.status == kDone) {
        Show_TaskCell(OverTag, false);
        Show_TaskCell(FreeTag, false);
    } else if (counted && ratio > 0.5f) {
        Show_TaskCell(OverTag, true);
        Show_TaskCell(FreeTag, false);
    } else if (serverData.param3 != 0) {
        Show_TaskCell(OverTag, false);
        Show_TaskCell(FreeTag, false);
    } else if (serverData.id == 1) {
        Show_TaskCell(OverTag, false);
        Show_TaskCell(FreeTag, true);
    }
}

// Reads what RefreshUI last displayed, not the row, so a changed status counts only after a
// refresh.
bool TaskCell::IsCompleted() const {
    return completeBackground && completeBackground->activeSelf();
}

// --- buttons ---

void TaskCell::OnClickGoTo() {
    if (_task) _task->OnGoTo();
}

void TaskCell::OnClickFinish() {
    if (_clickFinish || !_task) return;
    // Set before the claim goes out, so a click arriving while it is under way is already refused.
    // Nothing in this class clears it again.
    _clickFinish = true;
    engine::Trace::Line("page", "TaskCell " + std::to_string(_task->serverData.id) + ": claim");
    _task->OnGetAward(nullptr);
    ReportClaim(ID);
}

void TaskCell::OnClickAdvertisementCompleteTask() {
    auto& adverts = AdvertisingManager::Instance();
    if (!adverts.IsPlayVideo(AdvertisementType::DailyTaskQuicklyComplete)) {
        adverts.PopNoVideoNotice("download009", 7);
        return;
    }
    // The cell may be rebuilt while the video plays: the completion keeps only the task id.
    const int id = ID;
    engine::Trace::Line("page", "TaskCell " + std::to_string(id) + ": completion by video");
    // The refresh event waits for the service's answer, so the page does not reread its list
    // before the completion has been handled.
    adverts.FunctionAdvertisiment(AdvertisementType::DailyTaskQuicklyComplete, [id] {
        DailyTaskService::Instance().CompleteDailyTaskForHandle(id, [](const nlohmann::json&) {
            EventDispatcher::SendEvent(UIEventKeyDef::UI_MissionPage_RrefreshUI, std::nullopt);
        });
    });
}

// --- the bus ---

MaybeOptions TaskCell::OnRefreshAd(bool, const MaybeOptions& options) {
    // The button stays visible and only stops taking clicks; other video states change nothing.
    if (IsPlayNoAd(options) && AdverBtn) AdverBtn->setInteractable(false);
    return std::nullopt;
}

// The flag pairs each registration with one removal, so repeated enabling does not make the cell
// hear an event twice.
void TaskCell::OnEnable() {
    if (registered_) return;
    EventDispatcher::RegEvent(UIEventKeyDef::Data_RewardVideoRefrush, engine::Handler::Of(this, &TaskCell::OnRefreshAd));
    registered_ = true;
}

void TaskCell::OnDisable() {
    if (!registered_) return;
    // The handler is built anew from the same object and method as in OnEnable; both must name the
    // same pair for the removal to match.
    EventDispatcher::UnRegEvent(UIEventKeyDef::Data_RewardVideoRefrush,
                                engine::Handler::Of(this, &TaskCell::OnRefreshAd));
    registered_ = false;
}

void TaskCell::Serialize(engine::Fields& fields) {
    Behaviour::Serialize(fields);
    fields.Ref("desc", desc);
    fields.Ref("progressText", progressText);
    fields.Ref("awardList", awardList);
    fields.Ref("normalBackground", normalBackground);
    fields.Ref("completeBackground", completeBackground);
    std::string path = awardTemplate ? awardTemplate->path : "";
    fields.Asset("awardTemplate", path);
    // The template is stored as a path and loaded only when reading. An empty path loads nothing,
    // and ShowAwards creates no cells while the template is unset.
    if (fields.reading() && !path.empty()) awardTemplate = engine::Templates::Load(path);
    fields.Ref("OkBtn", OkBtn);
    fields.Ref("AdverBtn", AdverBtn);
    fields.Ref("Icon", Icon);
    fields.Ref("TaskPro", TaskPro);
    fields.Ref("NameText", NameText);
    fields.Ref("DoubleTag", DoubleTag);
    fields.Ref("FreeTag", FreeTag);
    fields.Ref("OverTag", OverTag);
    fields.RefList("AwardCells", AwardCells);
}
