#include "engine/media/Renderer.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {
namespace {
const bool registered = ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
}  // namespace

void Renderer::Serialize(Fields& f) {
    f.Field("lightmapIndex", lightmapIndex);
    f.Field("lightmapScaleOffset", lightmapScaleOffset);
    f.Field("isPartOfStaticBatch", isPartOfStaticBatch);
}

}  // namespace engine
