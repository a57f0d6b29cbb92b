#pragma once
// The numbered phases of the newcomer tutorial and the bus events that drive them.
#include <string>

enum class TutorialPhase : int {
    None = -1,
    Start = 0,
    TutorialShoot = 1,
    TutorialEquipWeapon = 2,
    TutorialHeartbeat = 3,
    TutorialUpgradeWeaponPart = 4,
    TutorialSkill = 5,
    TutorialBattle = 6,
    TutorialSkillSecond = 7,
    TutorialSkillThird = 8,
    TutorialBlackListMode = 9,
    TutorialReMode = 10,
    TutorialBodyArmor = 11,
    TutorialBulletFull = 12,
    TutorialBulletFullSc = 13,
    TutorialBulletFull3rd = 14,
    UI_Enter_Usage = 15,
    TutorialBulletWind = 16,
    TutorialBulletWindSc = 17,
    TutorialBulletWind3rd = 18,
    End = 19,
};

// Each is sent on the bus under its own name.
enum class TutorialEventType : int {
    TutorialButtonEvent = 0,
    Player_MoveEnd = 1,
    SubTutorialButtonEvent = 2,
};

// The enum value's name ("TutorialShoot"); the number itself for a value outside the enum.
std::string TutorialPhaseName(int phase);
// The bus name of a tutorial event.
const std::string& TutorialEventName(TutorialEventType type);
