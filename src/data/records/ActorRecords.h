/*
 * Describes rows of configuration tables as plain structs, with one static Columns function per
 * struct that pairs column names with members. A visitor passed to Columns does the work, so code
 * that fills records needs no knowledge of the single fields. Records refer to each other by
 * number: a BotBase row names a BotProp row, a BotAIConfig row and a BotWeapon type, and a
 * VehicleInfo row names a VehicleBase row. Nothing here follows or checks those numbers. A new
 * column needs both a member and an entry in Columns, or the visitor does not see it.
 */
#pragma once
// Configuration records of the player's levels, the enemy units, vehicles and skills.
#include <string>
#include <string_view>

#include "data/SqlDataBase.h"

namespace Wexlo {

// The level is the column lv, separate from the row's id, so a lookup by level has to compare lv
// unless the table keeps the two equal.
class ActorLevel : public ConfigRecord<ActorLevel> {
public:
    // Static and constexpr, so the name can be read from the type alone, without a record at hand.
    static constexpr std::string_view ClassName = "ActorLevel";
    // S is deduced, so the same list serves a const record for reading and a mutable one for
    // filling. The first argument of v is the column's name and the second is the member itself,
    // whose declared type the visitor sees. id is not declared in this class; it comes from the
    // ConfigRecord base.
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("lv", s.lv), v("ep", s.ep), v("atk", s.atk), v("hp", s.hp), v("def", s.def);
    }
    // The initializers matter: a record that no visitor has filled still holds defined values,
    // whereas a plain int or float member without one would start out indeterminate. Give a new
    // numeric member its own.
    int lv = 0, ep = 0, atk = 0, hp = 0, def = 0;
};

// Row n: experience level n needs to reach n + 1, diamonds for reaching n; the row count is the cap.
class ActorUpgrade : public ConfigRecord<ActorUpgrade> {
public:
    static constexpr std::string_view ClassName = "ActorUpgrade";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("exp", s.exp), v("ep", s.ep), v("reward", s.reward);
    }
    // There is no level column, so the row number stands for the level: row 5 holds the experience
    // that leads from level 5 to 6 and the reward for having reached 5. With 60 rows the cap is
    // level 60, and adding or removing a row at the end moves it by one.
    int exp = 0, ep = 0, reward = 0;
};

class BotBase : public ConfigRecord<BotBase> {
public:
    static constexpr std::string_view ClassName = "BotBase";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // The quoted names are the tie to the table. A member may be named differently, as
        // multi_attack and multiAttack in SkillBase show, but the string has to follow the table's
        // column.
        v("id", s.id), v("iLevel", s.iLevel), v("szPrefabPath", s.szPrefabPath), v("iUnitType", s.iUnitType);
        v("szDisplayName", s.szDisplayName), v("icon", s.icon), v("szTitle", s.szTitle);
        v("iAttrType", s.iAttrType), v("iAIID", s.iAIID), v("fMoveSpeed", s.fMoveSpeed);
        v("iMainWeaponResId", s.iMainWeaponResId), v("fHealthFactor", s.fHealthFactor);
        v("fDamageFactor", s.fDamageFactor), v("fHitRateFactor", s.fHitRateFactor);
        v("fSkillPowerFactor", s.fSkillPowerFactor), v("fRewardScoreFactor", s.fRewardScoreFactor);
        v("fRewardGoldFactor", s.fRewardGoldFactor), v("fRewardDiamondFactor", s.fRewardDiamondFactor);
        v("iTag", s.iTag), v("szRoute", s.szRoute), v("szActionAttackPos", s.szActionAttackPos);
        v("iIsShowCamera", s.iIsShowCamera), v("fShowCameraTime", s.fShowCameraTime);
        v("iPlaySpawnAnim", s.iPlaySpawnAnim), v("fSpawnAnimDuration", s.fSpawnAnimDuration);
        v("szIconID", s.szIconID), v("szHeadIconID", s.szHeadIconID),
            v("iDropItemTableID", s.iDropItemTableID);
        v("fHateValue4Mercenary", s.fHateValue4Mercenary);
        v("iSkillType", s.iSkillType), v("iSkillID", s.iSkillID), v("iSkillWeight", s.iSkillWeight);
        v("iSkillType1", s.iSkillType1), v("iSkillID1", s.iSkillID1), v("iSkillWeight1", s.iSkillWeight1);
        v("iSkillType2", s.iSkillType2), v("iSkillID2", s.iSkillID2), v("iSkillWeight2", s.iSkillWeight2);
        v("iSkillType3", s.iSkillType3), v("iSkillID3", s.iSkillID3), v("iSkillWeight3", s.iSkillWeight3);
        v("iStrickType", s.iStrickType), v("iStrickValue", s.iStrickValue);
        v("iStrickValueFactor", s.iStrickValueFactor), v("iStrickDamageFactor", s.iStrickDamageFactor);
        v("iStrickDuration", s.iStrickDuration);
        v("hit_score", s.hit_score), v("kill_score", s.kill_score), v("headshot_score", s.headshot_score);
        v("execute_score", s.execute_score), v("break_score", s.break_score);
        v("fMoveSpeed2", s.fMoveSpeed2), v("Speed_HealthFactor", s.Speed_HealthFactor);
        v("pkg_id", s.pkg_id), v("drop_rate", s.drop_rate), v("pulse_off", s.pulse_off);
        v("heatBeHit", s.heatBeHit), v("limbBeHit", s.limbBeHit), v("chestBeHit", s.chestBeHit);
        v("shieldBeHit", s.shieldBeHit), v("stoic_value1", s.stoic_value1), v("stoic_value2", s.stoic_value2);
        v("stoic_hurt", s.stoic_hurt), v("Color", s.Color), v("clothes", s.clothes), v("number", s.number);
        v("back", s.back), v("head", s.head), v("contract_model", s.contract_model), v("female", s.female);
    }
    int iLevel = 0;
    std::string szPrefabPath;  // template under "ai/"; blank: the unit is not spawned
    int iUnitType = 0;         // 9 allied, 10 boss
    std::string szDisplayName, icon, szTitle;
    // The column of the same name in VehicleInfo points to VehicleBase instead, so the two numbers
    // are not interchangeable.
    int iAttrType = 0;  // BotProp id
    int iAIID = 0;      // BotAIConfig id
    float fMoveSpeed = 0;
    int iMainWeaponResId = 0;  // BotWeapon type; 0 unarmed
    float fHealthFactor = 0, fDamageFactor = 0, fHitRateFactor = 0, fSkillPowerFactor = 0;
    float fRewardScoreFactor = 0, fRewardGoldFactor = 0, fRewardDiamondFactor = 0;
    int iTag = 0;
    std::string szRoute, szActionAttackPos;
    int iIsShowCamera = 0;
    float fShowCameraTime = 0;
    int iPlaySpawnAnim = 0;
    float fSpawnAnimDuration = 0;  // seconds
    std::string szIconID, szHeadIconID;
    int iDropItemTableID = 0;
    float fHateValue4Mercenary = 0;
    // Four skill slots of type, id and weight. The first has no number in its names and the others
    // carry 1 to 3, so code that goes over the slots has to treat the first one apart.
    int iSkillType = 0, iSkillID = 0, iSkillWeight = 0;
    int iSkillType1 = 0, iSkillID1 = 0, iSkillWeight1 = 0;
    int iSkillType2 = 0, iSkillID2 = 0, iSkillWeight2 = 0;
    int iSkillType3 = 0, iSkillID3 = 0, iSkillWeight3 = 0;
    int iStrickType = 0, iStrickValue = 0;
    // Floats despite the i prefix: the declared type, not the name, is what the visitor gets, and
    // an int could not hold a factor such as 0.5.
    float iStrickValueFactor = 0, iStrickDamageFactor = 0, iStrickDuration = 0;
    int hit_score = 0, kill_score = 0, headshot_score = 0, execute_score = 0, break_score = 0;
    float fMoveSpeed2 = 0, Speed_HealthFactor = 0;
    int pkg_id = 0;
    float drop_rate = 0;
    int pulse_off = 0;
    float heatBeHit = 0, limbBeHit = 0, chestBeHit = 0, shieldBeHit = 0;
    float stoic_value1 = 0, stoic_value2 = 0, stoic_hurt = 0;
    int Color = 0;
    std::string clothes;
    int number = 0, back = 0, head = 0, contract_model = 0, female = 0;
};

// Attributes that BotBase rows reach through iAttrType. Several units can share one row, so an
// edit here reaches each unit that names it.
class BotProp : public ConfigRecord<BotProp> {
public:
    static constexpr std::string_view ClassName = "BotProp";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("fBaseHP", s.fBaseHP), v("fGrowHP", s.fGrowHP), v("fBaseDamage", s.fBaseDamage);
        v("fGrowDamage", s.fGrowDamage), v("fBaseArmor", s.fBaseArmor), v("fGrowArmor", s.fGrowArmor);
        v("fBaseSkillDamage", s.fBaseSkillDamage), v("fGrowSkillDamage", s.fGrowSkillDamage);
        v("fHitPercent", s.fHitPercent), v("fDamagePercent", s.fDamagePercent),
            v("fEnergyFactor", s.fEnergyFactor);
    }
    // HP, damage, armor and skill damage each have a Base and a Grow value; the two percentages
    // and the energy factor have no Grow partner.
    float fBaseHP = 0, fGrowHP = 0, fBaseDamage = 0, fGrowDamage = 0, fBaseArmor = 0, fGrowArmor = 0;
    float fBaseSkillDamage = 0, fGrowSkillDamage = 0, fHitPercent = 0, fDamagePercent = 0, fEnergyFactor = 0;
};

// Rows with the same type form the group that BotBase's iMainWeaponResId names; the match is on
// type, not on id. Type 0 cannot serve as a group, since 0 there means unarmed.
class BotWeapon : public ConfigRecord<BotWeapon> {
public:
    static constexpr std::string_view ClassName = "BotWeapon";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("type", s.type), v("weaponid", s.weaponid), v("power", s.power);
    }
    int type = 0, weaponid = 0;
    int power = 0;  // 0: never chosen
};

// Behaviour settings that BotBase rows reach through iAIID. The reactions to grenades, rockets,
// aiming and shooting each pair a reaction time with a probability.
class BotAIConfig : public ConfigRecord<BotAIConfig> {
public:
    static constexpr std::string_view ClassName = "BotAIConfig";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("fAvoidGrenadeReactionTime", s.fAvoidGrenadeReactionTime);
        v("fAvoidGrenadeProbability", s.fAvoidGrenadeProbability);
        v("fAvoidRocketReactionTime", s.fAvoidRocketReactionTime);
        v("fAvoidRocketProbability", s.fAvoidRocketProbability);
        v("fAvoidAimingReactionTime", s.fAvoidAimingReactionTime);
        v("fAvoidAimingProbability", s.fAvoidAimingProbability), v("fSeekEnemyTime", s.fSeekEnemyTime);
        v("fAvoidShootReactionTime", s.fAvoidShootReactionTime);
        v("fAvoidShootProbability", s.fAvoidShootProbability), v("fAimmingTime", s.fAimmingTime);
        v("fPlayerStandMaxTime", s.fPlayerStandMaxTime), v("fPlayerCrouchMaxTime", s.fPlayerCrouchMaxTime);
        v("fCycleUseSkillInterval", s.fCycleUseSkillInterval);
        v("fFirstUseSkillInterval", s.fFirstUseSkillInterval);
        v("fCrouchTimeMin", s.fCrouchTimeMin), v("fCrouchTimeMax", s.fCrouchTimeMax);
        v("fShootingTime", s.fShootingTime), v("fFireInterval", s.fFireInterval);
        v("fStopFireInterval", s.fStopFireInterval), v("fThrowGrenadeInterval", s.fThrowGrenadeInterval);
        v("fLaunchRocketInterval", s.fLaunchRocketInterval);
        v("fSeekAttackBunkerInterval", s.fSeekAttackBunkerInterval);
        v("fEntryBehavior", s.fEntryBehavior), v("fAttackPriority", s.fAttackPriority);
        v("fAlwaysLookTarget", s.fAlwaysLookTarget), v("fHandleEvent", s.fHandleEvent);
        v("fRouteMode", s.fRouteMode), v("fRunSpeedUp", s.fRunSpeedUp), v("fAfterArrival", s.fAfterArrival);
        v("fGuardTime", s.fGuardTime), v("fRadomGuardTime", s.fRadomGuardTime),
            v("fCanRetreat", s.fCanRetreat);
        v("fExecutTime", s.fExecutTime), v("fCivilianType", s.fCivilianType),
            v("fAimingDelay", s.fAimingDelay);
        v("fGuardDelay", s.fGuardDelay), v("fOpenUmbrellaDelay", s.fOpenUmbrellaDelay);
        v("fUmbrellaColor", s.fUmbrellaColor);
    }
    // The reactions fHandleEvent switches, by character position.
    static constexpr size_t HandleAbnormal = 0;    // sight of an abnormal
    // Positions 1 and 3 have no constant here. The numbers are offsets into the stored text, so
    // they cannot be renumbered without changing the table's values as well.
    static constexpr size_t HandlePlayerFire = 2;  // fired interruption flags (also stops route following)
    static constexpr size_t HandleLowHealth = 4;   // the unit's own low health
    // '1' at the position; a position past the end of the text is off.
    bool HandleEventOn(size_t position) const {
        // The length is tested first, so a short or empty text is not read past its end. With
        // "101" positions 0 and 2 are on, while 4 is off because the text has only 3 characters. A
        // character other than '1' also counts as off.
        return position < fHandleEvent.size() && fHandleEvent[position] == '1';
    }

    // Times are seconds of game time, chances 0 to 1.
    float fAvoidGrenadeReactionTime = 0, fAvoidGrenadeProbability = 0;
    float fAvoidRocketReactionTime = 0, fAvoidRocketProbability = 0;
    float fAvoidAimingReactionTime = 0, fAvoidAimingProbability = 0;
    float fSeekEnemyTime = 0;
    float fAvoidShootReactionTime = 0, fAvoidShootProbability = 0;
    float fAimmingTime = 0, fPlayerStandMaxTime = 0, fPlayerCrouchMaxTime = 0;
    float fCycleUseSkillInterval = 0, fFirstUseSkillInterval = 0;
    float fCrouchTimeMin = 0, fCrouchTimeMax = 0;
    float fShootingTime = 0, fFireInterval = 0, fStopFireInterval = 0;
    float fThrowGrenadeInterval = 0, fLaunchRocketInterval = 0, fSeekAttackBunkerInterval = 0;
    // Whole numbers in spite of the f prefix, and fAfterArrival further down is text, so go by the
    // declared types.
    int fEntryBehavior = 0, fAttackPriority = 0, fAlwaysLookTarget = 0;
    // Has to stay text: read as a number, "00100" would lose its leading zeros and the remaining
    // switch would move from position 2 to 0.
    std::string fHandleEvent;  // switches by character position, '1' on
    int fRouteMode = 0;
    float fRunSpeedUp = 0;
    std::string fAfterArrival;
    float fGuardTime = 0, fRadomGuardTime = 0;
    int fCanRetreat = 0;
    float fExecutTime = 0;
    int fCivilianType = 0;
    float fAimingDelay = 0, fGuardDelay = 0, fOpenUmbrellaDelay = 0;
    int fUmbrellaColor = 0;
};

// Attributes that VehicleInfo rows reach through iAttrType. Speed is held as float, while HP,
// damage and armor are ints here, unlike in BotProp, and so cannot keep a fractional growth value
// such as 2.5.
class VehicleBase : public ConfigRecord<VehicleBase> {
public:
    static constexpr std::string_view ClassName = "VehicleBase";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("fBaseSpeed", s.fBaseSpeed), v("fGrowSpeed", s.fGrowSpeed), v("iBaseHP", s.iBaseHP);
        v("iGrowHP", s.iGrowHP), v("iBaseDamage", s.iBaseDamage), v("iGrowDamage", s.iGrowDamage);
        v("iBaseArmor", s.iBaseArmor), v("iGrowArmor", s.iGrowArmor), v("iHitRate", s.iHitRate);
    }
    float fBaseSpeed = 0, fGrowSpeed = 0;
    int iBaseHP = 0, iGrowHP = 0, iBaseDamage = 0, iGrowDamage = 0, iBaseArmor = 0, iGrowArmor = 0;
    int iHitRate = 0;
};

// Close to BotBase in its columns, but with a single skill number in place of four weighted slots
// and without a skill power factor. Code written for one record does not carry over to the other
// unchanged.
class VehicleInfo : public ConfigRecord<VehicleInfo> {
public:
    static constexpr std::string_view ClassName = "VehicleInfo";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("iLevel", s.iLevel), v("szPrefabPath", s.szPrefabPath), v("iUnitType", s.iUnitType);
        v("szDisplayName", s.szDisplayName), v("iAttrType", s.iAttrType), v("fMoveSpeed", s.fMoveSpeed);
        v("iMainWeaponResId", s.iMainWeaponResId), v("iSkillResId", s.iSkillResId);
        v("fHealthFactor", s.fHealthFactor), v("fDamageFactor", s.fDamageFactor);
        v("fHitRateFactor", s.fHitRateFactor), v("fRewardScoreFactor", s.fRewardScoreFactor);
        v("fRewardGoldFactor", s.fRewardGoldFactor), v("fRewardDiamondFactor", s.fRewardDiamondFactor);
        v("iTag", s.iTag), v("iIsShowCamera", s.iIsShowCamera), v("fShowCameraTime", s.fShowCameraTime);
        v("szShowCameraText", s.szShowCameraText), v("iTeamNum", s.iTeamNum);
        v("iIsUseIncLevel", s.iIsUseIncLevel), v("iIncLevelDelta", s.iIncLevelDelta);
        v("clothes", s.Clothes), v("speedUp", s.speedUp);
    }
    int iLevel = 0;
    std::string szPrefabPath;
    int iUnitType = 0;
    std::string szDisplayName;
    int iAttrType = 0;  // VehicleBase id
    float fMoveSpeed = 0;
    int iMainWeaponResId = 0, iSkillResId = 0;
    float fHealthFactor = 0, fDamageFactor = 0, fHitRateFactor = 0;
    float fRewardScoreFactor = 0, fRewardGoldFactor = 0, fRewardDiamondFactor = 0;
    int iTag = 0, iIsShowCamera = 0;
    float fShowCameraTime = 0;
    std::string szShowCameraText;
    int iTeamNum = 0, iIsUseIncLevel = 0, iIncLevelDelta = 0;
    int Clothes = 0;  // column "clothes": car paint number, 0 keeps the model's own
    int speedUp = 0;
};

class SkillBase : public ConfigRecord<SkillBase> {
public:
    static constexpr std::string_view ClassName = "SkillBase";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        v("id", s.id), v("type", s.type), v("szPrefab", s.szPrefab), v("szIconName", s.szIconName);
        v("iItemResId", s.iItemResId), v("fInitCoolDown", s.fInitCoolDown), v("fCoolDown", s.fCoolDown);
        v("fDuration", s.fDuration), v("iPlayerBaseDamage", s.iPlayerBaseDamage);
        v("fPlayerSkillFactor", s.fPlayerSkillFactor), v("fPlayerSkillFactor2", s.fPlayerSkillFactor2);
        v("iLansquenetBaseDamage", s.iLansquenetBaseDamage),
            v("fLansquenetSkillFactor", s.fLansquenetSkillFactor);
        v("iEnemyBaseDamage", s.iEnemyBaseDamage), v("fEnemySkillFactor", s.fEnemySkillFactor);
        v("fKillCommonSolider", s.fKillCommonSolider), v("fKillEliteSolider", s.fKillEliteSolider);
        v("fKillBossSolider", s.fKillBossSolider), v("iUnlimitedCase", s.iUnlimitedCase);
        v("iCallUnitEventID", s.iCallUnitEventID), v("fCallUnitEventDelayTime", s.fCallUnitEventDelayTime);
        v("fSkillRange", s.fSkillRange), v("fSkillDamageRange", s.fSkillDamageRange);
        v("fSkillDamageAngle", s.fSkillDamageAngle), v("fStayTime", s.fStayTime), v("fTick", s.fTick);
        v("multi_attack", s.multiAttack), v("bulletId", s.bulletId), v("weaponId", s.weaponId);
        v("skill_attribute", s.skill_attribute);
        // The extra tag tells the visitor that the table holds a whole number although the member
        // is a float. A visitor used with this record therefore has to accept a third argument
        // besides the usual two.
        v("skill_attribute_factor", s.skill_attribute_factor, RowReader::WholeNumber{});
        v("effect", s.effect);
    }
    int type = 0;
    std::string szPrefab;  // routine template under "Prefabs/Skill/"
    std::string szIconName;
    int iItemResId = 0;
    float fInitCoolDown = 0, fCoolDown = 0, fDuration = 0;  // seconds
    // Damage comes in three sets, for player, lansquenet and enemy, each with a whole base value
    // and a decimal factor; only the player's set has a second factor.
    int iPlayerBaseDamage = 0;
    float fPlayerSkillFactor = 0, fPlayerSkillFactor2 = 0;
    int iLansquenetBaseDamage = 0;
    float fLansquenetSkillFactor = 0;
    int iEnemyBaseDamage = 0;
    float fEnemySkillFactor = 0;
    float fKillCommonSolider = 0, fKillEliteSolider = 0, fKillBossSolider = 0;
    int iUnlimitedCase = 0, iCallUnitEventID = 0;
    float fCallUnitEventDelayTime = 0;
    float fSkillRange = 0, fSkillDamageRange = 0, fSkillDamageAngle = 0, fStayTime = 0, fTick = 0;
    int multiAttack = 0, bulletId = 0, weaponId = 0, skill_attribute = 0;
    float skill_attribute_factor = 0;  // a whole number in the table
    float effect = 0;
};

// Score values by enemy level; the f-named columns hold whole numbers.
class LeveLScore : public ConfigRecord<LeveLScore> {
public:
    static constexpr std::string_view ClassName = "LeveLScore";
    template <class S, class V>
    static void Columns(S& s, V& v) {
        // The enemy level is in iSoldierLevel, apart from id, so a row is picked by that column.
        v("id", s.id), v("iSoldierLevel", s.iSoldierLevel), v("fKilledScore", s.fKilledScore);
        v("fShootHeadScore", s.fShootHeadScore), v("fMultiKilledScore", s.fMultiKilledScore);
    }
    // Returns by value, so the caller can alter its record without touching the one passed in.
    static LeveLScore Copy(const LeveLScore& other) { return other; }
    int iSoldierLevel = 0, fKilledScore = 0, fShootHeadScore = 0, fMultiKilledScore = 0;
};

}  // namespace Wexlo
