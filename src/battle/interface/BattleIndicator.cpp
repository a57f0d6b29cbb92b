#include "battle/interface/BattleIndicator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<BattleIndicator>("BattleIndicator");
}  // namespace

void BattleIndicator::Serialize(engine::Fields& fields) { fields.Ref("timmer", timmer); }
