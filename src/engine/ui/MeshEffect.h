#pragma once
// Mesh effects: components that rewrite the vertices of a UI element's mesh (vertex colours for
// gradients and the like). Nothing is drawn; BuildMesh gives the mesh an element would be drawn
// with, a quad of its rectangle passed through every active effect on its object, so tests and
// the trace can read the result.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"

namespace engine {

class Graphic;

// A colour in 8-bit channels.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    static Color32 From(const Color& c);
    // Channel by channel, t clamped to 0-1, the fractions dropped.
    static Color32 Lerp(const Color32& from, const Color32& to, float t);
    bool operator==(const Color32&) const = default;
};

struct UIVertex {
    Vector3 position{0, 0, 0};  // in the element's own space (the pivot is the origin)
    Color32 color;
};

// The vertices of one mesh while effects work on it.
class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(verts_.size()); }
    void AddVert(const UIVertex& v) { verts_.push_back(v); }
    void PopulateUIVertex(UIVertex& v, int index) const { v = verts_.at(index); }
    void SetUIVertex(const UIVertex& v, int index) { verts_.at(index) = v; }
    const std::vector<UIVertex>& vertices() const { return verts_; }

private:
    std::vector<UIVertex> verts_;
};

class BaseMeshEffect : public Behaviour {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    // Enabled on an active object.
    bool IsActive() const { return isActiveAndEnabled(); }
    Graphic* graphic() const;

    // The element's mesh: its rectangle's four corners (lower left, upper left, upper right,
    // lower right) in its colour, then every active effect of its object in component order.
    static VertexHelper BuildMesh(const Graphic& element);
};

}  // namespace engine
