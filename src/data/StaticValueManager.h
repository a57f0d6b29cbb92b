#pragma once
// The tuning numbers of the configuration table "StaticValue", by id.
#include <map>

#include "core/AsyncLoadProcess.h"
#include "core/Singleton.h"

// The ids of "StaticValue".
enum class StaticType {
    K = 1,
    WeaponPowerGrow = 2,
    EnergyRecoveryTime = 3,
    EnergyMax = 4,
    PassLevelEnergy = 5,
    RepeatPassLevelEnergy = 6,
    RepeatPassLevelAwardRate = 7,
    BountyModeEnergy = 8,
    BountyModeAwardRate = 9,
    WatchAdFrequency = 10,
    GoldProductRate = 11,
    BaseAwardGold = 12,
    BaseAmplitudePower = 13,
    DefualtSensitivity = 14,
    CameraMultiplyingParam = 15,
    StoicMax = 16,
    StoicTime = 17,
    StoicCDTime = 18,
    CameraMoveExponential = 19,
    OneEp = 20,
    FullEp = 21,
    DamageLimit = 22,
    RewardMode = 23,
    BlackList = 24,
    GoldAccelerate = 25,
    EnegyAccelerate = 26,
    EnegyVipMax = 27,
    DaliTaskMode = 28,
    WeaponUpgradeMoneyChange = 29,
    ReLoginPackageUnlockLevel = 30,
    LoadingGiftRate = 38,
};

class StaticValueManager : public FrameWork::Singleton<StaticValueManager> {
public:
    // Reads every row of "StaticValue" (after the configuration preload); a completed token.
    FrameWork::LoadToken Init();
    // The value of the id; 0 for an id the table lacks, and for every id before Init.
    float GetStaticValue(StaticType statictype) const;

    std::map<int, float> StaticValueDict;  // id -> value
};
