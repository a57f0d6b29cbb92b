/*
 * Has two modes, chosen by updateChildParticle. Unset, OnEnable finds or adds a canvas and Start
 * gives it the order; set, OnEnable does nothing and Start hands the order to the particle systems
 * below, inactive ones included. The order is worked out once, so later changes around the element
 * are not followed.
 */
#include "ui/widgets/screen/AutoUpdateRenderOrder.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/Canvas.h"

namespace {
const bool registered_AutoUpdateRenderOrder =
    engine::ComponentRegistry::Register<AutoUpdateRenderOrder>("AutoUpdateRenderOrder");
}

void AutoUpdateRenderOrder::OnEnable() {
    if (updateChildParticle) return;
    can = GetComponent<engine::Canvas>();
    if (!can) can = gameObject()->AddComponent<engine::Canvas>();
}

void AutoUpdateRenderOrder::Start() {
    if (can) can->setOverrideSorting(true);
    engine::Canvas* nearest = gameObject()->GetComponentInParent<engine::Canvas>();
    // A canvas order of 10 with olderRelativeRoot 3 gives 13; without a canvas the count starts at
    // 0.
    const int order = (nearest ? nearest->sortingOrder() : 0) + olderRelativeRoot;
    if (updateChildParticle) {
        for (auto* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) ps->sortingOrder = order;
    } else if (can) {
        can->setSortingOrder(order);
    }
}

void AutoUpdateRenderOrder::Serialize(engine::Fields& f) {
    f.Field("updateChildParticle", updateChildParticle);
    f.Field("olderRelativeRoot", olderRelativeRoot);
}
