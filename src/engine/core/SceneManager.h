#pragma once
// Scenes by name: content/scenes/<name>.json ({"objects": [template-shaped trees]}), or a scene source
// registered by a later facility (bundles). A load replaces the scene at the end of the frame.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Delegate.h"

namespace engine {

class SceneManager {
public:
    // Replaces the scene at the end of this frame.
    static void LoadScene(const std::string& name);
    // Progress climbs to 0.9 over the async frames and stays there while activation is held;
    // the operation always completes, a missing scene included.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::string ActiveSceneName();
    static bool Exists(const std::string& name);
    static void SetAsyncLoadFrames(int frames);

    // Raised after a scene was switched in, with its name.
    static Event<std::string>& SceneLoaded();

    // --- scene sources ---
    static void Register(const std::string& name, nlohmann::json scene);
    using Source = std::function<std::optional<nlohmann::json>(const std::string& name)>;
    static void AddSource(Source source);

    // Tests: no active scene, no pending load and no registered scene; sources and the loaded event's
    // subscribers stay, as facilities add them once (Engine::Reset).
    static void Reset();
};

}  // namespace engine
