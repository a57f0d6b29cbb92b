#pragma once
// The date-and-day-count record both sign-ins keep: last sign year, month and day in int1 .. int3,
// the days signed in int4; int5 and int6 belong to others and are carried along.
#include <optional>
#include <string>

#include "engine/core/Format.h"
#include "modes/activity/ActivityBase.h"
#include "progression/UserRoleManager.h"

namespace Activity::SignRecord {

// "2019/10/1/3".
inline std::string Text(const PlayerModuleStatus& pms) {
    return std::to_string(pms.int1) + "/" + std::to_string(pms.int2) + "/" + std::to_string(pms.int3) + "/" +
           std::to_string(pms.int4);
}

template <class View>
std::optional<View> Stored(int type) {
    return UserRoleManager::Instance().GetPlayerModuleStatus<View>(type);
}

// The saved record (else the held one, else a new one) with the date and count, held and saved.
template <class View>
void Write(std::optional<View>& held, int type, const engine::DateTime& dt, int daynum) {
    View pms = Stored<View>(type).value_or(held.value_or(View{}));
    pms.type = type;
    pms.int1 = dt.Year(), pms.int2 = dt.Month(), pms.int3 = dt.Day(), pms.int4 = daynum;
    held = pms;
    ActivityBase::UpdateSaveData(pms, nullptr);
}

// The saved record into `held`; a player without one gets 1970-01-01 with 0 days first.
template <class View>
std::string Read(std::optional<View>& held, int type) {
    if (auto stored = Stored<View>(type)) {
        held = stored;
    } else {
        Write(held, type, engine::DateTime::Epoch(), 0);
        if (auto again = Stored<View>(type)) held = again;
    }
    return Text(*held);
}

}  // namespace Activity::SignRecord
