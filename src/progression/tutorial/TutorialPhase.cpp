/*
 * Turns phase numbers and tutorial event types into the strings used for traces, reports and bus
 * registration.
 */
#include "progression/tutorial/TutorialPhase.h"

#include <array>

std::string TutorialPhaseName(int phase) {
    static const std::array<const char*, 21> names = {
        "None",          "Start",
        "TutorialShoot", "TutorialEquipWeapon",
        "TutorialHeartbeat", "TutorialUpgradeWeaponPart",
        "TutorialSkill", "TutorialBattle",
        "TutorialSkillSecond", "TutorialSkillThird",
        "TutorialBlackListMode", "TutorialReMode",
        "TutorialBodyArmor", "TutorialBulletFull",
        "TutorialBulletFullSc", "TutorialBulletFull3rd",
        "UI_Enter_Usage", "TutorialBulletWind",
        "TutorialBulletWindSc", "TutorialBulletWind3rd",
        "End",
    };
    // The table begins with None, which is -1, so the index is the phase plus one: phase 1 reads
    // names[2], "TutorialShoot", and 19 reads names[20], "End".
    if (phase < -1 || phase > 19) return std::to_string(phase);
    return names[phase + 1];
}

const std::string& TutorialEventName(TutorialEventType type) {
    // Order must match the enum, whose value is the index.
    static const std::array<std::string, 3> names = {"TutorialButtonEvent", "Player_MoveEnd",
                                                      "SubTutorialButtonEvent"};
    return names[static_cast<int>(type)];
}
