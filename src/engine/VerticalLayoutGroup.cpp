/*
 * Stacks the layout children downward from the top padding and keeps each child's own width and
 * height.
 */
#include "engine/VerticalLayoutGroup.h"

#include "engine/ComponentRegistry.h"
#include "engine/Fields.h"
#include "engine/RectTransform.h"

namespace engine {
namespace {
const bool registered = ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
}

void VerticalLayoutGroup::SetLayout() {
    float top = static_cast<float>(padding_.top);
    for (auto* child : LayoutChildren()) {
        Rect r = child->rect();
        PlaceFromTopLeft(child, static_cast<float>(padding_.left), top, r.width, r.height);
        // With top padding 10, spacing 5 and heights 20 and 30, the children start at 10 and 35.
        top += r.height + spacing_;
    }
}

void VerticalLayoutGroup::Serialize(Fields& f) {
    LayoutGroup::Serialize(f);
    f.Field("spacing", spacing_);
}

}  // namespace engine
