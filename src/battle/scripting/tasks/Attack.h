#pragma once
// The ranged attack actions of gun-carrying units: take a shooting pose, check the target, then
// fire timed bursts for the shooting time, cut short by the unit's AI events. `Attack` is the
// standard soldier; `Attack_Assault` and `Attack_Lansquent` differ in how they take the pose.
#include "battle/scripting/tasks/HTaskBases.h"

class HWeapon;

namespace Wexlo {
class BotAIConfig;
}

class Attack : public HCanInterruptAction {
public:
    enum class HAttackStage {
        None = 0,
        WaitAttackPose = 1,
        CheckAttackValid = 2,
        ChangeStandAttackPose = 3,
        Attacking = 4,
        FinishAttack = 5
    };
    // The burst phase.
    enum class BrisvelStageType { None = 0, Fire = 1, StopFire = 2 };

    Attack() = default;

    // --- parameters ---
    float duration = 5;             // seconds of the attacking stage; the shooting time replaces it
    bool forceUseDuration = false;  // keep duration as the asset gives it
    void Serialize(engine::Fields& f) override;

    // --- runtime hooks ---
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override;
    // Pausing stops the fire; resuming inside a burst starts it again.
    void OnPause(bool paused) override;

    // --- state (kept between runs) ---
    float _fireInterval = 1;       // seconds of one burst
    float _stopFireInterval = 30;  // seconds between bursts
    float _stageStartTime = 0;     // start of the burst phase, game time
    float _attackStageTime = 0;    // start of the attack stage, game time
    HAttackStage _atkStage = HAttackStage::None;
    BrisvelStageType _fireStage = BrisvelStageType::None;
    bool _isFiring = false;  // started with a target and not ended
    float _attackPoseTime = 0;

protected:
    explicit Attack(float stopFireInterval) : _stopFireInterval(stopFireInterval) {}

    // Enters the firing state.
    void OnAnimStart();
    // Restarts the stage clock only when the stage changes.
    void SwitchNextStage(HAttackStage stage);
    // One burst on and off.
    virtual void startAttack();
    virtual void stopAttack();
    // The weapon's part of a burst, without the standard soldier's animation and events.
    void StartBurstFire();
    void StopBurstFire();

    // --- where the variants differ ---
    // Standing still when the attack begins.
    virtual void OnBegin();
    // The alert banner for the target when the attack begins.
    virtual bool ShowsBanner() const { return true; }
    // The pause between bursts from the unit's configuration.
    virtual float StopFireIntervalOf(const Wexlo::BotAIConfig& config) const;
    virtual bool NeedsLocalPlayer() const { return true; }
    virtual engine::TaskStatus CheckAttackValidStep();
    virtual engine::TaskStatus ChangeStandAttackPoseStep();
    // Ends the attacking stage early.
    virtual bool FinishesEarly() const { return false; }
    // Resets the weapon's aim points at the end.
    virtual void ResetAim(HWeapon* weapon);

    HWeapon* MasterWeapon() const;
    float StageElapsed() const;

private:
    void BurstStep();
};

class Attack_Assault : public Attack {
public:
    Attack_Assault() : Attack(1) {}
    float _aimST = 0;

protected:
    void OnBegin() override {}
    bool ShowsBanner() const override { return false; }
    void startAttack() override { StartBurstFire(); }
    void stopAttack() override { StopBurstFire(); }
    engine::TaskStatus ChangeStandAttackPoseStep() override;
    // A reload while adrenaline mode is on ends the attack.
    bool FinishesEarly() const override;
};

class Attack_Lansquent : public Attack {
public:
    Attack_Lansquent() : Attack(1) {}
    void OnEnd() override;

protected:
    void OnBegin() override {}
    bool ShowsBanner() const override { return false; }
    float StopFireIntervalOf(const Wexlo::BotAIConfig& config) const override;
    bool NeedsLocalPlayer() const override { return false; }
    void startAttack() override { StartBurstFire(); }
    void stopAttack() override { StopBurstFire(); }
    engine::TaskStatus CheckAttackValidStep() override;
    engine::TaskStatus ChangeStandAttackPoseStep() override;
    void ResetAim(HWeapon* weapon) override;
};
