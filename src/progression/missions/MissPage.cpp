#include "progression/missions/MissPage.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<MissPage>("MissPage");
}

MissPage::MissPage() {
    RegisterMethod("OnClickClose", [this] { OnClickClose(); });
}
