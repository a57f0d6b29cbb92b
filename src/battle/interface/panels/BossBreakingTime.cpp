/*
 * Stores the latest break time and active flag received through a static event that all instances
 * share. An instance subscribes when first enabled and stays subscribed until destroyed, so it
 * also receives values while disabled.
 */
#include "battle/interface/panels/BossBreakingTime.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_BossBreakingTime =
    engine::ComponentRegistry::Register<BossBreakingTime>("BossBreakingTime");
}  // namespace

engine::Event<float, bool>& BossBreakingTime::GetBrekingTime() {
    static engine::Event<float, bool> event;
    return event;
}

void BossBreakingTime::OnEnable() {
    // Enabling can happen repeatedly, and without this check each time would add another
    // subscription, while OnDestroy removes one.
    if (_listening) return;
    _listening = true;
    GetBrekingTime() += engine::Handler::Of(this, &BossBreakingTime::CalculateBreakingTime);
}

void BossBreakingTime::OnDestroy() {
    if (_listening) GetBrekingTime() -= engine::Handler::Of(this, &BossBreakingTime::CalculateBreakingTime);
    _listening = false;
}

void BossBreakingTime::CalculateBreakingTime(float time, bool active) {
    _breakingTime = _breakingTimeValue = time;
    brekAc = active;
}

void BossBreakingTime::Serialize(engine::Fields& fields) {
    fields.Ref("BossBT", BossBT);
    fields.Ref("BossBTT", BossBTT);
}
