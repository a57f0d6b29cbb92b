/*
 * Builds the one shared actor registry on first use and never deletes it.
 */
#include "battle/actors/ActorManager.h"

namespace Wexlo {

ActorManager& ActorManager::Instance() {
    static auto* instance = new ActorManager();
    return *instance;
}

}  // namespace Wexlo
