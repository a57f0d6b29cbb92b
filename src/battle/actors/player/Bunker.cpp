#include "battle/actors/player/Bunker.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<Bunker>("Bunker");
}

void Bunker::Serialize(engine::Fields& f) {
    _cameraProperty.SerializeAs(f, "_cameraProperty");
    f.Field("IsInitPoint", IsInitPoint);
    f.Field("CameraYaw", CameraYaw);
    f.Field("CameraPitch", CameraPitch);
    f.Field("towards", towards);
}
