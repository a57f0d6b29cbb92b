/*
 * Registers the component by name; its behaviour sits in the header.
 */
#include "store/goods/AideItem.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_AideItem = engine::ComponentRegistry::Register<AideItem>("AideItem");
}  // namespace
