#pragma once
// The common enemy soldier, and the base of the special soldier kinds and several bosses: its
// side and place among the living at birth, its set-up from the records (speed, a gun picked by
// type, skills, cyclic timers), hats and backpacks, the AI-state-to-animation table, its part of
// dying (dropped gun and shield, bleeding), the end of its route and the jump from a vehicle.
#include <string>

#include "battle/actors/bases/AIBehaviorAgent.h"
#include "battle/stage/PVEGameEvents.h"
#include "engine/core/Object.h"

class HWeapon;

class BotAgent : public Wexlo::AIBehaviorAgent {
public:
    // --- creation and birth ---
    void Awake() override;
    void OnBorn() override;
    void OnDestroy() override;
    void InitBot() override;
    void InitWeapons() override;
    void InitEventTimers() override;
    void AddHat();
    void AddBackPack();

    // --- states and animation ---
    void OnTaskEnter(AI_STATE state) override;
    void OnTaskQuit(AI_STATE state) override;
    // "idle" or "move": a random idle or patrol state; anything else nothing.
    void RandomAnimation(const std::string& type) override;

    // --- vehicles ---
    void OnNotifyTakeOff(int vehicleType) override;
    void OnTakeOffFinish() override;

    // --- death and route ends ---
    void OnDie(bool isSuicide) override;
    void ShowBleed();
    void OnPathMoveEnd() override;
    void AimTarget();
    void KillInformer();
    void Stay();
    void OnRetreatSuccess() override;
    void Disapear();

    // --- hit chance and the end of battle ---
    void StartFlushHitChance();
    void FlushHitChance();
    void ResetTime();
    void OnGameEnd(PVEGameEvents::GameEventSender* sender, PVEGameEvents::GameEventArgs* args);

    // --- state ---
    float changeAttackPosTime = 0;  // game time of the last random shooting-pose change
    double _hitChance = 0.1;        // not read
    float T = 0;                    // scaled by ResetTime; not read
    engine::Ref<HWeapon> playerWeapon;  // the local player's main weapon, taken at birth
    engine::Ref<Wexlo::AIBehaviorAgent> _aiAgent;
    engine::Ref<engine::SceneObject> bleedPosition;  // the clavicle bone, found at birth

protected:
    // The gun of `weaponId` (0: none) with the record's bot parameters, and the record's skills.
    void ArmWith(int weaponId);
    // The seconds after "_" of the after-arrival text; 0 (logged) without them.
    float AfterArrivalSeconds() const;

    // The animator state after `prefix` with a random number below `n`.
    static std::string Numbered(const std::string& prefix, int n);

private:
    void HurtPose(const char* attackClip, const char* attackState, const char* idleClip, const char* idleState);
    void LeaveAlivedPawns();
    engine::Routine StopAtGameEnd();
    SPawnType Kind() const;
};
