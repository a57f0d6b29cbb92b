/*
 * Keeps the live links in one list, which a surface reads when it builds its mesh; a link enters
 * it on construction and leaves it on destruction, and only its two end points are serialized.
 */
#include "engine/navigation/OffMeshLink.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {
namespace {
const bool registered_OffMeshLink = ComponentRegistry::Register<OffMeshLink>("OffMeshLink");

// Kept for the whole run: links destroyed at exit still leave it.
std::vector<OffMeshLink*>& Live_OffMeshLink() {
    static auto* all = new std::vector<OffMeshLink*>;
    return *all;
}
}  // namespace

OffMeshLink::OffMeshLink() {
    Live_OffMeshLink().push_back(this);
}

OffMeshLink::~OffMeshLink() {
    auto& all = Live_OffMeshLink();
    // Closes the gap without reordering, so the rest stay in creation order.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<OffMeshLink*>& OffMeshLink::All() {
    return Live_OffMeshLink();
}

void OffMeshLink::Serialize(Fields& f) {
    f.Field("startPoint", startPoint);
    f.Field("endPoint", endPoint);
}

}  // namespace engine
