#pragma once
// The newbie daily sign-in: its last sign date and day count in record 100, whose last two
// integers belong to the promotion trigger and are carried along.
#include <optional>
#include <string>

#include "data/PlayerModuleStatus.h"
#include "modes/activity/ActivityBase.h"

namespace Activity {

class DailySign : public ActivityBase {
public:
    DailySign(E_Activity type, std::shared_ptr<ActivityGroup> group);

    void Init(E_Activity type, std::shared_ptr<ActivityGroup> group) override;
    std::string Read() override;
    void Write(const engine::DateTime& dt, int daynum) override;
    std::string GetPMS() override;

    std::optional<PMS_DailySignInfo> PMS;
};

}  // namespace Activity
