/*
 * Gives an activity its default behaviour: it remembers its type and group, takes its active state
 * from the group, and has empty answers for saved state. Types with a record of their own override
 * those parts and can send it through UpdateSaveData.
 */
#include "modes/activity/ActivityBase.h"

#include "data/PlayerModuleStatus.h"
#include "modes/activity/ActivityGroup.h"
#include "progression/UserRoleManager.h"

namespace Activity {

ActivityBase::ActivityBase(E_Activity type, std::shared_ptr<ActivityGroup> group) {
    // The qualified name makes plain that the base Init runs here; a virtual call in a constructor
    // wouldn't reach a derived override.
    ActivityBase::Init(type, std::move(group));
}

void ActivityBase::Init(E_Activity type, std::shared_ptr<ActivityGroup> group) {
    ActivityType = type;
    Group = std::move(group);
    IsOpen = true;
}

void ActivityBase::OnNetTimeReturn(bool) {}

// An activity without a group is inactive, and IsOpen plays no part in the answer.
bool ActivityBase::GetIsActive() const { return Group && Group->IsActive(); }

std::string ActivityBase::Read() { return {}; }

void ActivityBase::Write(const engine::DateTime&, int) {}

std::string ActivityBase::GetPMS() { return {}; }

void ActivityBase::UpdateSaveData(const PlayerModuleStatus& pms, const std::function<void(bool)>& callback) {
    UserRoleManager::Instance().UpdateSaveData(pms, callback);
}

}  // namespace Activity
