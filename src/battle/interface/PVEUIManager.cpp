#include "battle/interface/PVEUIManager.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<PVEUIManager>("PVEUIManager");
}
