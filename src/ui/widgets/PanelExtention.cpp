#include "ui/widgets/PanelExtention.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_PanelExtention = engine::ComponentRegistry::Register<PanelExtention>("PanelExtention");
}

void PanelExtention::InitClickRect(float x, float y, float width, float height) {
    // The centre moves first with the size the rectangle has now; then the size changes around the
    // lower-left corner.
    _clickRect.x = (x - width / 2) - _clickRect.width / 2;
    _clickRect.y = y - _clickRect.height / 2;
    _clickRect.width = width;
    _clickRect.height = height;
}

bool PanelExtention::IsRaycastLocationValid(const engine::Vector2& p) const {
    // Upper edges excluded, so an empty hole lets nothing through.
    const bool inside = p.x >= _clickRect.xMin() && p.x < _clickRect.xMax() && p.y >= _clickRect.yMin() &&
                        p.y < _clickRect.yMax();
    return !inside;
}
