/*
 * Runs the timer of one part upgrade against a completion time saved through TimeManager, so the
 * upgrade carries on after a restart. Init restores or starts the timer, Update advances the clock
 * and sends events, and CompeteledUpgrade clears the saved time and calls back. Reaching the end
 * and collecting are separate steps.
 */
#include "armory/PartUpgradeItem.h"

#include <cmath>

#include "common/TimeManager.h"
#include "common/ToolUtil.h"
#include "core/EventDispatcher.h"
#include "engine/core/Time.h"
#include "platform/LocalNotification.h"
#include "ui/navigation/UIEventKeyDef.h"

void PartUpgradeItem::Init(const Wexlo::WeaponPartInfo* row, std::function<void()> callback) {
    const int32_t now = ToolUtil::getNowUtcSeconds();
    CureentCalculateTime = now;
    auto& times = TimeManager::Instance();
    const int32_t stored = times.GetTime(row->id);
    // In double: a float sum of a Unix time would round to 128 s.
    const int32_t full = static_cast<int32_t>(static_cast<double>(now) + row->time);
    // Zero means no timer is saved. With now 1000 and a duration of 600, a stored 1300 is kept and
    // leaves 300 seconds, while a stored 1900 is cut to 1600.
    if (stored != 0) {
        CompleteTime = stored;
        // A clock set back must not leave the timer longer than one full duration.
        if (full < stored) {
            CompleteTime = full;
            times.SetTime(row->id, full, 0);
        }
    } else {
        CompleteTime = full;
        times.SetTime(row->id, CompleteTime, 0);
        // The notification is posted for a new timer alone; a restored one does not post it again.
        SDK::PostLocalNotification("push002", "push006", static_cast<int64_t>(row->time));
    }
    CallBack = std::move(callback);
    upgradeState = UpgradeState::Processing;
    weaponPartInfo = row;
    // Drops the last digit of the row id, so rows 12341 and 12342 both belong to part 1234.
    PartID = row->id / 10;
}

void PartUpgradeItem::Update() {
    deltaTime += engine::Time::unscaledDeltaTime();
    if (deltaTime >= 1.0f) {
        CureentCalculateTime += 1;
        deltaTime = 0;  // the fraction above a second is dropped
    }
    if (CureentCalculateTime >= CompleteTime) CompleteUpgrade();
    EventDispatcher::SendEvent(UIEventKeyDef::UI_Upgrade_Time_Show, Options{std::any(this)});
}

void PartUpgradeItem::CompleteUpgrade() {
    upgradeState = UpgradeState::TimeEnd;
    EventDispatcher::SendEvent(UIEventKeyDef::UI_Upgrade_TimeComplete_Show, Options{std::any(this)});
}

void PartUpgradeItem::CompeteledUpgrade() {
    upgradeState = UpgradeState::CompletedUpgrade;
    // Writing 0 makes the next Init for this row start a new timer.
    if (weaponPartInfo) TimeManager::Instance().SetTime(weaponPartInfo->id, 0, 0);
    if (CallBack) CallBack();
}

void PartUpgradeItem::ResetTime() {
    CureentCalculateTime = ToolUtil::getNowUtcSeconds();
}

int PartUpgradeItem::CureentConsumGem() const {
    const float total = weaponPartInfo ? weaponPartInfo->time : 0.0f;
    // CompleteTime minus the duration is the start time, so this is the seconds already run.
    const double elapsed = CureentCalculateTime - (static_cast<double>(CompleteTime) - total);
    const int r = static_cast<int>(std::round(total / 45.0f));  // halves away from zero
    const int s = static_cast<int>(elapsed / 45.0);
    // One gem per 45 seconds: a 600 second upgrade rounds to 13, and after 100 seconds 2 are taken
    // off, leaving 11.
    return r - s > 1 ? r - s : 1;
}
