#include "battle/weapons/PVECameraController.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<PVECameraController>("PVECameraController");
}
