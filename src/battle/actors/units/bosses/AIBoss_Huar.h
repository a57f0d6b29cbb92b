#pragma once
// A soldier boss invincible until its taunt ends, with three stages by health; in the last it runs a
// route and blows itself up at its end, killing the player, and a countdown does the same.
#include <string>

#include "battle/actors/units/BotAgent.h"

class RoundIndicator;

class AIBoss_Huar : public BotAgent {
public:
    enum class BehaviorState { Stage1 = 0, Stage2 = 1, Stage3 = 2 };

    void OnBorn() override;
    void OnAniOver() override;
    void Update() override;
    void OnTaskEnter(AI_STATE state) override;
    void OnWayPointTrigger(WayPointTriggerType type, WayPoint* wayPoint, const Options& options) override;
    void OnDie(bool isSuicide) override;
    void Serialize(engine::Fields& f) override;

    void TimeOverHandler() { BoomToDie(); }
    // Once: the blast, then the player dies.
    void BoomToDie();
    // Once: the boss vanishes in its explosion.
    void ShowBoomEffect();
    void KillPlayer();
    void MakeAllBotsDie();
    BehaviorState CurBehaviorState() const { return _curBehaviorState; }

    float changeToStage2HpRate = 0.5f;  // share of the maximum health
    float changeToStage3HpRate = 0.1f;
    std::string boomEffect;  // explosion template
    BehaviorState _curBehaviorState = BehaviorState::Stage1;
    engine::Ref<RoundIndicator> _indicator;
    bool _isRoarAniEnd = false;
    bool _isInMoveToBoom = false;
    bool _isBoomed = false;

private:
    void CheckStage();
    void ChangeBehaviorState(BehaviorState stage);
    int _finishHandler = 0;  // the countdown's handler id; 0 none
};
