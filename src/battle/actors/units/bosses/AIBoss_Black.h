#pragma once
// A soldier boss whose death takes every other enemy with it.
#include "battle/actors/units/BotAgent.h"

class AIBoss_Black : public BotAgent {
public:
    void OnDie(bool isSuicide) override;
    void MakeAllBotsDie();
};
