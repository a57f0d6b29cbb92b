/*
 * Registers both calls by name and stores the `fram` reference; their bodies are empty, so the
 * frame keeps whatever state it has.
 */
#include "ui/widgets/buttons/btngroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_btngroup = engine::ComponentRegistry::Register<btngroup>("btngroup");
}

btngroup::btngroup() {
    RegisterMethod("Showfram", [this] { Showfram(); });
    RegisterMethod("Hidefram", [this] { Hidefram(); });
}

void btngroup::Serialize(engine::Fields& f) {
    f.Ref("fram", fram);
}
