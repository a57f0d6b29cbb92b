#pragma once
// Records the phase a tutorial reached in "player_Tutorial". Nothing calls it: the tutorials keep
// their progress in module-status record 300.
#include "services/ServiceUtil.h"

class TutorialService {
public:
    static TutorialService& Instance();

    // "pid" (read, not used), "tutorial_id", "tutorialphase_id", all whole numbers: the tutorial's
    // row takes the phase. 10000 when a value is missing or malformed, 2 without the row.
    void RecordTutorial(const ServiceRequest& request, const ServiceSuccess& succ, const ServiceFail& fail = nullptr,
                        const ServiceFail& sysFail = nullptr);

private:
    TutorialService() = default;
};
