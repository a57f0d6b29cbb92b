/*
 * Picks a random cover spot by index and turns an index into a world position.
 */
#include "battle/scripting/waypoints/CoverPoint.h"

#include <random>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace Wexlo {
namespace {
const bool registered_CoverPoint = engine::ComponentRegistry::Register<CoverPoint>("Wexlo.CoverPoint");
}

int CoverPoint::RandomPointIndex() const {
    // The distribution below needs a range that is not empty; without spots it would be 0 to -1.
    if (_coverPos.empty()) return -1;
    std::mt19937 generator(std::random_device{}());
    return std::uniform_int_distribution<int>(0, Count() - 1)(generator);
}

engine::Vector3 CoverPoint::operator[](int key) const {
    // The -1 from RandomPointIndex also ends here and gives the zero vector, which callers cannot
    // tell from a spot at the origin.
    if (key < 0 || key >= Count() || !_coverPos[static_cast<size_t>(key)]) return engine::Vector3(0);
    return _coverPos[static_cast<size_t>(key)]->transform().position();
}

void CoverPoint::Serialize(engine::Fields& f) {
    f.RefList("coverPos", _coverPos);
}

}  // namespace Wexlo
