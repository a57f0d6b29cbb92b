#include "data/records/VipCardBase.h"

#include "data/StaticValueManager.h"

VipCardBase VipCardBase::InForce() {
    // Read from the static values each time: they are fixed once loaded, and a reader before the
    // load must not freeze the benefits at nothing.
    const auto& statics = StaticValueManager::Instance();
    VipCardBase card;
    card.goldPromote(1.0f + statics.GetStaticValue(StaticType::GoldAccelerate));
    card.energyPromote(1.0f - statics.GetStaticValue(StaticType::EnegyAccelerate));
    card.energyMax(statics.GetStaticValue(StaticType::EnegyVipMax));
    return card;
}
