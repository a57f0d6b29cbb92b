/*
 * Places the children one below another, moving a running top edge down by each child's height
 * plus the spacing.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
const bool registered_VerticalLayoutGroup =
    ComponentRegistry::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
}

void VerticalLayoutGroup::SetLayout() {
    float top = static_cast<float>(padding_.top);
    for (auto* child : LayoutChildren()) {
        Rect r = child->rect();
        PlaceFromTopLeft(child, static_cast<float>(padding_.left), top, r.width, r.height);
        // With top padding 10, spacing 5 and a first height of 40, the second child starts at 55.
        top += r.height + spacing_;
    }
}

void VerticalLayoutGroup::Serialize(Fields& f) {
    LayoutGroup::Serialize(f);
    f.Field("spacing", spacing_);
}

}  // namespace engine
