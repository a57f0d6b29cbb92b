#pragma once
// The run-time side of one skill of one actor: a six-state machine stepped once per frame, a first
// cool-down counted from creation and a normal one from each cast, the damage worked out from the
// owner's side, and the skill-use notices. Each concrete skill overrides the hooks.
#include "battle/scripting/skills/SkillType.h"
#include "battle/weapons/PVEWeaponManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Wexlo {
class AIAgent;
class SkillBase;
}  // namespace Wexlo

class HSkillRoutine : public engine::Behaviour {
public:
    enum class State { NONE = 0, PREPARE = 1, CAST = 2, POST = 3, CANCEL = 4, DONE = 5 };
    // A template setting with no behaviour.
    enum class PreActionType { NONE = 0, CROUCH = 1, STAND_UP = 2 };

    // --- virtual operations, in slot order ---
    virtual SkillType SType() const { return SkillType::NONE; }
    virtual void InitWithData(Wexlo::AIAgent* owner, const Wexlo::SkillBase* row, float skillPower, int type);
    void OnDestroy() override;
    void Awake() override;
    virtual void OnEnterPrepare() {}
    virtual void OnPrepare() {}
    virtual void OnPost() {}
    virtual void OnFinish();
    virtual void OnCancel();
    virtual void DoCast();
    virtual void PrepareCast();
    virtual bool IsInSkillRange(engine::SceneObject* target) const;
    void Update() override;
    virtual void Cast(engine::SceneObject* target);
    virtual void Cast(const engine::Vector3& destination);
    virtual void Cast(engine::Transform* target);
    virtual void ClearCD();
    virtual void Cancel();
    virtual bool CanUse() const { return !_inCD; }
    virtual float GetCoolDownRestTime() const;
    virtual bool IsRunning() const { return _state != State::NONE; }
    virtual void SetInCooldown();
    virtual void SetInPreCooldown(float seconds);
    virtual bool IsCanToggleCrouch() const { return true; }

    // --- other operations ---
    // By the owner's side; single precision, truncated toward zero.
    int CalcSkillDamage(const Wexlo::SkillBase* row, float skillPower) const;
    // Runs OnEnterPrepare first when entering PREPARE.
    void SetNextState(State state);
    float GetCoolDownTime() const { return _cdTime; }
    // The point the screen centre aims at, through the battle camera.
    static engine::Vector3 GetPlayerAimPostion();

    // --- properties ---
    float TotalDuration() const { return _prepareDuration + _duration; }
    float SkillRange() const { return _range; }
    bool InCD() const { return _inCD; }
    State CurrentState() const { return _state; }
    const engine::Vector3& DestPosition() const { return destPosition; }
    void DestPosition(const engine::Vector3& p) { destPosition = p; }
    Wexlo::AIAgent* Owner() const { return _owner.get(); }

    void Serialize(engine::Fields& f) override;

    // --- state ---
    int _id = 0;         // SkillBase id
    int _itemResId = 0;  // the item the skill is sold as
    int _damage = 60;
    float _damageratio = 1;  // the row's effect value: heal ratio, bullet damage and the like
    float _range = 40;
    float _damageRange = 1;
    float _prepareDuration = 0.1f;  // seconds; a template setting
    float _initCDTime = 1;          // seconds
    float _cdTime = 1;              // seconds, after the owner's cut
    float _duration = 1;            // seconds
    int _multiAttack = 0;
    int _skillType = 0;  // the enemy's equipped skill type, 0 for the player's skills
    int _skillAtrribute = 0;
    int _skillIndex = 0;  // position in the owner's list
    PreActionType _preAction = PreActionType::NONE;
    bool _checkSkillRange = false;  // a template setting
    PVEWeaponManager::ItemWeaponType skillWeaponType = PVEWeaponManager::ItemWeaponType::None;
    float _lastCastTime = 0;  // game time
    bool _inFirstCD = false;
    float _firstInitTime = 0;  // game time
    float fPlayerSkillFactor = 0;
    float fPlayerSkillFactor2 = 0;
    engine::Ref<Wexlo::AIAgent> _owner;
    State _state = State::NONE;
    float _startPrepareTime = 0;  // game time
    bool _inCD = false;
    engine::Ref<engine::SceneObject> _skillTarget;
    const Wexlo::SkillBase* _skillBaseData = nullptr;
    engine::Vector3 destPosition{};
};
