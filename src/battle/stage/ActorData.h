#pragma once
// The battle record of one actor: health, energy, armour, damage, hit chances, weapons, skills,
// drops, looks and heart-rate reactions. Filled once when the actor is made (the player's by the
// scene driver, enemies' from their unit rows, vehicles' from their vehicle rows) and read by the
// actor, its weapons and its skills; only hp, sp, ConsumeSp, skills and contract_model change later.
#include <memory>
#include <string>
#include <vector>

#include "battle/scripting/skills/EquipSkill.h"
#include "battle/stage/TeammateReceiveEventID.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class WeaponData;

namespace Wexlo {
class BotBase;
class BotProp;
class VehicleBase;
class VehicleInfo;
}  // namespace Wexlo

// An actor's stagger rules.
class StrickData {
public:
    int sType = 0;            // strike type the stagger bar reacts to; 0: cannot be staggered
    int sValue = 0;           // stagger points (also the record's st)
    float sValueFactor = 0;   // after a break the bar's maximum is multiplied by it
    float sDamageFactor = 0;  // damage multiplier while broken
    float sDuration = 0;      // seconds of a break window
};

class ActorData {
public:
    ActorData() = default;
    // A shallow member-wise copy: the skill lists are shared with this record.
    std::shared_ptr<ActorData> Clone() const { return std::make_shared<ActorData>(*this); }

    // --- enemies and vehicles ---
    // An enemy's level: the spawn's increase plus the unit's base level, 1 when that sum is 0.
    static int EnemyLevel(int incLevel, int baseLevel);
    // A vehicle's level: the spawner's level plus the vehicle's own, at least 1.
    static int VehicleLevel(int level, int baseLevel);
    // The unit's numbers at `level` and its columns; the spawn item's own fields (atkLansChance,
    // WaveEventIDs, spawnPoint) and the stagger data are the spawner's to set.
    void FillFromBot(const Wexlo::BotBase& bb, const Wexlo::BotProp& bp, int level);
    // The stagger data of a unit row; `st` follows the gauge size.
    void SetStrickFromBot(const Wexlo::BotBase& bb);
    // The vehicle's numbers at `level` (see VehicleLevel).
    void FillFromVehicle(const Wexlo::VehicleInfo& info, const Wexlo::VehicleBase& vb, int level);

    // --- properties with setter rules ---
    int hp() const { return _hp; }
    void hp(int v) {
        _hp = v;
        defaultHP = v;
    }
    int st() const { return _st; }
    void st(int v) {
        _st = v;
        defaultST = v;
    }
    int sp() const { return _sp; }
    void sp(int v) { _sp = v; }
    int totalSp() const { return _totalSp; }
    void totalSp(int v) { _totalSp = v; }
    int ConsumeSp() const { return _consumeSp; }
    void ConsumeSp(int v) { _consumeSp = v; }
    bool needBornAnim() const { return _needBornAnim; }
    void needBornAnim(bool v) { _needBornAnim = v; }

    // --- identity and looks ---
    int id = 0;        // configuration id of a vehicle
    int dbid = 0;      // BotBase id of a unit
    std::string name;  // localization key of the display name
    std::string icon;
    int attack = 0;
    float rewardScoreFactor = 0;
    int iUnitype = 0;  // unit kind; 10 = boss
    int defaultHP = 0;
    int defaultST = 0;
    float fSkillPowerFactor = 0;
    int level = 0;
    std::string titleColor;
    int dropId = 0;
    int killDropId = 0;       // loot package dropped on death
    float DropRate = 0;       // chance of that drop
    int tag = 0;              // objective tag
    float atkLansChance = 0;  // a draw at or below it lets the unit look past the player
    std::vector<TeammateReceiveEventID> WaveEventIDs;
    std::string headIcon;
    int hat = 0, mask = 0;                        // the player's cosmetic ids
    engine::Ref<engine::SceneObject> spawnPoint;  // the object whose transform the unit was spawned at
    float BornAnimTime = 0;                       // seconds
    int Color = 0;                                // outline and blur colour code
    std::string clothes;                          // material set
    int number = 0;                               // material number
    int carclothes = 0;                           // vehicle material
    int head = 0, back = 0;                       // hat and backpack models; 0 none
    int contract_model = 0;                       // marks a contract target
    int female = 0;                               // not added to the list of all units

    // --- heart-rate reactions (a weapon's own record): change and its random range ---
    int _headheartb = 0;
    float _headheartrange = 0;
    int _chestheartb = 0;
    float _chestheartrange = 0;
    int _limbheatb = 0;
    float _limbheatrange = 0;
    int _sthheartb = 0;
    float _sthheartrange = 0;
    int _missheartb = 0;
    float _missheartrange = 0;
    int _hittedheartb = 0;
    float _hittedheartrange = 0;
    float pulse_off = 0;

    // --- combat ---
    float heatBeHit = 0, limbBeHit = 0, chestBeHit = 0, shieldBeHit = 0;  // damage factors by zone
    float armor = 0;
    float skillPower = 0;
    float aiHitPercent = 0;
    int weaponDamage = 0;
    float criticalPercent = 0;
    float reloadSpeedFactor = 0;
    float propCdFactor = 0;
    int propStrength = 0;
    StrickData strick;
    float damagePercent = 1;  // share of incoming damage taken
    float energyFactor = 0;
    float stoic_hurt = 0;  // damage factor of the player's shots in bullet time; 0: a kill
    float stoic_value1 = 0, stoic_value2 = 0;

    // --- weapons and skills ---
    std::vector<std::shared_ptr<WeaponData>> playerWeapons;  // the player's weapons by slot
    std::vector<int> botWeaponIds;                           // entry 0 names a unit's gun
    std::shared_ptr<EquipSkillList> weaponSkill = std::make_shared<EquipSkillList>();
    std::shared_ptr<EquipSkillList> skills = std::make_shared<EquipSkillList>();
    std::vector<std::shared_ptr<ActorData>> lansDatas;  // the player's allies (debug only)

    // --- movement ---
    float speed = 0;   // m/s
    float speed2 = 0;  // hurried
    float CSpeed_health = 0;
    float speedUp = 0;  // vehicles

private:
    int _hp = 0;
    int _st = 0;
    int _sp = 0;
    int _totalSp = 0;
    int _consumeSp = 0;
    bool _needBornAnim = false;
};
