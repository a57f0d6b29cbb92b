#pragma once
// The holiday seven-day sign-in: its last sign date and day count in record 100004.
#include <optional>
#include <string>

#include "data/PlayerModuleStatus.h"
#include "modes/activity/ActivityBase.h"

namespace Activity {

class ActivitySign : public ActivityBase {
public:
    ActivitySign(E_Activity type, std::shared_ptr<ActivityGroup> group);

    // The group is active and the corrected local time is at or after mDateStartSign.
    bool GetIsActive() const override;
    void Init(E_Activity type, std::shared_ptr<ActivityGroup> group) override;
    std::string Read() override;
    void Write(const engine::DateTime& dt, int daynum) override;
    std::string GetPMS() override;
    // A sign date before the group's start begins the seven days afresh.
    void CheckSignData();

    static engine::DateTime DateStartSign();  // 2019-09-01 00:00:00
    engine::DateTime mDateStartSign = DateStartSign();
    std::optional<PMS_ActivitySignInfo> PMS;
};

}  // namespace Activity
