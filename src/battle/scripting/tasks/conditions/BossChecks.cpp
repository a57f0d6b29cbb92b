/*
 * Answers whether the boss's pending event is the one this node waits for, and clears the event on
 * a match. OnStart takes the event and keeps the verdict in `result`; OnUpdate only reports it,
 * since the event itself is already gone by then.
 */
#include "battle/scripting/tasks/conditions/BossChecks.h"

#include "battle/actors/units/bosses/BossAgent.h"
#include "battle/scripting/tasks/TaskHelpers.h"
#include "engine/ai/TaskRegistry.h"
#include "engine/core/Log.h"

namespace {
const bool registered_BossChecks =
    engine::TaskRegistry::Register<CheckEventFlag_Boss>("CheckEventFlag_Boss") &&
    engine::TaskRegistry::Register<CheckBreaking>("CheckBreaking");
}  // namespace

void CheckEventFlag_Boss::Serialize(engine::Fields& f) {
    HConditional::Serialize(f);
    tasks::EnumField(f, "_flag", _flag);
}

void CheckEventFlag_Boss::OnStart() {
    auto* boss = dynamic_cast<BossAgent*>(_aiAgent.get());
    // An agent that is not a BossAgent casts to null and fails. A mismatch leaves the event
    // pending for another node.
    result = boss && boss->BossEvent() == _flag;
    if (!result) return;
    boss->BossEvent(HAIEventFlag_Boss::None);
    engine::Trace::Line("battle", "boss " + boss->gameObject()->name() + " event " +
                                      std::to_string(static_cast<int>(_flag)) + " taken");
}

engine::TaskStatus CheckEventFlag_Boss::OnUpdate() {
    return result ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
}
