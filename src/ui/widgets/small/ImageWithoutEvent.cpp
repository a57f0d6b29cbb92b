#include "ui/widgets/small/ImageWithoutEvent.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<ImageWithoutEvent>("ImageWithoutEvent");
}
