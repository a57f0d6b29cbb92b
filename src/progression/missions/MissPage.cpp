/*
 * Makes the page creatable by name and binds its close button's method.
 */
#include "progression/missions/MissPage.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_MissPage = engine::ComponentRegistry::Register<MissPage>("MissPage");
}

MissPage::MissPage() {
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
}
