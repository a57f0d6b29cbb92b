/*
 * Registers the component and keeps its owner as a character pawn, or null for another kind of
 * owner.
 */
#include "battle/actors/companions/HurtAgent.h"

#include "battle/actors/bases/ActionController.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_HurtAgent = engine::ComponentRegistry::Register<HurtAgent>("HurtAgent");
}  // namespace

void HurtAgent::Init(HObject* owner) {
    _acOwner = dynamic_cast<ActionController*>(owner);
}
