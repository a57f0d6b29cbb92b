/*
 * Keeps the newbie sign-in's date and day count by handing its held copy and record type to
 * SignRecord, loading them as soon as the activity is constructed.
 */
#include "modes/activity/DailySign.h"

#include "modes/activity/SignRecord.h"

namespace Activity {

namespace {
constexpr int kType_DailySign = static_cast<int>(E_PlayerModuleStatusType::DailySignInfo);
}

DailySign::DailySign(E_Activity type, std::shared_ptr<ActivityGroup> group) {
    DailySign::Init(type, std::move(group));
}

void DailySign::Init(E_Activity type, std::shared_ptr<ActivityGroup> group) {
    ActivityBase::Init(type, std::move(group));
    Read();
}

std::string DailySign::Read() {
    return SignRecord::Read(PMS, kType_DailySign);
}

void DailySign::Write(const engine::DateTime& dt, int daynum) {
    SignRecord::Write(PMS, kType_DailySign, dt, daynum);
}

std::string DailySign::GetPMS() {
    // Read leaves PMS filled even for a player without a record, so the dereference below holds.
    if (!PMS) Read();
    return SignRecord::Text(*PMS);
}

}  // namespace Activity
