/*
 * Finds assets by their extensionless path: code-registered ones first, then files of the package
 * folder tried form by form. Load and LoadAll read files through the same two helpers,
 * LoadTemplate and LoadFile, which keep what they made in one map, so repeated calls hand out the
 * same object. LoadAsync only delays a Load. The map, the registrations, the delayed requests and
 * the two call counters live in one state object, which Reset clears.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/DelayedCompletions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

struct State_Resources {
    std::map<std::string, std::vector<AssetPtr>> registered;
    std::map<std::string, AssetPtr> loaded;  // path + form extension (+ "#text") -> asset
    DelayedCompletions async;
    int unloadCalls = 0;
    int collectCalls = 0;
};

// Built on the first call, so it works even when another static's initialiser is the caller.
State_Resources& S_Resources() {
    static State_Resources s;
    return s;
}

// Any is a wildcard only on the wanted side.
bool Matches_Resources(AssetType wanted, AssetType actual) {
    return wanted == AssetType::Any || wanted == actual;
}

// Wraps a template in an asset and keeps the wrapper for as long as Templates::Load returns the
// same template object. A template that throws while loading is logged and counts as a miss.
AssetPtr LoadTemplate(const std::string& path) {
    if (!Templates::Exists(path)) return nullptr;
    TemplatePtr tpl;
    try {
        tpl = Templates::Load(path);
    } catch (const std::exception& e) {  // a JSON file that is no template object
        Log::Error("template " + path + ": " + e.what());
    }
    if (!tpl) return nullptr;
    auto& slot = S_Resources().loaded[path + ".json"];
    auto held = AssetAs<TemplateAsset>(slot);
    // A different template object means the kept wrapper is stale, so a new one replaces it.
    if (!held || held->tpl != tpl) {
        held = std::make_shared<TemplateAsset>(tpl);
        held->setPath(path);
        slot = held;
    }
    return held;
}

// The file is looked up before the map, so a path whose file has gone is a miss even if its asset
// is still kept.
AssetPtr LoadFile(const std::string& path, const AssetForms::Form& form, AssetType wanted) {
    auto file = Paths::ResolveInside(Paths::PackageFolder(), path + form.extension);
    if (!file || !Paths::IsFile(*file)) return nullptr;
    // A file read as text although its form is another type gets its own key: "ui/menu.json"
    // becomes "ui/menu.json#text". Without the suffix the text and the decoded asset would
    // overwrite each other.
    std::string key =
        path + form.extension + (wanted == AssetType::Text && form.type != AssetType::Text ? "#text" : "");
    // References into a std::map survive later insertions, so the slot can still be filled after
    // decoding.
    auto& slot = S_Resources().loaded[key];
    if (IsLive(slot)) return slot;
    auto bytes = Paths::ReadText(*file);
    if (!bytes) return nullptr;
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole path
    // as the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    auto asset = AssetForms::Decode(name, form, *bytes, wanted, path + form.extension);
    if (asset) asset->setPath(path);
    slot = asset;
    return asset;
}

}  // namespace

AssetPtr Resources::Load(const std::string& path, AssetType type) {
    auto& s = S_Resources();
    // Several assets may share a path; the first live one of a fitting type wins. If none fits,
    // the search goes on to the files.
    if (auto it = s.registered.find(path); it != s.registered.end()) {
        for (auto& a : it->second)
            if (IsLive(a) && Matches_Resources(type, a->type())) return a;
    }
    for (auto& form : AssetForms::FormsOf(type)) {
        AssetPtr found = (form.type == AssetType::Template) ? LoadTemplate(path) : LoadFile(path, form, type);
        if (found) return found;
    }
    return nullptr;
}

// Does a full load, so a hit also leaves a file's asset in the map.
bool Resources::Exists(const std::string& path, AssetType type) {
    return Load(path, type) != nullptr;
}

std::vector<AssetPtr> Resources::LoadAll(const std::string& folder, AssetType type) {
    std::string prefix = folder;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // A folder outside the package gives no root; registered assets under that prefix are still
    // listed.
    std::optional<std::string> root = prefix.empty() ? std::optional<std::string>(Paths::PackageFolder())
                                                     : Paths::ResolveInside(Paths::PackageFolder(), prefix);
    std::map<std::string, AssetPtr> found;  // resource path + form -> asset, in path order

    for (auto& [path, assets] : S_Resources().registered) {
        // The added slash keeps "ui" from matching "uikit/a".
        if (!prefix.empty() && path.rfind(prefix + "/", 0) != 0) continue;
        // The instance id in the key lets several assets of one path be listed, while the same
        // asset registered there twice appears once.
        for (auto& a : assets)
            if (IsLive(a) && Matches_Resources(type, a->type()))
                found.emplace(path + "#" + std::to_string(a->GetInstanceID()), a);
    }
    std::error_code ec;
    if (root && fs::is_directory(*root, ec)) {
        for (auto it = fs::recursive_directory_iterator(*root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string base;
            auto form = AssetForms::FormOfFile(it->path().filename().string(), &base);
            if (!form) continue;
            // A search for text also takes template files, and reads them as plain text.
            bool asText = type == AssetType::Text && form->type == AssetType::Template;
            if (!Matches_Resources(type, form->type) && !asText) continue;
            // For the folder "ui", the file ui/icons/star.png gives rel "icons", dir "ui/icons"
            // and path "ui/icons/star", the same path Load takes. A file directly in the folder
            // gives ".", which adds nothing.
            std::string rel = fs::relative(it->path().parent_path(), *root, ec).string();
            std::string dir = prefix;
            if (rel != "." && !rel.empty()) dir = dir.empty() ? rel : dir + "/" + rel;
            std::string path = dir.empty() ? base : dir + "/" + base;
            AssetPtr a = form->type == AssetType::Template && !asText ? LoadTemplate(path)
                                                                      : LoadFile(path, *form, type);
            if (a) found.emplace(path + form->extension, a);
        }
    }
    std::vector<AssetPtr> out;
    for (auto& [key, a] : found) out.push_back(a);
    return out;
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path, AssetType type) {
    auto request = std::make_shared<ResourceRequest>();
    // The lambda owns the request and a copy of the path, so the caller may drop both. The lookup
    // happens when the lambda runs, not here.
    S_Resources().async.Schedule(request,
                                 [request, path, type] { request->asset = Resources::Load(path, type); });
    return request;
}

void Resources::SetAsyncFrames(int frames) {
    S_Resources().async.SetFrames(frames);
}

// The operation is already complete when returned, so a callback added to it runs at once.
std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    ++S_Resources().unloadCalls;
    auto op = std::make_shared<AsyncOperation>();
    op->Complete();
    return op;
}

void Resources::CollectGarbage() {
    ++S_Resources().collectCalls;
}
int Resources::UnloadUnusedAssetsCalls() {
    return S_Resources().unloadCalls;
}
int Resources::CollectGarbageCalls() {
    return S_Resources().collectCalls;
}

void Resources::Register(const std::string& path, AssetPtr asset) {
    if (!asset) return;
    // An asset registered under a second path keeps the first one as its own.
    if (asset->path().empty()) asset->setPath(path);
    S_Resources().registered[path].push_back(std::move(asset));
}

void Resources::Unregister(const std::string& path) {
    S_Resources().registered.erase(path);
}

void Resources::Reset() {
    auto& s = S_Resources();
    s.async.Reset();
    s.registered.clear();
    s.loaded.clear();
    s.unloadCalls = 0;
    s.collectCalls = 0;
}

}  // namespace engine
