#pragma once
// Numbers of the activity groups and activity types as the "ActiveCro" rows store them.

namespace Activity {

enum class E_ActivityGrop {
    None = 0,
    National = 1,  // the holiday event
    NormalSign = 2,
    NormalDial = 3,
};

enum class E_Activity {
    None = 0,
    ActivitySign = 1,  // holiday seven-day sign-in
    Shop = 2,
    Battle = 3,  // holiday battles
    Lottery = 4,
    DailySign = 5,  // newbie daily sign-in
};

}  // namespace Activity
