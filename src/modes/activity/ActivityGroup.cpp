/*
 * Decides whether an activity group is running, from its switch, its time window and the server's
 * answer. The setters and OnNetTimeReturn only store flags, and IsActive weighs them afresh at
 * each call.
 */
#include "modes/activity/ActivityGroup.h"

#include "common/TimeUtil.h"
#include "modes/activity/ActivityBase.h"

namespace Activity {

ActivityGroup::ActivityGroup(E_ActivityGrop group, bool open, engine::DateTime timeStart,
                             engine::DateTime timeEnd, const List* activities)
    : Open(open), TimeStart(timeStart), TimeEnd(timeEnd) {
    ActivityGroup::Init(group, activities);
}

ActivityGroup::ActivityGroup(E_ActivityGrop group, const List* activities) : mIsServerConfig(true) {
    ActivityGroup::Init(group, activities);
}

void ActivityGroup::Init(E_ActivityGrop group, const List* activities) {
    Group = group;
    Activities = activities ? *activities : List{};
}

void ActivityGroup::SetActivities(const List*) { Activities.clear(); }

void ActivityGroup::OnNetTimeReturn(bool isEnable) {
    mIsTimeSync = true;
    for (const auto& activity : Activities)
        if (activity) activity->OnNetTimeReturn(isEnable);
}

void ActivityGroup::SetIsActive(bool isActive) {
    mIsServerConfig = true;
    mIsActive = isActive;
}

bool ActivityGroup::IsActive() const {
    // The order matters: a closed switch beats everything, and two zero bounds mean no window, so
    // neither the server flag nor the clock is asked. Only then does the server's answer replace
    // the window.
    if (!Open) return false;
    if (TimeStart.ticks == 0 && TimeEnd.ticks == 0) return true;
    if (mIsServerConfig) return mIsActive;
    if (!mIsTimeSync) return false;
    return TimeUtil::GetIsTimeIn(TimeStart, TimeEnd, false, false);
}

}  // namespace Activity
