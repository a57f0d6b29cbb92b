#pragma once
// The eye minion: a soldier that casts its skill at the player on a cycle.
#include "battle/actors/units/BotAgent.h"

class BotAgent_Eye : public BotAgent {
public:
    void Awake() override;
    void OnAniOver() override;
    void OnDie(bool isSuicide) override;
    bool IsStand() const override { return true; }
    void InitEventTimers() override;
    void SetTarget(Pawn* target) override { Target(target); }
    bool CanSeekAttackBunker() override { return true; }
    // Each cycle opens the skill window with the local player attached.
    void OnCycleUseSkill();

    // Set by the constructor; not used by this kind.
    float delayShowJudeLineTime = 1.5f;
    float changeStage1ToStage2HpRate = 0.5f;
    int notifyMoveEventId = -1;
    float stageAnimDuration = 2;
    bool isNotifyMove = false;
    float stageAnimStartTime = 0;
};
