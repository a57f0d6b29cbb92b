/*
 * Sets the object's active state once, in Start, from a whole-number draw with an exclusive upper
 * bound.
 */
#include "ui/widgets/effects/RandomShow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"

namespace {
const bool registered_RandomShow = engine::ComponentRegistry::Register<RandomShow>("RandomShow");
}

void RandomShow::Start() {
    gameObject()->SetActive(engine::Random::Range(0, 1) > 0);
}
