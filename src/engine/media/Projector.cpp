/*
 * Registers the projector and passes its projection settings through Fields.
 */
#include "engine/media/Projector.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {
namespace {
const bool registered_Projector = ComponentRegistry::Register<Projector>("Projector");
}

// The size and the angle are both passed whichever projection is on, so switching orthographic
// loses neither.
void Projector::Serialize(Fields& f) {
    f.Field("orthographic", orthographic);
    f.Field("orthographicSize", orthographicSize);
    f.Field("fieldOfView", fieldOfView);
    f.Field("nearClipPlane", nearClipPlane);
    f.Field("farClipPlane", farClipPlane);
}

}  // namespace engine
