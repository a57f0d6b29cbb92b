#pragma once
// An actor's weapon holder: builds its weapons from configuration or the player's owned weapon,
// keeps them in three slots, moves them between the hand and the carry point during a switch
// (timed on real time), and owns the actor's skill routines.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "battle/actors/bases/PawnTypes.h"
#include "battle/scripting/skills/SkillType.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class EquipSkill;
class HSkillRoutine;
class HWeapon;
class Pawn;
class WeaponData;

namespace Wexlo {
class AIAgent;
class SkillBase;
}  // namespace Wexlo

class PVEWeaponManager : public engine::Behaviour {
public:
    enum class HandType { Master = 0, Second = 1, Third = 2 };
    enum class ItemWeaponType {
        FireBazooka = 0,
        IceBazooka = 1,
        LightBazooka = 2,
        FireLightning = 3,
        IceLightning = 4,
        LightLightning = 5,
        None = 7
    };
    enum class SwitchPhase { None = 0, ReadyPutDown = 1, PutDown = 2, Equip = 3, Act = 4 };
    // Told the built weapon; not told when the load yields no weapon.
    using WeaponReady = std::function<void(HWeapon*)>;

    // --- set-up ---
    void Init(Pawn* owner, engine::Transform* defaultHandPoint);
    void Init(Pawn* owner, engine::Transform* defaultHandPoint, engine::Transform* defaultBackPoint);
    void Init(Pawn* owner, engine::Transform* defaultHandPoint, engine::Transform* defultLeftHandPoint,
              engine::Transform* defaultBackPoint);
    // The load may finish frames later (a downloaded template): read the weapon in `done`, not in
    // MasterWeapon right after the call.
    void CreateWeapon(int weaponInfoId, WeaponReady done = nullptr);
    void CreateWeaponByDetail(std::shared_ptr<WeaponData> data, WeaponReady callBack);
    // Into the first empty slot; a fourth weapon fails the assertion and changes nothing.
    void AddWeapon(HWeapon* newWeapon);
    // Under `parent`, left active; slots 0 and 1 only.
    void AddWeapon(HWeapon* newWeapon, engine::Transform* parent);
    void SetPlayerAndLansWeaponParam(float reloadSpeedFactor);
    void ResetWeaponOwner(Pawn* owner, float hitRate);

    // --- weapons ---
    HWeapon* MasterWeapon() const { return Slot(HandType::Master); }
    HWeapon* SecondWeapon() const { return Slot(HandType::Second); }
    HWeapon* ThirdWeapon() const { return Slot(HandType::Third); }
    HWeapon* CurrentWeapon() const;
    void EnableMaster();
    void SwitchHand(bool isRightHand);
    // Drops the master; a vehicle gun (an HWeapon on `vehicle`) becomes the weapon in hand, else
    // slot 0 stays empty.
    void ChangeToChaseWeapon(engine::SceneObject* vehicle);
    void ShowMasterWeapon();
    void ShowWeaponSkill();
    void OnWeaponEnabled();

    // --- switching ---
    bool SwitchWeapon();
    bool CanSwitchWeapon() const { return true; }
    bool IsSwitchingWeapon() const { return _phase != SwitchPhase::None; }
    int getCurrentWeaponSkillIndex() const { return weaponChangeState == 1 ? 0 : 1; }
    bool checkIsPlayingClosingAnimation() const;
    SwitchPhase Phase() const { return _phase; }
    int WeaponChangeState() const { return weaponChangeState; }
    void WeaponChangeState(int state) { weaponChangeState = state; }
    ItemWeaponType LastItemType() const { return _lastItemType; }

    // --- skills ---
    // Every search runs from the front of the list; "first" is the lowest position. A cast answers
    // the routine's TotalDuration (also when its cool-down refuses it), 0 when none matches.
    void InitBotSkill(const std::vector<std::shared_ptr<EquipSkill>>& botSkills, int skillPower);
    void InitPlayerSkill(const std::vector<const Wexlo::SkillBase*>& playerSkills, int skillPower,
                         float minusSkillCDFactor);
    void AddPlayerSkill(const Wexlo::SkillBase* sb, int skillPower, float minusSkillCDFactor);
    void AddTutorialSkill(const Wexlo::SkillBase* sb, int skillPower, float minusSkillCDFactor);
    HSkillRoutine* CreateSkillById(const Wexlo::SkillBase* sb, int skillPower, float minusSkillCDFactor, int type);
    float UseSkillById(int skillId, engine::SceneObject* target);
    float UseSkillByIdAndSetTarget(int skillId, engine::SceneObject* target);
    float UseSkillByType(SkillType skillType, engine::SceneObject* target);
    float UseSkillByIndex(int skillIndex, engine::SceneObject* target);
    // The first running routine is cast again by its id.
    void UseOnReadySkill();
    static void useAllSkill(Wexlo::AIAgent* agent);
    bool CanUseSkillById(int skillId) const;
    bool CanUseSkillByType(SkillType skillType) const;
    bool CanUseSkillByIndex(int skillIndex) const;
    void StopAllSkill();
    void StopSkillById(int skillId);
    void StopSkillByIndex(int skillIndex);
    void ClearAllSkillCD();
    bool IsInSkillState() const;
    void ResetSkillParam(int skillIndex, float preDuration, float duration);
    void ResetSkillParam(SkillType skillType, float preDuration);
    float GetSkillRangeByIndex(int skillIndex) const;
    float GetSkillRange(int skillIndex) const;
    int GetSkillId(int skillIndex) const;
    // Whether an entry stands at that list position (the argument is read as a position).
    bool HasSkill(int skillId) const;
    // The cure effect of the medkit routines of skill 1106 on the target, without healing.
    void ShowMedkitEffect(engine::SceneObject* target);
    const std::vector<engine::Ref<HSkillRoutine>>& SkillList() const { return _skills; }
    const std::vector<engine::Ref<HSkillRoutine>>& WeaponSkills() const { return weaponSkills; }

    void Update() override;

    // --- state ---
    engine::Ref<Pawn> _owner;
    engine::Transform* HandPoint() const { return _handPoint ? &_handPoint->transform() : nullptr; }
    std::array<engine::Ref<HWeapon>, 3> _weaponMap;  // by HandType
    std::vector<engine::Ref<HSkillRoutine>> _skills;
    std::array<engine::Ref<engine::SceneObject>, 7> _itemMap;  // by ItemWeaponType; nothing fills it
    std::vector<engine::Ref<HSkillRoutine>>
        weaponSkills;  // the weapon's own skills, not the actor's _skills; empty
    std::array<engine::Ref<engine::SceneObject>, 7> _weaponSkillsMap;
    std::vector<engine::Ref<HSkillRoutine>> tutorial_skills;
    float _equipWeaponTimer = 0, _putDownWeaponTimer = 0, _afterEquipTimer = 0, _readyPutDownTimer = 0;  // seconds
    int weaponChangeState = 1;  // 1 master, 2 second: the weapon in, or coming into, the hand

private:
    HWeapon* Slot(HandType h) const { return _weaponMap[static_cast<int>(h)].get(); }
    Wexlo::AIAgent* OwnerAgent() const;
    void LoadWeapon(int id, std::shared_ptr<WeaponData> detail, std::string failure, WeaponReady done);
    // Instantiates the loaded template and sets the weapon up; the assertion fails without one.
    HWeapon* BuildWeapon(const engine::TemplatePtr& tpl, const std::string& path, const std::string& failure,
                         int infoId, std::shared_ptr<WeaponData> detail);
    void Hold(HWeapon* weapon, engine::Transform* parent, bool active);
    void HideItem();
    void MoveWeapons();
    HSkillRoutine* SkillAt(int index) const;
    HSkillRoutine* SkillWithId(int skillId) const;
    HSkillRoutine* SkillWithType(SkillType skillType) const;

    engine::Ref<engine::SceneObject> _handPoint, _lefthandPoint, _backPoint;
    ItemWeaponType _lastItemType = ItemWeaponType::FireBazooka;
    SwitchPhase _phase = SwitchPhase::None;
};
