#pragma once
// One daily task on the task page: its texts, progress, awards and tags, the claim button, the
// go-to button and the advert button that completes a nearly done task.
#include <memory>
#include <string>
#include <vector>

#include "core/Options.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/tasks/SysTaskBase.h"

class AwardCell;

class TaskCell : public engine::Behaviour {
public:
    TaskCell();

    // --- filling ---
    // Keeps the task and fills the cell from it.
    void Init(std::shared_ptr<SysTaskBase> task);
    void RefreshUI();
    // One award cell per award whose item has a "Props" record, named by the item id.
    void ShowAwards(const std::vector<TaskAward>& awards, const TaskServerData& serverData);
    // The nearly-done and free tags from the progress (cur of max) and the row.
    void ShowTag(float cur, float max, const TaskServerData& serverData);
    // The claim button shows while `completeBackground` does.
    bool IsCompleted() const;

    // --- buttons ---
    void OnClickGoTo();
    // Claims once per cell: a second click before the page rebuilds sends nothing.
    void OnClickFinish();
    void OnClickAdvertisementCompleteTask();

    // --- the bus, while the cell is active ---
    // State 8 (no video to play) stops the advert button taking clicks.
    MaybeOptions OnRefreshAd(bool hasCallback, const MaybeOptions& options);
    void OnEnable() override;
    void OnDisable() override;

    void Serialize(engine::Fields& fields) override;

    // --- set on the template ---
    engine::Ref<engine::Text> desc, progressText;
    engine::Ref<engine::SceneObject> awardList;
    engine::Ref<engine::SceneObject> normalBackground, completeBackground;
    engine::TemplatePtr awardTemplate;  // its root carries an AwardCell
    engine::Ref<engine::Button> OkBtn, AdverBtn;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Slider> TaskPro;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Image> DoubleTag, FreeTag, OverTag;
    std::vector<engine::Ref<AwardCell>> AwardCells;  // not used

    // --- state ---
    int ID = 0;  // the daily task id of the shown task
    std::shared_ptr<SysTaskBase> _task;
    bool _clickFinish = false;

private:
    bool registered_ = false;
};
