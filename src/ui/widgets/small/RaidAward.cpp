/*
 * Registers RaidAward by name during static initialisation and binds its four references under
 * their member names.
 */
#include "ui/widgets/small/RaidAward.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Text.h"

namespace {
const bool registered_RaidAward = engine::ComponentRegistry::Register<RaidAward>("RaidAward");
}

void RaidAward::Serialize(engine::Fields& f) {
    f.Ref("title", title);
    f.Ref("gold", gold);
    f.Ref("exp", exp);
    f.Ref("awards", awards);
}
