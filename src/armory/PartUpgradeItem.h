#pragma once
// One running timed part upgrade: its own clock in whole seconds, its completion time (kept in the
// module-status record of the part row it works towards) and the gem price to finish it now.
#include <cstdint>
#include <functional>

#include "armory/UpgradeState.h"
#include "data/records/WeaponRecords.h"

class PartUpgradeItem {
public:
    // A restored upgrade keeps its stored completion, never more than one duration from now.
    void Init(const Wexlo::WeaponPartInfo* row, std::function<void()> callback);
    // One frame of real time; sends the time events.
    void Update();
    // The clock reached the completion time.
    void CompleteUpgrade();
    // The upgrade was collected or finished early: the record is cleared and the callback runs.
    void CompeteledUpgrade();
    // Re-reads the device clock (after a return from the background).
    void ResetTime();

    UpgradeState CureentState() const { return upgradeState; }
    // Remaining seconds; negative once passed.
    float CureentTime() const { return static_cast<float>(CompleteTime - CureentCalculateTime); }
    // Never below 1.
    int CureentConsumGem() const;

    int32_t PartID = 0;  // weapon id x 10 + part type
    const Wexlo::WeaponPartInfo* weaponPartInfo = nullptr;
    double CureentCalculateTime = 0;  // Unix seconds, advanced by whole seconds
    int32_t CompleteTime = 0;         // Unix seconds
    UpgradeState upgradeState = UpgradeState::None;
    float deltaTime = 0;  // real seconds towards the next whole second
    std::function<void()> CallBack;
};
