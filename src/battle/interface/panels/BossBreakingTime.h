#pragma once
// Keeps the boss's break time that is told it; the break time on screen is set through the boss
// panel, so this shows nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BossBreakingTime : public engine::Behaviour {
public:
    // (break time in seconds, active); nothing in the game raises it.
    static engine::Event<float, bool>& GetBrekingTime();

    void OnEnable() override;
    void OnDestroy() override;
    void CalculateBreakingTime(float time, bool active);
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> BossBT;
    engine::Ref<engine::Text> BossBTT;
    float _breakingTime = 0, _breakingTimeValue = 0;  // seconds
    bool brekAc = false;

private:
    bool _listening = false;
};
