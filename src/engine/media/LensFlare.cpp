/*
 * Registers the flare under its name and passes its one setting, the brightness, through Fields.
 */
#include "engine/media/LensFlare.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {
namespace {
const bool registered_LensFlare = ComponentRegistry::Register<LensFlare>("LensFlare");
}

void LensFlare::Serialize(Fields& f) {
    f.Field("brightness", brightness);
}

}  // namespace engine
