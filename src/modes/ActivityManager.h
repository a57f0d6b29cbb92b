#pragma once
// The activity framework. Only the call of the user-data build exists so far.
#include "core/Singleton.h"

namespace Activity {

// placeholder: the activity groups and activities from "ActiveCro" come with the game modes.
class ActivityManager : public FrameWork::Singleton<ActivityManager> {
public:
    void Init() {}
    // placeholder: the holiday group's switch; no activity is active until the activities exist.
    bool GetDefaultActivityGroupIsAcvive() const { return false; }
};

}  // namespace Activity
