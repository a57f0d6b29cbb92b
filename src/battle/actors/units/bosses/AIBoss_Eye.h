#pragma once
// A soldier boss that hits cannot kill: a health floor of 1, one blood lock before its first lethal
// hit, and two health steps that switch its tree; from the second step on it ignores hits.
#include "battle/actors/units/BotAgent.h"

class AIBoss_Eye : public BotAgent {
public:
    void Awake() override;
    void OnBorn() override;
    void InitEventTimers() override;
    void OnHit(Pawn* attacker, float damage, const engine::Vector3& point, const engine::Vector3& direction,
               Wexlo::BodyType zone, engine::SceneObject* part, bool critical, StrikeType strikeType,
               float strikeAmount, bool lockBlood) override;
    // Disables the current tree and makes the group's tree current; the caller restarts.
    void ChangeToAI(int group);

    int _stepAI = 0;  // 0 normal, 1 first step, 2 second step
    bool hasSetInvincibale = false;
};
