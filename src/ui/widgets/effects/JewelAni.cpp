/*
 * Registers Close by name for callers that hold only a string; the object is deactivated, not
 * destroyed.
 */
#include "ui/widgets/effects/JewelAni.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_JewelAni = engine::ComponentRegistry::Register<JewelAni>("JewelAni");
}

JewelAni::JewelAni() {
    RegisterMethod("Close", [this] { Close(); });
}

void JewelAni::Close() {
    gameObject()->SetActive(false);
}
