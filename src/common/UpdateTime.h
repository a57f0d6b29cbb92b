#pragma once
// One persistent countdown: its end time lives in the module-status record whose type is its id,
// so it can be rebuilt after a restart. Counts whole seconds on real frame time.
#include <cstdint>
#include <memory>

enum class TimeState {
    None = 0,
    Update = 1,  // counting
    Pause = 2,   // never set
    Complete = 3,
};

class UpdateTime : public std::enable_shared_from_this<UpdateTime> {
public:
    // --- set-up ---
    void Init(int32_t id);
    // Takes the stored end time, or stores now + cd when there is none.
    void SaveTime(int32_t cd);
    // Re-bases the countdown's now on the device clock.
    void ReSaveTime();

    // --- reading ---
    int32_t GetOverTime() const;  // seconds left; negative once past the end

    // --- per frame ---
    // Counts one second per accumulated real second and announces it on "UI_Time_Show".
    void Update();
    // Clears the stored countdown.
    void Complete();

    int32_t TimeID = 0;        // countdown id = module-status type
    int32_t CurrentTime = 0;   // the countdown's now, Unix seconds
    int32_t CompleteTime = 0;  // end, Unix seconds
    TimeState timeState = TimeState::None;
    float time = 0;  // real seconds accumulated toward the next counted second
};
