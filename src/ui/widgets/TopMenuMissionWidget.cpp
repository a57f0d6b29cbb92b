/*
 * Registers a click handler that opens the mission page for a task mode that has a completed task.
 */
#include "ui/widgets/TopMenuMissionWidget.h"

#include "engine/core/ComponentRegistry.h"
#include "progression/SystemTaskManager.h"
#include "ui/navigation/PageManager.h"

namespace {
const bool registered_TopMenuMissionWidget =
    engine::ComponentRegistry::Register<TopMenuMissionWidget>("TopMenuMissionWidget");
}

TopMenuMissionWidget::TopMenuMissionWidget() {
    RegisterMethod("OnClickMission", [this] { OnClickMission(); });
}

void TopMenuMissionWidget::OnClickMission() {
    // Daily is asked first, so it wins when both modes qualify; with neither complete the click
    // does nothing.
    for (TaskMode mode : {TaskMode::Daily, TaskMode::Main})
        if (SystemTaskManager::Instance().CheckHasCompleteTask(mode)) {
            PageManager::Instance().GoPage("MissionPage", Options{static_cast<int>(mode)});
            return;
        }
}
