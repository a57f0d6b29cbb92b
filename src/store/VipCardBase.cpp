#include "store/VipCardBase.h"

#include <optional>

#include "data/StaticValueManager.h"

namespace {
VipCardBase FromStaticValues() {
    const auto& statics = StaticValueManager::Instance();
    VipCardBase card;
    card.goldPromote(1.0f + statics.GetStaticValue(StaticType::GoldAccelerate));
    card.energyPromote(1.0f - statics.GetStaticValue(StaticType::EnegyAccelerate));
    card.energyMax(statics.GetStaticValue(StaticType::EnegyVipMax));
    return card;
}
}  // namespace

const VipCardBase& VipCardBase::InForce() {
    static std::optional<VipCardBase> inForce;
    static VipCardBase neutral;
    if (inForce) return *inForce;
    // An early reader must not freeze the benefits at nothing for the rest of the run.
    if (StaticValueManager::Instance().StaticValueDict.empty()) return neutral;
    inForce = FromStaticValues();
    return *inForce;
}
