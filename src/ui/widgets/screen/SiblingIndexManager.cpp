#include "ui/widgets/screen/SiblingIndexManager.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_SiblingIndexManager =
    engine::ComponentRegistry::Register<SiblingIndexManager>("SiblingIndexManager");
}

void SiblingIndexManager::Reg(const std::string& path, int /*index*/) {
    // Only looks: neither the object nor the map is changed.
    [[maybe_unused]] engine::SceneObject* obj = engine::SceneObject::Find(path);
    [[maybe_unused]] bool known = _idxDic.contains(path);
}
