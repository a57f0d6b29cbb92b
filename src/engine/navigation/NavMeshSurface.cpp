#include "engine/navigation/NavMeshSurface.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace engine {
namespace {
const bool registered = ComponentRegistry::Register<NavMeshSurface>("NavMeshSurface");

std::vector<NavMeshSurface*>& Live() {
    static auto* all = new std::vector<NavMeshSurface*>;
    return *all;
}
}  // namespace

NavMeshSurface::NavMeshSurface() {
    Live().push_back(this);
}

NavMeshSurface::~NavMeshSurface() {
    auto& all = Live();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<NavMeshSurface*>& NavMeshSurface::All() {
    return Live();
}

bool NavMeshSurface::IsWalkable(const Vector3& position) {
    const auto& all = Live();
    if (all.empty()) return true;
    for (const NavMeshSurface* s : all) {
        if (!s->isActiveAndEnabled()) continue;
        Vector3 d = position - s->transform().position();
        if (std::abs(d.x) <= s->size.x * 0.5f && std::abs(d.y) <= s->size.y * 0.5f &&
            std::abs(d.z) <= s->size.z * 0.5f)
            return true;
    }
    return false;
}

void NavMeshSurface::Serialize(Fields& f) {
    f.Field("size", size);
}

}  // namespace engine
