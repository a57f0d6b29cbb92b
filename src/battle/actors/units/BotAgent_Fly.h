#pragma once
// The flying unit: a few animations of its own, and an explosion when it dies.
#include <string>

#include "battle/actors/units/BotAgent.h"

class BotAgent_Fly : public BotAgent {
public:
    void Awake() override;
    void OnBorn() override;
    void OnTaskEnter(AI_STATE state) override;
    void OnDie(bool isSuicide) override;
    void InitWeapons() override { BotAgent::InitWeapons(); }
    void InitBot() override { BotAgent::InitBot(); }
    void Serialize(engine::Fields& f) override;

    std::string explodeEffectPrefab;  // the death explosion's template
};
