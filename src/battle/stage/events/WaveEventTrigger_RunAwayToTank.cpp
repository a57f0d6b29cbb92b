/*
 * Passes the level event to the local player's agent, looked up afresh each time; with no local
 * player, or an agent that is not an AIPlayerChase, the event ends here without even a trace line.
 */
#include "battle/stage/events/WaveEventTrigger_RunAwayToTank.h"

#include "battle/actors/bases/ActionController.h"
#include "battle/actors/bases/ActorManager.h"
#include "battle/actors/player/AIPlayerChase.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace {
const bool registered_WaveEventTrigger_RunAwayToTank =
    engine::ComponentRegistry::Register<WaveEventTrigger_RunAwayToTank>("WaveEventTrigger_RunAwayToTank");
}

void WaveEventTrigger_RunAwayToTank::OnWaveDeadTrigger() {
    ActionController* local = Wexlo::ActorManager::Instance().LocalPlayer();
    auto* chase = local ? dynamic_cast<AIPlayerChase*>(local->AIAgent()) : nullptr;
    if (!chase) return;
    engine::Trace::Line("battle", "run to the ride");
    chase->RunAwayToTank();
}
