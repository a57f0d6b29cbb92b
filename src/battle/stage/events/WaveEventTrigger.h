#pragma once
// A scene trigger that reacts to one level event id, heard through its own registered listener.
#include <memory>

#include "battle/stage/LevelEventListener.h"
#include "battle/stage/LevelEventTrigger.h"

class WaveEventTrigger;

class WaveDeadListener : public LevelEventListener {
public:
    explicit WaveDeadListener(WaveEventTrigger* trigger) : owner(trigger) {}
    void OnWaveAllDead(const Wexlo::EventArgs* args) override;

    WaveEventTrigger* owner;  // removes this listener before it goes
};

class WaveEventTrigger : public LevelEventTrigger {
public:
    // --- hooks, after the inherited two ---
    virtual void OnWaveDeadTrigger() {}

    // The same id test for a direct call.
    void OnWeveDeadNotify(int waveId);

    void Start() override;
    void OnDestroy() override;
    void Serialize(engine::Fields& f) override;

    int CheckWaveID = 0;  // the level event id heard

protected:
    std::unique_ptr<WaveDeadListener> _listener;
};
