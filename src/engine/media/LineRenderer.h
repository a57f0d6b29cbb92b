#pragma once
// A line through a list of points, as state: the points (world or the object's local space), the
// width and colour at each end. Nothing is drawn; tracers set it and tests read it back.
#include <vector>

#include "engine/core/Types.h"
#include "engine/media/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    // --- points (growing the count adds points at the origin; shrinking drops the last ones) ---
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void setPositionCount(int count);
    // An index outside the line is a logged miss.
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;  // zero outside the line
    void SetPositions(const std::vector<Vector3>& positions) { positions_ = positions; }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    bool useWorldSpace = true;  // false: the points are in the object's local space
    float startWidth = 1, endWidth = 1;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};

    // The renderer's fields, then "positions", "useWorldSpace", the widths and colours.
    void Serialize(Fields& f) override;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
