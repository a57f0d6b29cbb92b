#pragma once
// What daily and main tasks share: title, description and award list from their record's columns.
#include <string>
#include <vector>

#include "core/Assert.h"
#include "data/Localization.h"
#include "progression/tasks/SysTaskBase.h"

namespace TaskTexts {

template <class Record>
std::string Title(const Record* task) {
    return task ? Wexlo::Localization::GetText(task->name) : "";
}

template <class Record>
std::string Description(const Record* task) {
    if (!task) return "";
    return Assert::Format(Wexlo::Localization::GetText(task->description), {std::to_string(task->param2)});
}

// Each slot whose own item id is above 0, in slot order, with the configured counts.
template <class Record>
std::vector<TaskAward> Awards(const Record* task) {
    std::vector<TaskAward> awards;
    if (!task) return awards;
    const TaskAward slots[] = {{task->item1_id, task->item1_rev_id, task->item1_num},
                               {task->item2_id, task->item2_rev_id, task->item2_num},
                               {task->item3_id, task->item3_rev_id, task->item3_num}};
    for (const TaskAward& slot : slots)
        if (slot[0] > 0) awards.push_back(slot);
    return awards;
}

inline std::string Progress(int done, int target) {
    return std::to_string(done) + "/" + std::to_string(target);
}

}  // namespace TaskTexts
