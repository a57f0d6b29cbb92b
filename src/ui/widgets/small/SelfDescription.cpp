/*
 * Registers SelfDescription by name during static initialisation and passes its text through the
 * template's fields.
 */
#include "ui/widgets/small/SelfDescription.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_SelfDescription =
    engine::ComponentRegistry::Register<SelfDescription>("SelfDescription");
}

void SelfDescription::Serialize(engine::Fields& f) {
    f.Field("description", description);
}
