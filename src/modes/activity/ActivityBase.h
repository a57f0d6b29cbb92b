#pragma once
// One activity of a group. The plain base serves the types without saved state of their own.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Format.h"
#include "modes/activity/ActivityEnums.h"

class PlayerModuleStatus;

namespace Activity {

class ActivityGroup;

class ActivityBase {
public:
    ActivityBase(E_Activity type, std::shared_ptr<ActivityGroup> group);
    virtual ~ActivityBase() = default;

    virtual void Init(E_Activity type, std::shared_ptr<ActivityGroup> group);
    virtual void OnNetTimeReturn(bool isEnable);
    // The group's IsActive.
    virtual bool GetIsActive() const;
    virtual std::string Read();
    virtual void Write(const engine::DateTime& dt, int daynum);
    virtual std::string GetPMS();

    // Sends the whole record for the player; `callback(true)` on success when given.
    static void UpdateSaveData(const PlayerModuleStatus& pms, const std::function<void(bool)>& callback);

    bool IsOpen = false;
    E_Activity ActivityType = E_Activity::None;
    std::shared_ptr<ActivityGroup> Group;

protected:
    ActivityBase() = default;  // for derived types whose Init must run after their own fields
};

}  // namespace Activity
