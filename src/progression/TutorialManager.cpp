/*
 * Registers TutorialManager under its name with the component registry during static
 * initialisation.
 */
#include "progression/TutorialManager.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<TutorialManager>("TutorialManager");
}
