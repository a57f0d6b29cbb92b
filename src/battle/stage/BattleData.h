#pragma once
// One battle's running statistics of the player; a fresh record starts every battle at zero.
class BattleData {
public:
    int UserKillCount = 0;
    int UserHeadshot = 0;    // head-shot kills in a row; any other kill clears it
    int UserOnHeadShot = 0;  // the same series, also cleared by "ResetOver"
    int UserMaxCombo = 0;
    float assess_score = 0;  // fed by the point awards, drained by the combo meter
    int TotalDamage = 0;
    int UserGunDamage = 0;
    int UserUseSkillCount = 0;
};
