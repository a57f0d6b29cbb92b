#pragma once
// A single large enemy with its own trees: a pending boss event the trees react to, a break window
// when its strike gauge is emptied, a long hurt reaction when a limb breaks, and a death that ends
// the fight by taking every other enemy with it and stopping the wave spawner.
#include "battle/actors/bases/AIBehaviorAgent.h"
#include "engine/core/Object.h"

class BossAgent : public Wexlo::AIBehaviorAgent {
public:
    BossAgent();

    // --- creation and birth ---
    void Awake() override;
    void InitBot() override;
    void InitWeapons() override;
    void OnBorn() override;
    void OnDie(bool isSuicide) override;
    void SetTarget(Pawn* target) override { Target(target); }

    // --- boss events and the break window ---
    HAIEventFlag_Boss BossEvent() const { return mBossEvent; }
    void BossEvent(HAIEventFlag_Boss flag) { mBossEvent = flag; }
    // Reads the pending event without consuming it.
    virtual bool CheckBossEventIsTrigger(HAIEventFlag_Boss flag) const { return flag == mBossEvent; }
    void EnterBreaking() override;
    void ExitBreaking() override;

    // --- states and the long hurt reaction ---
    void OnTaskEnter(AI_STATE state) override;
    using AIBehaviorAgent::EnterHurtState;
    void EnterHurtState();
    void LeaveHurtState();

    // --- the end of the fight ---
    virtual void MakeAllBotsDie();
    // Stops the spawner and kills no unit.
    virtual void MakeOtherBotsDie();
    // Stops the spawner and kills every living unit of the enemy side, each once, from a snapshot
    // taken first; hostages, civilians and allies live. Answers how many it killed.
    static int KillEveryOtherEnemy();
    // The soldier bosses' kill-all: nothing in challenge mode, which keeps the others fighting.
    static void KillEveryOtherEnemyOutsideChallenge();
    // The bosses' own skill cycle, with an AI row: assaults and the crouch reaction off, and every
    // cyclic period the active-skill flag fires at the player.
    static void InitBossSkillTimers(Wexlo::AIBehaviorAgent& agent);
    static void OnCycleUseSkill(Wexlo::AIBehaviorAgent& agent);
    // An enemy-side boss joins the living once.
    static void JoinAlivedPawns(Wexlo::AIBehaviorAgent& agent);
    // The boss's name, level, colour and icon on its bar; `bossProperty` adds the strike kind.
    static void ShowBossLabel(Wexlo::AIBehaviorAgent& agent, bool bossProperty);

    // --- state ---
    HAIEventFlag_Boss mBossEvent = HAIEventFlag_Boss::None;
    bool bossAgent_isPlayingHurtAnim = false;
    float bossAgent_hurtAnimDuration = 1.8f;  // seconds of game time

protected:
    // Joins the living, births as a behaviour agent and shows its name, level and icon on the bar;
    // `bossProperty` also shows the strike kind.
    void BossBirth(bool bossProperty);
    void LeaveAlivedPawns();
    void LookAtTarget();
    void SendSomeEnemyDead();
    // The end of an animation for the worm and the zombie eye: a broken limb's ends the
    // invincibility; the birth's makes it vulnerable, idle, with tree group 0 running.
    void OwnAniOver();
    // The boss's death, then "SomeEnemyDead" and the kill-all once more.
    void DieAnnouncing(bool isSuicide);
};
