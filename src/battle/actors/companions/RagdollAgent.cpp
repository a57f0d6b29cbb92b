#include "battle/actors/companions/RagdollAgent.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<RagdollAgent>("RagdollAgent");
}  // namespace
