#pragma once
// Close-range fighters (zombies and the like) and dogs: their own animation per AI state, hits
// without strike or blood lock, a chance to flinch, a faster pace once badly wounded, a second
// tree once the last attack level is reached, and their ways off a vehicle.
#include <string>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/stage/PVEGameEvents.h"
#include "engine/core/Object.h"

class MeleeAttackPoint;

class MeleeAgent : public Wexlo::AIBehaviorAgent {
public:
    // Keys of the agent's tree groups.
    enum class EBehaviorType { Default = 0, AttackPlayer = 1 };

    // --- creation and birth ---
    void Awake() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;
    void InitEventTimers() override;
    void InitBot() override;
    void OnBorn() override;
    void InitWeapons() override;
    void AddHat();

    // --- assault window ---
    void OnCycleUseSkill();
    void StopAssault() { _isAssulting = false; }
    bool IsAssulting() const { return _isAssulting; }

    // --- hits and hurt ---
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical, StrikeType strikeType,
               float strikeAmount, bool lockBlood) override;
    void EnterHurtState(Callback callback) override;
    void EnterLimbState(const std::string& state, Callback callback) override;
    void OnDie(bool isSuicide) override;

    // --- states, targets and trees ---
    void OnTaskEnter(AI_STATE state) override;
    bool IsStand() const override { return true; }
    void SetTarget(Pawn* target) override { Target(target); }
    bool ChangeBehavior(EBehaviorType type);
    EBehaviorType CurBehaviorType() const { return _curBehaviorType; }
    bool OnReachLastAttackLevel(engine::SceneObject* pos) override;
    MeleeAttackPoint* CurrMeleeAttackPoint() const;
    void CurrMeleeAttackPoint(MeleeAttackPoint* point);

    // --- vehicles and escape ---
    void OnNotifyTakeOff(int vehicleType) override;
    void OnTakeOffFinish() override;
    void OnRetreatSuccess() override;

    void OnGameEnd(PVEGameEvents::GameEventSender* sender, PVEGameEvents::GameEventArgs* args);

    // --- state ---
    float fastAssultDuration = 0.4f;  // seconds an assault window stays open
    int BeHurtChance = 0;             // percent chance to flinch on a hit

private:
    void Hurt(const std::string& state, float duration, Callback callback);
    engine::Routine LeaveHurt(Callback callback);
    engine::Routine StopAtGameEnd();
    void LeaveAlivedPawns();

    bool _isAssulting = false;
    engine::Ref<MeleeAttackPoint> currMeleeAttackPoint;
    EBehaviorType _curBehaviorType = EBehaviorType::Default;
    // The flinch's own wait; the base hurt reaction keeps its own.
    engine::RoutineHandle _leaveHurtRoutine;
};

// Dogs never flinch and have no cyclic skill timer.
class MeleeAgent_dog : public MeleeAgent {
public:
    void Awake() override;
    void InitEventTimers() override;
};
