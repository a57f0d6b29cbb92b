/*
 * Kills the living enemies and sends a bomb event, each either after a timer or when the inherited
 * wave event arrives. The two choices are independent, so the kill can wait for the event while
 * the bomb runs on its timer.
 */
#include "battle/stage/events/WaveEventTrigger_KillAll.h"

#include "battle/actors/bases/AIAgent.h"
#include "battle/actors/bases/Pawn.h"
#include "battle/stage/TaskLevel.h"
#include "core/EventDispatcher.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace {
const bool registered_WaveEventTrigger_KillAll =
    engine::ComponentRegistry::Register<WaveEventTrigger_KillAll>("WaveEventTrigger_KillAll");
}

void WaveEventTrigger_KillAll::Awake() {
    WaveEventTrigger::Awake();
    // The names are registered in Awake because Start already uses them for its timers.
    RegisterMethod("KillAllBots", [this] { KillAllBots(); });
    RegisterMethod("Boom", [this] { Boom(); });
}

void WaveEventTrigger_KillAll::Start() {
    WaveEventTrigger::Start();
    if (triggerType == TriggerType::Timer) Invoke("KillAllBots", triggerInterval);
    if (EffettriggerType == EffectTriggerType::TimerEffect) Invoke("Boom", EffectTriggerInterval);
}

void WaveEventTrigger_KillAll::OnWaveDeadTrigger() {
    if (triggerType == TriggerType::Event) KillAllBots();
    if (EffettriggerType == EffectTriggerType::EventEffect) Boom();
}

void WaveEventTrigger_KillAll::KillAllBots() {
    // Spawning stops first, so that no new enemy can appear once the list below has been taken.
    if (TaskLevel* level = TaskLevel::Instance()) level->StopSpawnEnemy();
    // A death leaves the living list: kill a snapshot, each pawn once.
    std::vector<engine::Ref<Pawn>> living = Pawn::AlivedPawns();
    int killed = 0;
    for (const auto& pawn : living) {
        // The snapshot can go stale during the loop, as one death may bring about another, so each
        // pawn is checked again just before its turn.
        if (!pawn || !pawn->IsAlived()) continue;
        Wexlo::AIAgent* agent = pawn->AIAgent();
        // Spares the player and pawns without an agent; neither is counted in the trace.
        if (!agent || agent->IsPlayer()) continue;
        pawn->killSelf();
        ++killed;
    }
    engine::Trace::Line("battle", "kill-all: " + std::to_string(killed) + " enemies, spawning stopped");
}

void WaveEventTrigger_KillAll::Boom() {
    engine::Trace::Line("battle", "bomb event BrokenBunker_Tutorial");
    EventDispatcher::SendEvent("BrokenBunker_Tutorial", Options{});
}

void WaveEventTrigger_KillAll::Serialize(engine::Fields& f) {
    WaveEventTrigger::Serialize(f);
    f.Field("triggerType", triggerType);
    f.Field("EffettriggerType", EffettriggerType);
    f.Field("triggerInterval", triggerInterval);
    f.Field("EffectTriggerInterval", EffectTriggerInterval);
}
