/*
 * Keeps the points of a line in one list whose size is the position count, and passes them with
 * the width and colour settings through Fields.
 */
#include "engine/media/LineRenderer.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
const bool registered_LineRenderer = ComponentRegistry::Register<LineRenderer>("LineRenderer");
}  // namespace

// A negative count empties the line. Going from 2 points to 4 keeps the first two and puts zeros
// at indices 2 and 3.
void LineRenderer::setPositionCount(int count) { positions_.resize(count < 0 ? 0 : count, Vector3(0, 0, 0)); }

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("line point " + std::to_string(index) + " outside " + std::to_string(positionCount()) +
                   " points on " + gameObject()->FullPath());
        return;
    }
    positions_[index] = position;
}

// Unlike SetPosition, a read outside the line logs nothing.
Vector3 LineRenderer::GetPosition(int index) const {
    return index < 0 || index >= positionCount() ? Vector3(0, 0, 0) : positions_[index];
}

void LineRenderer::Serialize(Fields& f) {
    Renderer::Serialize(f);
    f.Field("positions", positions_);
    f.Field("useWorldSpace", useWorldSpace);
    f.Field("startWidth", startWidth);
    f.Field("endWidth", endWidth);
    f.Field("startColor", startColor);
    f.Field("endColor", endColor);
}

}  // namespace engine
