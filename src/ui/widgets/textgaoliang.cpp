/*
 * Recolours a mesh by height: one pass finds the lowest and highest vertex, a second blends the
 * two colours between them.
 */
#include "ui/widgets/textgaoliang.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_textgaoliang = engine::ComponentRegistry::Register<textgaoliang>("textgaoliang");
}

void textgaoliang::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive() || vh.currentVertCount() == 0) return;
    // front() needs a vertex, which the check above ensures.
    float lowest = vh.vertices().front().position.y, highest = lowest;
    for (const auto& v : vh.vertices()) {
        lowest = std::min(lowest, v.position.y);
        highest = std::max(highest, v.position.y);
    }
    const float height = highest - lowest;
    const engine::Color32 bottom = engine::Color32::From(c), top = engine::Color32::From(b);
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        engine::UIVertex v;
        // The whole vertex is read and written back, so its other attributes are kept while its
        // colour, alpha included, is replaced.
        vh.PopulateUIVertex(v, i);
        // A mesh of no height has nothing to blend across: it takes the bottom colour.
        const float t = height > 0 ? (v.position.y - lowest) / height : 0;
        // With vertices from y 10 to 30, one at 20 gets t = 0.5, an even mix.
        v.color = engine::Color32::Lerp(bottom, top, t);
        vh.SetUIVertex(v, i);
    }
}

void textgaoliang::Serialize(engine::Fields& f) {
    f.Field("c", c);
    f.Field("b", b);
}
