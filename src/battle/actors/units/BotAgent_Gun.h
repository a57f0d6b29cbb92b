#pragma once
// The gunman: a plain animation set, and a marksman's laser shown only while it aims.
#include "battle/actors/units/BotAgent.h"

class BotAgent_Gun : public BotAgent {
public:
    void Awake() override;
    void OnBorn() override { BotAgent::OnBorn(); }
    void OnTaskEnter(AI_STATE state) override;
    void OnTaskQuit(AI_STATE state) override;
};
