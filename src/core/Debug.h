#pragma once
// The game's logging front. This build discards every message; only exception reports reach
// the engine's log, so a log call costs nothing but building its arguments.
#include <exception>
#include <string>

#include "engine/core/Types.h"

namespace engine {
class Object;
}

class Debug {
public:
    // --- messages (discarded) ---
    static void Log(const std::string& /*message*/) {}
    static void Log(const std::string& /*message*/, const engine::Object* /*context*/) {}
    template <class... Args>
    static void LogFormat(const std::string& /*format*/, const Args&... /*args*/) {}
    static void LogError(const std::string& /*message*/) {}
    static void LogError(const std::string& /*message*/, const engine::Object* /*context*/) {}
    static void LogWarning(const std::string& /*message*/) {}
    static void LogWarning(const std::string& /*message*/, const engine::Object* /*context*/) {}

    // --- debug drawing and checks (discarded) ---
    static void DrawLine(const engine::Vector3& /*start*/, const engine::Vector3& /*end*/,
                         const engine::Color& /*color*/ = {}, float /*duration*/ = 0) {}
    static void DrawRay(const engine::Vector3& /*start*/, const engine::Vector3& /*dir*/,
                        const engine::Color& /*color*/ = {}, float /*duration*/ = 0) {}
    static void Assert(bool /*condition*/, const std::string& /*message*/ = {}) {}

    // --- exception reports (reach the engine's log) ---
    static void LogException(const std::exception& exception);
    // For a catch (...) that has no std::exception to hand over.
    static void LogException(std::exception_ptr exception);

    // Whether this is a development build.
    static bool isDebugBuild();
};
