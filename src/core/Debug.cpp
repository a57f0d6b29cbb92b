/*
 * Forwards exception reports to the engine's log under the "game" tag.
 */
#include "core/Debug.h"

#include "engine/core/Log.h"

void Debug::LogException(const std::exception& exception) {
    engine::Log::Exception("game", exception);
}

void Debug::LogException(std::exception_ptr exception) {
    if (!exception) return;
    try {
        // Rethrowing is the only standard way to reach the object behind an exception_ptr.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        engine::Log::Exception("game", e);
    } catch (...) {
        engine::Log::Exception("game");
    }
}

bool Debug::isDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}
