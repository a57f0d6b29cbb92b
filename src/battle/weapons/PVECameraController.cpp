#include "battle/weapons/PVECameraController.h"

#include "engine/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<PVECameraController>("PVECameraController");
}
