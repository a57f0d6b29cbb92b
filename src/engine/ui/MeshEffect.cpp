/*
 * Builds the mesh of a UI element and holds the colour arithmetic effects can use. BuildMesh makes
 * a quad from the rectangle and colour, then hands the same VertexHelper to each active effect, so
 * every effect works on the result of those before it.
 */
#include "engine/ui/MeshEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Color32 Color32::From(const Color& c) {
    // Clamped before scaling so the cast cannot wrap, and rounded to nearest: 0.5 gives 127.5,
    // stored as 128.
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto channel = [t](uint8_t a, uint8_t b) {
        // b - a is computed as int, so falling channels work: 200 to 100 at 0.5 gives 150.
        return static_cast<uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * t);
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Graphic* BaseMeshEffect::graphic() const {
    return GetComponent<Graphic>();
}

VertexHelper BaseMeshEffect::BuildMesh(const Graphic& element) {
    VertexHelper vh;
    // Without a rect transform, a default Rect supplies the corners.
    Rect r = element.rectTransform() ? element.rectTransform()->rect() : Rect{};
    const Color32 c = Color32::From(element.color());
    vh.AddVert({{r.xMin(), r.yMin(), 0}, c});
    vh.AddVert({{r.xMin(), r.yMax(), 0}, c});
    vh.AddVert({{r.xMax(), r.yMax(), 0}, c});
    vh.AddVert({{r.xMax(), r.yMin(), 0}, c});
    if (SceneObject* obj = element.gameObject())
        for (auto* effect : obj->GetComponents<BaseMeshEffect>())
            if (effect->IsActive()) effect->ModifyMesh(vh);
    return vh;
}

}  // namespace engine
