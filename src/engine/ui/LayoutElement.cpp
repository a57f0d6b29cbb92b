/*
 * Registers the component and stores the flag by which LayoutGroup::LayoutChildren leaves a child
 * out.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {
namespace {
const bool registered_LayoutElement = ComponentRegistry::Register<LayoutElement>("LayoutElement");
}

void LayoutElement::Serialize(Fields& f) {
    f.Field("ignoreLayout", ignoreLayout_);
}

}  // namespace engine
