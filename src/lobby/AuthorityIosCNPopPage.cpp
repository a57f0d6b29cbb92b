/*
 * Registers the pop-up's class by name in the component registry during static initialisation.
 */
#include "lobby/AuthorityIosCNPopPage.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered_AuthorityIosCNPopPage =
    engine::ComponentRegistry::Register<AuthorityIosCNPopPage>("AuthorityIosCNPopPage");
}
