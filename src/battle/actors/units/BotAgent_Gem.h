#pragma once
// The gem carrier: runs to the level's gem point and bursts; shot on the way, it counts for the
// gem-skill objective.
#include <string>

#include "battle/actors/units/BotAgent.h"

class BotAgent_Gem : public BotAgent {
public:
    void Awake() override;
    void OnBorn() override;
    void OnTaskEnter(AI_STATE state) override;
    void OnDie(bool isSuicide) override;
    virtual void ShowBombEffect();
    void Serialize(engine::Fields& f) override;

    std::string _explodeEffect;  // the burst's template
};
