#pragma once
// The brain of every actor: its side, its weapons and buffs, its target, the state machine whose
// state drives animations and tasks, and the hooks through which the pawn, the weapons, animation
// events, way points, the player and the battle tell it what happened. The base does almost
// nothing; each kind of brain overrides what it handles.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/bases/AITypes.h"
#include "battle/actors/bases/HLAgent.h"
#include "battle/actors/bases/HObject.h"
#include "battle/actors/bases/PawnTypes.h"
#include "battle/scripting/skills/SkillType.h"
#include "battle/scripting/waypoints/WayPointTriggerType.h"
#include "core/Options.h"
#include "engine/assets/Assets.h"
#include "engine/core/Object.h"
#include "engine/core/Types.h"

class ActionController;
class AIPlayerBase;
class AniAgent;
class Bunker;
class BuffManager;
class CharSndEffect;
class HWeapon;
class Pawn;
class PVEWeaponManager;
class WayPoint;

namespace Wexlo {

class SkillBase;

class AIAgent : public HObject, public HLAgent {
public:
    using Callback = std::function<void()>;

    // The nested state machine: a change runs the owner's OnTaskQuit, then OnTaskEnter.
    class STATE {
    public:
        explicit STATE(AIAgent* owner) : _aiOwner(owner) {}

        AI_STATE CurrentState() const { return _state; }
        AI_STATE HostageBornStage() const { return _hostageBornStage; }
        void HostageBornStage(AI_STATE s) { _hostageBornStage = s; }
        AI_STATE StateNext() const { return _stateNext; }
        AI_STATE StatePre() const { return _statePre; }

        // Nothing while locked, nor for the current state unless `replace`.
        void SetNextState(AI_STATE state, bool replace);
        // Writes the state without the hooks and whatever the lock says (the aim task).
        void SetStateDirect(AI_STATE state) { _state = state; }

        bool LockState = false;  // no further change is accepted

    private:
        friend class AIAgent;
        AI_STATE _state = AI_STATE::None;
        AI_STATE _hostageBornStage = AI_STATE::None;
        AI_STATE _stateNext = AI_STATE::None;  // pending during a change
        AI_STATE _statePre = AI_STATE::None;
        AIAgent* _aiOwner;  // owns this machine
    };

    AIAgent();

    // --- the side ---
    bool IsPlayer() const { return _groupId != GROUP_ID::Enemy; }
    bool IsLocalPlayer() const { return _groupId == GROUP_ID::LocalPlayer; }
    bool IsLansquenet() const { return _groupId == GROUP_ID::Lansquenet; }
    bool IsClientPlayer() const { return _groupId == GROUP_ID::Player; }
    bool IsTeamOfflinePlayer() const { return _groupId == GROUP_ID::OfflineTeamPlayer; }
    bool IsOfflinePlayer() const { return _groupId == GROUP_ID::OfflinePlayer; }
    bool IsExecutioner() const { return _groupId == GROUP_ID::Executioner; }

    // --- operations ---
    // Switching on runs OnBorn.
    void ActiveAI(bool on);
    // The unit stands within 6 units of the point.
    bool IsFoundBullet(Pawn* unit, const engine::Vector3& impactPoint) const;
    bool CanUseSkillByType(SkillType type) const;
    void StopAllSkill();
    // The owner pawn's transform.
    engine::Transform* cachedTr() const;

    // --- hooks, in slot order ---
    virtual Bunker* CurrentBunker() const { return nullptr; }
    // The owner becomes the character pawn it is (none for another kind).
    void Init(HObject* owner) override;
    virtual void ReloadAmmo() {}
    virtual void Crouch();
    virtual void Stand();
    virtual int GetRandomSkillIndex() { return 0; }
    virtual int GetRandomSkillID() { return 0; }
    virtual float UseSkillByIndex(int index, engine::SceneObject* target);
    virtual float UseSkillByType(SkillType type, engine::SceneObject* target);
    virtual void Teleport(Bunker* /*bunker*/) {}
    virtual void Reborn() {}
    virtual void BeginSlide() {}
    virtual void Flip(bool /*on*/) {}
    virtual void collectEnergy(Pawn* /*attacker*/, float /*damage*/) {}
    virtual void StopFire();
    virtual void StartFire();
    virtual void StartFireGrab();
    virtual void SetVisible(bool /*visible*/) {}
    virtual void PlayTipSound(const std::shared_ptr<engine::AudioClip>& clip);
    virtual void OnFireAmmo(int /*currentAmmo*/, int /*ammoInCharge*/) {}
    virtual void OnBorn() {}
    virtual void OnStartFire() {}
    virtual void OnAniOver() {}
    void OnDestroy() override {}
    virtual void OnReloadStart(HWeapon* /*weapon*/) {}
    virtual void OnBoltStart(HWeapon* /*weapon*/) {}
    virtual void OnStopFire() {}
    virtual void OnReloadOver(HWeapon* /*weapon*/) {}
    virtual void OnSwitchWeapon() {}
    virtual void OnSwitchWeaponStart() {}
    virtual void OnWeaponEnabled() {}
    virtual void OnSwitchWeaponEnd(bool /*hasAmmo*/) {}
    virtual void OnTaskEnter(AI_STATE /*state*/) {}
    virtual void OnTaskQuit(AI_STATE /*state*/) {}
    virtual void OnTaskDone(AI_STATE /*state*/) {}
    virtual void OnBattleFinish(bool /*isWin*/) {}
    virtual bool OnMoveEnd() { return false; }
    virtual void OnStartMoveAni() {}
    virtual bool OnRtateEnd() { return false; }
    virtual bool OnGoEnd() { return false; }
    virtual void OnWayPointTrigger(WayPointTriggerType /*type*/, WayPoint* /*wayPoint*/,
                                   const Options& /*options*/) {}
    virtual void OnNotifyTakeOff(int /*vehicleType*/) {}
    virtual void OnTakeOffFinish() {}
    virtual void OnMoveToDestination() {}
    virtual void OnPlayerEvent(AIPlayerBase* /*player*/, PlayerEvent /*event*/) {}
    virtual void EnterBreaking() {}
    virtual void ExitBreaking() {}
    virtual void OnBotEvent(BotEvent /*event*/) {}
    // The base only dies when the owner is no longer alive.
    virtual void OnHit(Pawn* attacker, float damage, const engine::Vector3& point,
                       const engine::Vector3& direction, BodyType zone, engine::SceneObject* part,
                       bool critical, StrikeType strikeType, float strikeAmount, bool lockBlood);
    virtual void OnDie(bool /*isSuicide*/) {}
    virtual void OnPrepareSkill(int /*type*/) {}
    // The four direct writers set the state without hooks and without looking at the lock.
    virtual void RiotAttck(Callback attack, Callback success);
    virtual void RiotAttckHead(Callback attack, Callback success, float time);
    virtual void StartGrab(Callback attack, Callback success);
    virtual void StartFloat(Callback attack, Callback success);
    virtual void EnterHurtState(Callback /*callback*/) {}
    virtual void EnterLimbState(const std::string& /*name*/, Callback /*callback*/) {}
    // Every skinned mesh of the object and its children off / on.
    virtual void UnRender();
    virtual void Render();
    virtual void UseSkill(const SkillBase* /*skill*/) {}
    virtual bool CanLaunchRocket() { return true; }
    virtual bool CanThrowGenade() { return true; }
    virtual bool CanThrowCar() { return true; }
    // The actor has a strike gauge.
    virtual bool CanStrick() const { return false; }
    virtual bool IsRobot() const { return false; }
    virtual bool IsStand() const;
    virtual bool IsStanded() const;
    // Shows only the marks with one of the names (nothing without names or marks).
    virtual void InitMark(const std::vector<std::string>& names);

    // The creation hook: the object number, the weapon and buff holders below it.
    void Awake() override;
    void Serialize(engine::Fields& f) override;

    // --- properties ---
    ::AniAgent* AniAgent() const { return _aniAgent.get(); }
    void AniAgent(::AniAgent* agent);
    STATE& StateMech() { return *_stateMech; }
    const STATE& StateMech() const { return *_stateMech; }
    ActionController* AcOwner() const { return _acOwner.get(); }
    Pawn* Target() const { return _target.get(); }
    void Target(Pawn* target);
    Pawn* DieTarget() const { return _dietarget.get(); }
    void DieTarget(Pawn* target);
    bool FoundBullet() const { return _foundBullet; }
    void FoundBullet(bool found) { _foundBullet = found; }

    // --- state ---
    float StandUpTime = 0.3f;  // seconds
    float HideTime = 3;        // seconds
    engine::Ref<CharSndEffect> _sndEffect;
    bool _hasDeadAni = false;  // the model has death animations (otherwise it falls as a ragdoll)
    bool _hasHeadshotAni = false;
    bool _hasHurtAni = true;
    std::string BleedEffect;  // template of the bleeding effect
    std::vector<engine::Ref<engine::SceneObject>> mObjMarks;
    engine::Ref<PVEWeaponManager> _weaponManager;
    engine::Ref<BuffManager> buffManager;
    int Side = 0;
    bool _foundBullet = false;
    bool _onSkill = false;  // a skill routine is running
    bool _isActive = false;
    bool IsFiring = false;  // the master weapon is firing
    GROUP_ID _groupId = GROUP_ID::Player;

private:
    engine::Ref<::AniAgent> _aniAgent;
    std::unique_ptr<STATE> _stateMech;
    engine::Ref<ActionController> _acOwner;
    engine::Ref<Pawn> _target;
    engine::Ref<Pawn> _dietarget;
};

}  // namespace Wexlo
