/*
 * Keeps the holiday sign-in's date and day count and drops them when they stem from an earlier
 * event. Init sets the group, loads the record and then checks it, in that order, because the
 * check needs both the record and the group's start. Reading and writing go through SignRecord,
 * which keeps PMS and the saved record in step.
 */
#include "modes/activity/ActivitySign.h"

#include "common/TimeUtil.h"
#include "engine/core/Log.h"
#include "modes/activity/ActivityGroup.h"
#include "modes/activity/SignRecord.h"

namespace Activity {

namespace {
constexpr int kType_ActivitySign = static_cast<int>(E_PlayerModuleStatusType::NationalDaySignInfo);
}

ActivitySign::ActivitySign(E_Activity type, std::shared_ptr<ActivityGroup> group) {
    ActivitySign::Init(type, std::move(group));
}

engine::DateTime ActivitySign::DateStartSign() { return *engine::DateTime::FromParts(2019, 9, 1); }

bool ActivitySign::GetIsActive() const {
    return ActivityBase::GetIsActive() && TimeUtil::GetIsTimeAfter(mDateStartSign, false, false);
}

void ActivitySign::Init(E_Activity type, std::shared_ptr<ActivityGroup> group) {
    ActivityBase::Init(type, std::move(group));
    Read();
    CheckSignData();
}

std::string ActivitySign::Read() {
    return SignRecord::Read(PMS, kType_ActivitySign);
}

void ActivitySign::Write(const engine::DateTime& dt, int daynum) {
    SignRecord::Write(PMS, kType_ActivitySign, dt, daynum);
}

std::string ActivitySign::GetPMS() {
    if (!PMS) Read();
    return SignRecord::Text(*PMS);
}

void ActivitySign::CheckSignData() {
    if (!PMS || PMS->SignDays() == 0 || !Group) return;
    // An unreal stored date counts as long past.
    const auto last = engine::DateTime::FromParts(PMS->LastSignYear(), PMS->LastSignMonth(), PMS->LastSignDay());
    // With a group start of 2019-10-01, a last sign on 2019-10-01 stays, while one on 2019-09-07
    // is overwritten with the epoch date and 0 days.
    if (last && *last >= Group->TimeStart) return;
    engine::Trace::Line("modes", "holiday sign-in from an earlier event reset");
    Write(engine::DateTime::Epoch(), 0);
}

}  // namespace Activity
