#include "store/goods/AideItem.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<AideItem>("AideItem");
}  // namespace
