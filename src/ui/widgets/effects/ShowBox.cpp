/*
 * Holds a size and a color and passes both through Serialize, with no per-frame work.
 */
#include "ui/widgets/effects/ShowBox.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_ShowBox = engine::ComponentRegistry::Register<ShowBox>("ShowBox");
}

void ShowBox::Serialize(engine::Fields& f) {
    f.Field("size", size);
    f.Field("color", color);
}
