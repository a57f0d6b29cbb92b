#pragma once
// The activity groups of "ActiveCro" and their activities, built once after login.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Format.h"
#include "modes/activity/ActivityBase.h"
#include "modes/activity/ActivityEnums.h"
#include "modes/activity/ActivityGroup.h"

namespace Activity {

class ActivityManager : public FrameWork::Singleton<ActivityManager> {
public:
    // Reads the groups, creates their activities, asks the server time and takes the holiday
    // currency away after an update.
    void Init();

    bool GetActivityIsActive(E_Activity type) const;
    std::shared_ptr<ActivityGroup> GetActivityGroup(E_ActivityGrop group) const;
    // False for a missing group and for the holiday group while a tutorial battle is due.
    bool GetActivityGroupIsAcvive(E_ActivityGrop group) const;
    // Stage 100103 won and the holiday group active.
    bool GetDefaultActivityGroupIsAcvive() const;
    std::shared_ptr<ActivityBase> GetActivity(E_Activity type) const;  // of the holiday group
    std::shared_ptr<ActivityBase> GetActivity(E_Activity type, E_ActivityGrop group) const;
    // The saved state of the first activity of the type; empty without one.
    std::string GetActivityPMS(E_Activity type) const;
    void RefreshActivityPMS(E_Activity type, const engine::DateTime& dt, int daynum);
    // The last active row position whose types list the type; 0 when none.
    int GetCurrentOpenActivebyType(E_Activity activityType) const;

    // Typed access for the callers that need a concrete activity.
    template <class T>
    std::shared_ptr<T> GetActivityAs(E_Activity type, E_ActivityGrop group = E_ActivityGrop::National) const {
        return std::dynamic_pointer_cast<T>(GetActivity(type, group));
    }

    std::map<E_ActivityGrop, std::shared_ptr<ActivityGroup>> mActivityGroups;
    std::map<E_Activity, std::vector<std::shared_ptr<ActivityBase>>> mActivities;
    static inline bool IsServerConfig = false;  // nothing sets it; the windows decide

private:
    static std::shared_ptr<ActivityBase> CreateActivity(int type, const std::shared_ptr<ActivityGroup>& group);
};

}  // namespace Activity
