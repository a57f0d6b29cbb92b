#pragma once
// On its event or after a time: every living enemy dies and spawning stops; and the scene's bombs
// go off ("BrokenBunker_Tutorial").
#include "battle/stage/events/WaveEventTrigger.h"

class WaveEventTrigger_KillAll : public WaveEventTrigger {
public:
    enum class TriggerType { Timer = 0, Event = 1 };
    enum class EffectTriggerType { NONE = 0, TimerEffect = 1, EventEffect = 2 };

    void OnWaveDeadTrigger() override;
    // Also invoked by name ("KillAllBots", "Boom").
    void KillAllBots();
    void Boom();

    void Awake() override;
    void Start() override;
    void Serialize(engine::Fields& f) override;

    TriggerType triggerType = TriggerType::Timer;
    EffectTriggerType EffettriggerType = EffectTriggerType::NONE;
    float triggerInterval = 100;        // seconds from the start to the timed kill
    float EffectTriggerInterval = 100;  // seconds from the start to the timed bombs
};
