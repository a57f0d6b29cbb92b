#pragma once
// One activity group of "ActiveCro": its switch, its time window and its activities.
#include <memory>
#include <vector>

#include "engine/core/Format.h"
#include "modes/activity/ActivityEnums.h"

namespace Activity {

class ActivityBase;

class ActivityGroup {
public:
    using List = std::vector<std::shared_ptr<ActivityBase>>;

    ActivityGroup(E_ActivityGrop group, bool open, engine::DateTime timeStart, engine::DateTime timeEnd,
                  const List* activities);
    // A group switched by the server alone.
    ActivityGroup(E_ActivityGrop group, const List* activities);
    virtual ~ActivityGroup() = default;

    virtual void Init(E_ActivityGrop group, const List* activities);
    // A fresh empty list; the manager's per-type table is what the game reads.
    virtual void SetActivities(const List* activities);
    virtual void OnNetTimeReturn(bool isEnable);
    virtual void SetIsActive(bool isActive);

    // Switched on and inside the window on the corrected local clock; computed at every call.
    bool IsActive() const;

    E_ActivityGrop Group = E_ActivityGrop::None;
    bool Open = false;
    engine::DateTime TimeStart{}, TimeEnd{};
    List Activities;

    bool mIsTimeSync = true;
    bool mIsServerConfig = false;
    bool mIsActive = false;
};

}  // namespace Activity
