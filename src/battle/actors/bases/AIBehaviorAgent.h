#pragma once
// The brain of tree-driven units: its trees by group number, the bank of event timers through
// which the player's actions and the unit's own cycles reach the trees, its hits, hurt reactions
// and death, and the attack positions, poses and target it fights with.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/AITypes.h"
#include "battle/actors/bases/AIWarningValueSystem.h"
#include "battle/actors/bases/HEventTimer.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/scripting/waypoints/AIAttackPosition.h"
#include "battle/scripting/skills/EquipSkill.h"
#include "battle/scripting/skills/SkillType.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class HAIConfigHelper;
class BotSndEffect;
class BotMoveAgent;
class HWeapon;
enum class WeaponType;
class PVEUIManager;
class SpawnPoint;

namespace engine {
class Animator;
class BehaviorTree;
}  // namespace engine

namespace Wexlo {

class BotAIConfig;

class AIBehaviorAgent : public AIAgent {
public:
    static constexpr int TimerCount = 31;

    AIBehaviorAgent();

    // --- creation and birth ---
    void Awake() override;
    void Update() override;
    void OnBorn() override;
    void OnAniOver() override;
    virtual void InitAgents();
    virtual void InitBehaviorTree();
    virtual void InitEventTimers();
    virtual void InitWeapons() {}
    // The unit's bus subscriptions; the kinds fill them in.
    virtual void AttachEvent() {}
    virtual void DetachEvent() {}
    // The spawner's set-up once the unit's AI row is attached; the kinds fill it in.
    virtual void InitBot() {}
    void Reborn() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    // --- trees ---
    engine::BehaviorTree* CurBt() const { return _curBt.get(); }
    void CurBt(engine::BehaviorTree* tree);
    engine::BehaviorTree* TreeOfGroup(int group) const;
    virtual void EnableAI();
    virtual void DisableAI();
    void DisableAIBtree();
    virtual void Restart();
    void StopBT();

    // --- event timers ---
    void OnPlayerEvent(AIPlayerBase* player, PlayerEvent event) override;
    void OnBotEvent(BotEvent event) override;
    bool CheckEventIsTrigger(HAIEventFlag flag);
    float GetReactionTime(HAIEventFlag flag) const;
    void UseSkillToPlayer(bool active);
    HEventTimer* Timer(HAIEventFlag flag) const;
    std::string GetCondition() const { return "11"; }

    // --- skills ---
    // A usable skill drawn by weight; -1 when none can be used now.
    int GetRandomSkillID() override;
    // The skill walked to where the running weight sum first passes `r`; -1 for none.
    static int PickSkillByWeight(const EquipSkillList& skills, int r);
    bool CheckSkillCanInterrupt(int id) const { return id != 6022; }
    // After `delay` seconds of game time the local player gets one picked-up charge of `id`.
    engine::Routine AddSkillDelay(int id, float delay);
    void Flip(bool on) override;
    bool isMoving() const { return StateMech().CurrentState() == AI_STATE::Move; }
    void Suicide();

    // --- hits, damage and death ---
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               BodyType zone, engine::SceneObject* part, bool critical, StrikeType strikeType,
               float strikeAmount, bool lockBlood) override;
    // `part` is "Head" or "Body".
    void ShowHurtState(const std::string& part);
    void EnterHurtState(Callback /*callback*/) override {}
    // Death's steps run once a life: a second call is ignored until birth or revival.
    void OnDie(bool isSuicide) override;
    void OnExcuteBoomDie();
    void PlayDieEffect();
    // Puts the body away (invoked by name after the disappear time).
    virtual void Disabled();
    void IsDestroy();
    void collectEnergy(Pawn* attacker, float damage) override;
    bool CanStrick() const override;
    bool checkThisDamageWillBeDie(float damage);
    int GetRealDamage(int damage) const;
    static int GetDeadForce(int damage);
    bool IsHeadshot() const { return _headshot; }
    bool IsLimbashot() const { return _limbashot; }
    bool IsChestshot() const { return _chestshoot; }
    bool DeathDone() const { return _deathDone; }

    // --- attack positions ---
    AIAttackPosition* ChooseSuitableAttackPos(bool findNearest);
    AIAttackPosition* GetAttackBunker(bool findNearest);
    virtual bool CanSeekAttackBunker();
    AIAttackPosition* GetRetreatBunker();
    AIAttackPosition* GetAvoidGrenadeBunker();
    AIAttackPosition* ChooseSpecialPos();
    engine::Vector3 GetLastAttackPoint() const;
    std::vector<engine::SceneObject*> GetAllAttackPoints() const;
    engine::SceneObject* GetPatrolPoints() const;
    engine::SceneObject* GetRoutePoints() const;
    engine::SceneObject* GetFleePoints() const;
    bool OnWillOccupyBunker(AIAttackPosition* pos);
    virtual bool OnMoveStart(AIAttackPosition* pos);
    virtual void OnMoveEnd(AIAttackPosition* pos);
    using AIAgent::OnMoveEnd;
    virtual void OnCancleWillOccupyBunker();
    virtual void OnCancelMove();
    virtual void OnChangeBehavior() { OnCancelMove(); }
    // A route was walked to its end (the route-following task).
    virtual void OnPathMoveEnd() {}
    virtual void OnRetreatSuccess() {}
    virtual void RandomAnimation(const std::string& /*type*/) {}
    virtual bool OnReachLastAttackLevel(engine::SceneObject* /*pos*/) { return true; }
    virtual void SeekBunker(Bunker* /*bunker*/) {}
    AIAttackPosition* CurMovBunker() const { return _curMovBunker.get(); }
    AIAttackPosition* CurAtkBunker() const { return _curAtkBunker.get(); }
    // Forgets the move target without releasing its reservation (a new seek begins).
    void ForgetMoveTarget() { _curMovBunker = nullptr; }

    // --- poses ---
    virtual void Hide();
    virtual bool ChooseShootingPose(EHiddenPoseType pose, bool right, bool forceStand);
    virtual bool StopShootingPose() { return true; }
    virtual EHiddenPoseType GetCurAttackPosPose() const;
    void UpdateWeaponHand(CheckWeaponHandType check, EHiddenPoseType pose);
    void OnReloadStart(HWeapon* weapon) override;
    void OnReloadOver(HWeapon* weapon) override;
    virtual float Reload();

    // --- weapon kind ---
    HWeapon* MasterWeapon() const;
    virtual bool IsFalcrestGun() const;
    virtual bool IsMachineGun() const;
    virtual bool IsShotGun() const;
    virtual bool IsAssaultGun() const;

    // --- targets and aiming ---
    virtual void SetTarget(Pawn* target);
    virtual void SetTargetOnlySetPawn(Pawn* target) { Target(target); }
    bool HasTarget() const { return Target() != nullptr; }
    virtual void SeekEnemy(HObject* /*enemy*/) {}
    // The unit's own enemy search; the base finds nobody, the kinds that choose targets answer.
    virtual HObject* SeekEnemy() { return nullptr; }
    virtual void OnStartAim();
    void OnEndAim() {}
    virtual void UpdateRotation();
    // The angles (degrees) from the eye to the target; false outside 45 degrees either way.
    bool IsTargetInVision(engine::SceneObject* target, float& h, float& v, bool turn);
    bool IsTargetInRight(engine::SceneObject* target, engine::Transform* pos) const;
    virtual bool NeedCheckAttackable() const { return true; }
    virtual bool CanTargetAttackable(engine::SceneObject* target) const { return target != nullptr; }
    // The first alive pawn of the kind within 100 units, in list order (not the nearest).
    Pawn* GetNearnestPawnByType(SPawnType kind) const;

    // --- state ---
    bool BeHit = false;  // the unit was hit (kept even when the hit was dropped)
    const BotAIConfig* _botAIConfig = nullptr;
    std::shared_ptr<HAIConfigHelper> _aiHelper;
    SkillType _curSkillType = SkillType::NONE;
    std::vector<HEventTimer> _evtTimers;  // side by side: every frame ticks all of them, for every unit
    std::map<int, engine::Ref<engine::BehaviorTree>> _btGroups;
    engine::Ref<BotSndEffect> botSndEffect;
    bool _needBornAnim = false;
    float _appearSndTime = 3;
    bool WarningTriger = false;
    int holdHand = 0;
    int Force = 25;
    engine::Ref<engine::Animator> DestroyAni;  // switched on when the body is put away
    std::vector<int> flags;                    // the unit's trait flags (HFlagType)
    bool isForceCrouch = false, isForceStand = false;
    engine::Ref<SpawnPoint> spawnPos;
    engine::Ref<BotMoveAgent> _botMoveAgent;
    engine::Ref<PVEUIManager> _uiManager;
    engine::Ref<AIPlayerBase> _localPlayer;  // the player's agent, taken at birth
    int currentLevel = 0;  // the attack-position set the unit is at
    float _curDetectVal = 0;
    float _deltaDetectVal = 0.1f;  // sweep step per frame, degrees
    engine::Event<engine::SceneObject*> onDied;  // told the unit's object when it falls without a death animation
    bool addKillEnergy = false;
    float _disappearTime = 3;  // seconds from death to putting the body away
    engine::Ref<Pawn> _Attack;  // the last attacker
    std::string _bornEffect, _dieEffect;  // effect templates
    bool _isPlayingHurtAnim = false;
    float _hurtAnimDuration = 0.5f;  // seconds of game time
    AI_STATE beforeHurtState = AI_STATE::None;
    EquipSkillList CanUseSkill;
    float changeTime = -1000;  // game time of the last shooting-pose change
    // Kept by the tasks and way-point scripts.
    int time = 0;
    int _gestureType = 0;
    int _randMoveIdx = 0;
    int curState = 0;
    engine::Vector3 specialAP{0};
    bool OnClimb = false;
    bool setHidingPostureWhenMoveEnd = true;
    bool _isMoving = false;
    bool TriggerResetAni = true;
    int CurrentPositionIndex = -1;  // index on a route
    std::string _ExplodeEffect, _BlinkEffect;
    // Created with this agent as owner on first use.
    AIWarningValueSystem& WarningValueSystem();

protected:
    void ScheduleTimer(HAIEventFlag flag, float delay, float window, bool cyclic = false);
    void ResetTimer(HAIEventFlag flag);
    void StartGroupZero();
    void PlayBornEffect();
    engine::Routine LeaveHurtState();
    // A marksman rifle's laser sight, hidden while hurt.
    void SetMarksmanLaser(bool visible);
    // The zone's damage factor of the record; 1 for zones without one.
    float ZoneFactor(BodyType zone) const;
    bool IsLocalPlayerAgent(const Pawn* pawn) const;
    bool MasterWeaponIs(WeaponType type) const;
    Wexlo::AIAgent* KillerOf(Pawn* attacker) const;
    // The kill is the stage's close-up kill. A bomb round ends it in the ragdoll test only in the
    // main and blacklist modes, and in the death in every mode.
    bool IsCloseUpKill(Pawn* attacker, bool bombInEveryMode) const;
    bool IsFreeOrdinary(const engine::SceneObject* obj) const;
    // The unit stands on one of its spawn point's levels.
    bool LevelInSets() const;
    // The first free ordinary (or special) position walking the levels from `from` by `step`; its
    // level becomes the unit's.
    AIAttackPosition* FirstPosFrom(int from, int step, bool special);
    static AIAttackPosition* PositionOf(const engine::SceneObject* obj);
    void CrossFade(const std::string& state);
    void ClearBunkers();

    engine::Ref<engine::BehaviorTree> _curBt;
    engine::Ref<AIAttackPosition> _curMovBunker;  // reserved, being walked to
    engine::Ref<AIAttackPosition> _curAtkBunker;  // occupied
    bool _isEnterMoveStart = false;
    bool _headshot = false, _limbashot = false, _chestshoot = false;
    bool _deathDone = false;  // death's steps ran for this life
    engine::RoutineHandle _hurtRoutine;
    std::unique_ptr<AIWarningValueSystem> _warningValueSystem;
};

}  // namespace Wexlo
