/*
 * Connects a scene object to the level's events: a small listener passes each event id on, and the
 * hook runs only when the id equals CheckWaveID. Subclasses override that hook, and must call this
 * Start if they override it too.
 */
#include "battle/stage/events/WaveEventTrigger.h"

#include "battle/stage/TaskLevel.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_WaveEventTrigger =
    engine::ComponentRegistry::Register<WaveEventTrigger>("WaveEventTrigger");
}

void WaveDeadListener::OnWaveAllDead(const Wexlo::EventArgs* args) {
    // Arguments that are null or of another type give null here and are ignored.
    const auto* wave = dynamic_cast<const WaveAllDeadEventArgs*>(args);
    if (wave && owner) owner->OnWeveDeadNotify(wave->eventID);
}

void WaveEventTrigger::OnWeveDeadNotify(int waveId) {
    if (waveId == CheckWaveID) OnWaveDeadTrigger();
}

void WaveEventTrigger::Start() {
    LevelEventTrigger::Start();
    // The level is handed a plain pointer while this trigger keeps ownership. With no level the
    // listener hears nothing, but direct calls to OnWeveDeadNotify still work.
    _listener = std::make_unique<WaveDeadListener>(this);
    if (TaskLevel* level = TaskLevel::Instance()) level->AddEventListener(_listener.get());
}

// The spawner may outlive this scene object: no notice may reach the freed listener.
void WaveEventTrigger::OnDestroy() {
    if (!_listener) return;
    if (TaskLevel* level = TaskLevel::Instance()) level->RemoveEventListener(_listener.get());
    _listener.reset();
}

void WaveEventTrigger::Serialize(engine::Fields& f) { f.Field("CheckWaveID", CheckWaveID); }
