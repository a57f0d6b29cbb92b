#include "battle/actors/companions/AutoPhysical.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<AutoPhysical>("AutoPhysical");
}

void AutoPhysical::Init(engine::Transform* pointA, engine::Transform* pointB) {
    if (isBign) return;
    _startPos = pointA ? pointA->gameObject() : nullptr;
    _endPos = pointB ? pointB->gameObject() : nullptr;
    ++_initCount;
}

void AutoPhysical::Bign() {
    isBign = true;
    engine::Trace::Line("battle", "flight of " + gameObject()->name() + " begins (no flight yet)");
}
