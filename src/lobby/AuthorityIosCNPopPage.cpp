#include "lobby/AuthorityIosCNPopPage.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const bool registered = engine::ComponentRegistry::Register<AuthorityIosCNPopPage>("AuthorityIosCNPopPage");
}
