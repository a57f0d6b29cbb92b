/*
 * Keeps loot package ids in kill order until they are taken, and registers DropAgent under its
 * component name.
 */
#include "battle/stage/DropDataManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace {
const bool registered_DropDataManager = engine::ComponentRegistry::Register<DropAgent>("DropAgent");
}  // namespace

void DropDataManager::AddDropID(int pkgId) {
    dropIDs.push_back(pkgId);
    engine::Trace::Line("battle", "drop package " + std::to_string(pkgId));
}

// After a successful take, an immediate second call returns nullopt, not an empty vector.
std::optional<std::vector<int>> DropDataManager::GetAllBeKilledAiPkgId() {
    if (dropIDs.empty()) return std::nullopt;
    std::vector<int> taken = dropIDs;
    dropIDs.clear();
    return taken;
}
