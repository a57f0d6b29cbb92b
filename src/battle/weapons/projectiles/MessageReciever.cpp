/*
 * Awake stores a reference to the component's own object, which Self returns.
 */
#include "battle/weapons/projectiles/MessageReciever.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_MessageReciever =
    engine::ComponentRegistry::Register<MessageReciever>("MessageReciever");
}

void MessageReciever::Awake() { _self = gameObject(); }
