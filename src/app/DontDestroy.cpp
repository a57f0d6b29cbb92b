/*
 * Registers the behaviour by name and exempts its object from scene unloading in Awake.
 */
#include "app/DontDestroy.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_DontDestroy = engine::ComponentRegistry::Register<DontDestroy>("DontDestroy");
}

void DontDestroy::Awake() {
    engine::SceneObject::DontDestroyOnLoad(gameObject());
}
