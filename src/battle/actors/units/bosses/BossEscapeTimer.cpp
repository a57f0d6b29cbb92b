/*
 * Links the low-health trigger to the boss's escape: when the base class counts a new trigger, it
 * fires the optional level event and then calls Escape().
 */
#include "battle/actors/units/bosses/BossEscapeTimer.h"

#include "battle/actors/units/bosses/AIBoss_MrJ.h"
#include "battle/stage/TaskLevel.h"
#include "core/Assert.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_BossEscapeTimer =
    engine::ComponentRegistry::Register<BossEscapeTimer>("BossEscapeTimer");
}  // namespace

void BossEscapeTimer::Start() {
    HitPointLowEvent::Start();
    boss = GetComponent<AIBoss_MrJ>();
    Assert::Be(boss.get() != nullptr, "BossEscapeTimer needs AIBoss_MrJ on {0}", gameObject()->name());
}

void BossEscapeTimer::FixedUpdate() {
    // The base step reports a trigger through its counter alone, so the value from before is kept
    // for comparison.
    const int before = _triggerCount;
    HitPointLowEvent::FixedUpdate();
    if (_triggerCount == before) return;
    if (eventID > 0) {
        if (TaskLevel* level = TaskLevel::Instance()) level->FireEvent(eventID);
        // A trigger with an event counts twice: 0 becomes 1 in the base and 2 here. The next step
        // starts from 2, so this is not taken for a new trigger.
        ++_triggerCount;
    }
    if (AIBoss_MrJ* b = boss.get()) b->Escape();
}

void BossEscapeTimer::Serialize(engine::Fields& f) {
    HitPointLowEvent::Serialize(f);
    f.Field("eventID", eventID);
}
