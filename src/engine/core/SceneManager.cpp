/*
 * Queues scene loads and carries out at most one per run of the SceneSwitch pass, oldest first.
 * Asking for a load only adds an entry to the shared pending list. The pass later looks the scene
 * up, destroys the root objects that are not persistent, builds the new trees and raises the
 * loaded event. An async load shares its operation with the caller, who can watch the progress and
 * hold the switch back. All state sits in one static object, and the first use of it hooks the
 * pass into the engine.
 */
#include "engine/core/SceneManager.h"

#include <fstream>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/device/Paths.h"

namespace engine {
namespace {

struct Pending_CoreSceneManager {
    std::string name;
    std::shared_ptr<AsyncOperation> op;  // null for a synchronous load
    float step = 0.9f;
};

struct Scenes {
    std::string active;
    std::map<std::string, nlohmann::json> registered;
    std::vector<SceneManager::Source> sources;
    std::vector<Pending_CoreSceneManager> pending;
    int asyncFrames = 1;
    Event<std::string> loaded;
    bool hooked = false;
};

void SwitchPass();

// Reset leaves hooked set, so the pass is added once however often the state is cleared.
Scenes& S_CoreSceneManager() {
    static Scenes s;
    if (!s.hooked) {
        s.hooked = true;
        Engine::AddSystem(Engine::Pass::SceneSwitch, SwitchPass);
    }
    return s;
}

// The first hit wins: registered scenes, then sources in the order added, then the package file. A
// registered scene thus hides a file of the same name.
std::optional<nlohmann::json> FindScene(const std::string& name) {
    auto& s = S_CoreSceneManager();
    if (auto it = s.registered.find(name); it != s.registered.end()) return it->second;
    for (auto& src : s.sources)
        if (auto j = src(name)) return j;
    auto file = Paths::ResolveInside(Paths::PackageFolder(), "scenes/" + name + ".json");
    if (!file || !Paths::Exists(*file)) return std::nullopt;
    std::ifstream in(*file);
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        Log::Error("scene " + name + " is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

// The lookup comes before any destruction, so an unknown name leaves the current scene and its
// name as they were and raises no event.
void Switch(const std::string& name) {
    auto scene = FindScene(name);
    if (!scene) {
        Log::Error("no scene " + name);
        return;
    }
    // Every object but the persistent ones goes (their routines and delayed calls end with them).
    for (auto* root : SceneObject::RootObjects())
        if (!root->persistent()) Lifecycle::DestroyNow(root);
    // Set before the trees are built, so code that runs during the build already reads the new
    // name.
    S_CoreSceneManager().active = name;
    if (scene->contains("objects")) {
        // Created and woken one tree at a time; every Start waits for the next frame's start pass.
        for (auto& tree : (*scene)["objects"])
            BuildTree(tree, nullptr, tree.value("name", std::string("GameObject")), true, false, "scene " + name);
    }
    Trace::Line("scene", name + " loaded");
    S_CoreSceneManager().loaded.Raise(name);
}

void SwitchPass() {
    auto& s = S_CoreSceneManager();
    if (s.pending.empty()) return;
    // Only the first pending load can switch this frame; later ones wait their turn.
    auto& p = s.pending.front();
    if (!p.op) {
        // The name is copied and the entry erased first: code run by the switch may queue another
        // load, which can move the entries p refers to.
        auto name = p.name;
        s.pending.erase(s.pending.begin());
        Switch(name);
        return;
    }
    // With 3 async frames the step is 0.3: from 0, three passes reach 0.9 and the fourth may
    // switch. The tolerance absorbs float rounding in the sums.
    if (p.op->progress() < 0.9f - 1e-6f) {
        p.op->SetProgress(std::min(0.9f, p.op->progress() + p.step));
        return;
    }
    // A held load stays at the front, so every load queued behind it waits too, synchronous ones
    // included.
    if (!p.op->allowSceneActivation) return;
    auto name = p.name;
    auto op = p.op;
    s.pending.erase(s.pending.begin());
    Switch(name);
    op->Complete();
}

}  // namespace

void SceneManager::LoadScene(const std::string& name) {
    S_CoreSceneManager().pending.push_back({name, nullptr});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    auto& s = S_CoreSceneManager();
    s.pending.push_back({name, op, 0.9f / static_cast<float>(std::max(1, s.asyncFrames))});
    return op;
}

std::string SceneManager::ActiveSceneName() {
    return S_CoreSceneManager().active;
}
// Runs the whole lookup, parsing included, so a file with invalid JSON logs an error and counts as
// absent.
bool SceneManager::Exists(const std::string& name) { return FindScene(name).has_value(); }
void SceneManager::SetAsyncLoadFrames(int frames) {
    S_CoreSceneManager().asyncFrames = std::max(1, frames);
}
Event<std::string>& SceneManager::SceneLoaded() {
    return S_CoreSceneManager().loaded;
}
void SceneManager::Register(const std::string& name, nlohmann::json scene) {
    S_CoreSceneManager().registered[name] = std::move(scene);
}
void SceneManager::AddSource(Source source) {
    S_CoreSceneManager().sources.push_back(std::move(source));
}

void SceneManager::Reset() {
    auto& s = S_CoreSceneManager();
    s.active.clear();
    s.registered.clear();
    s.pending.clear();
    s.asyncFrames = 1;
}

}  // namespace engine
