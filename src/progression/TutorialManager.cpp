#include "progression/TutorialManager.h"

#include "engine/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<TutorialManager>("TutorialManager");
}
