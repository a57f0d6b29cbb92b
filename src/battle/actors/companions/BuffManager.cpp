/*
 * Stores the owning pawn as a reference, empty until Init and replaced by each later Init.
 */
#include "battle/actors/companions/BuffManager.h"

#include "battle/actors/bases/Pawn.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_BuffManager = engine::ComponentRegistry::Register<BuffManager>("BuffManager");
}  // namespace

void BuffManager::Init(Pawn* owner) {
    _owner = owner;
}
