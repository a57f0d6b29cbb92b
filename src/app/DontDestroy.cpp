#include "app/DontDestroy.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<DontDestroy>("DontDestroy");
}

void DontDestroy::Awake() {
    engine::SceneObject::DontDestroyOnLoad(gameObject());
}
