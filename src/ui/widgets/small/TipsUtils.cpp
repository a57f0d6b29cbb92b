/*
 * Registers TipsUtils by name during static initialisation and binds its label reference from the
 * template's fields.
 */
#include "ui/widgets/small/TipsUtils.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "ui/widgets/Label.h"

namespace {
const bool registered_TipsUtils = engine::ComponentRegistry::Register<TipsUtils>("TipsUtils");
}

void TipsUtils::Serialize(engine::Fields& f) {
    f.Ref("_loadingTips", _loadingTips);
}
