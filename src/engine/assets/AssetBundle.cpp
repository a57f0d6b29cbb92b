/*
 * Reads zip archives into memory as bundles of named assets and scenes, and hands out decoded
 * objects on request. The LoadFrom functions lead to Open, which checks the declared sizes, copies
 * the entries' bytes, indexes their names and puts the bundle on a process-wide list. From there
 * Find picks an entry and LoadAsset decodes it on first use, remembering the object in taken_. The
 * asynchronous forms queue the same calls on a shared DelayedCompletions. Unload takes the bundle
 * off the list, and FindScene searches the bundles still on it.
 */
#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <functional>

#include "engine/core/DelayedCompletions.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Paths.h"
#include "engine/device/ProgramSettings.h"

namespace engine {
namespace {

const std::string kSceneForm = ".scene.json";

struct State_AssetBundle {
    // Open bundles stay loaded until closed, also when nothing else holds them.
    std::vector<std::shared_ptr<AssetBundle>> open;
    std::vector<std::string> opened;
    DelayedCompletions async;
    bool hooked = false;
};

State_AssetBundle& S_AssetBundle() {
    static State_AssetBundle s;
    if (!s.hooked) {
        // Set before AddSource, so a call back into this function cannot register the source
        // twice. Reset leaves the flag set for the same reason.
        s.hooked = true;
        SceneManager::AddSource(AssetBundle::FindScene);
    }
    return s;
}

void Schedule(std::shared_ptr<AsyncOperation> op, std::function<void()> finish) {
    S_AssetBundle().async.Schedule(std::move(op), std::move(finish));
}

bool EndsWith_AssetBundle(const std::string& s, const std::string& suffix) {
    // Strictly longer, so an entry named just ".scene.json" does not become a scene with an empty
    // name.
    return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string LastPart(const std::string& name) {
    return name.substr(name.find_last_of('/') + 1);
}

// The type is part of the key because one entry can be taken as two kinds of object: a ".json"
// entry read as Template and as Text needs two places in taken_.
std::string TypeKey(const std::string& entry, AssetType type) {
    return entry + "#" + std::to_string(static_cast<int>(type));
}

// What one entry and one whole bundle may take in memory, from the program settings.
struct Limits {
    zip_uint64_t entry;
    zip_uint64_t bundle;
};

Limits ReadLimits() {
    auto mib = [](const char* key, int def) {
        // Raised to at least 1 before the cast, since a negative setting would turn into a huge
        // unsigned limit. The shift makes bytes of MiB: 256 << 20 is 268435456.
        return static_cast<zip_uint64_t>(std::max(1, ProgramSettings::GetInt(key, def))) << 20;
    };
    return {mib("bundle_entry_max_mib", 256), mib("bundle_max_mib", 1024)};
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

// The entry's bytes, read as they come: a declared size is only believed up to what arrives.
bool ReadEntry(zip_t* z, zip_uint64_t index, zip_uint64_t declared, std::string& out) {
    zip_file_t* f = zip_fopen_index(z, index, 0);
    if (!f) return false;
    out.clear();
    out.reserve(std::min<zip_uint64_t>(declared, 1 << 20));
    char chunk[1 << 14];
    bool ok = true;
    for (;;) {
        zip_int64_t got = zip_fread(f, chunk, sizeof chunk);
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        if (out.size() + static_cast<zip_uint64_t>(got) > declared) {
            ok = false;  // more than it declared
            break;
        }
        out.append(chunk, static_cast<size_t>(got));
    }
    zip_fclose(f);
    // A short entry fails too: 100 bytes declared and 90 delivered gives false, though out then
    // holds the 90.
    return ok && out.size() == declared;
}

}  // namespace

// --- opening ---

std::shared_ptr<AssetBundle> AssetBundle::Open(void* handle, const std::string& name,
                                               const std::string& file) {
    // Takes over the handle: the archive is closed when z goes out of scope, so callers must not
    // use or close it after this call.
    ZipHandle z(static_cast<zip_t*>(handle));
    // Sizes are the bundle's own claims: one that would take more than the limits is refused
    // whole before anything is read.
    const Limits limits = ReadLimits();
    const zip_int64_t count = zip_get_num_entries(z.get(), 0);
    // Entries whose size is not given keep 0 here. ReadEntry then fails on their first byte and
    // the second loop skips them.
    std::vector<zip_uint64_t> sizes(count > 0 ? static_cast<size_t>(count) : 0, 0);
    zip_uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            continue;
        const std::string entry = st.name ? st.name : "";
        if (st.size > limits.entry) {
            Log::Error("bundle " + name + " refused: entry " + entry + " declares " + std::to_string(st.size) +
                       " bytes, more than the " + std::to_string(limits.entry) + " one entry may take");
            return nullptr;
        }
        // Cannot wrap: each size added is within limits.entry and the sum is checked after each
        // addition, so it passes limits.bundle by one entry at most.
        total += st.size;
        if (total > limits.bundle) {
            Log::Error("bundle " + name + " refused: its entries declare more than the " +
                       std::to_string(limits.bundle) + " bytes one bundle may take");
            return nullptr;
        }
        sizes[static_cast<size_t>(i)] = st.size;
    }

    auto bundle = std::make_shared<AssetBundle>(name);
    bundle->file_ = file;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), 0);
        if (!raw) continue;
        std::string entry = raw;
        if (entry.empty() || entry.back() == '/') continue;  // folders
        if (!Paths::IsInside("bundle", entry)) {
            Log::Warning("bundle " + name + ": entry " + entry + " leaves the bundle, skipped");
            continue;
        }
        std::string bytes;
        if (!ReadEntry(z.get(), static_cast<zip_uint64_t>(i), sizes[static_cast<size_t>(i)], bytes)) {
            Log::Warning("bundle " + name + ": entry " + entry + " cannot be read, skipped");
            continue;
        }
        // Scenes are sorted out before the forms and kept in scenes_, out of byName_, so Contains
        // and LoadAsset do not find them. "levels/intro.scene.json" gets the scene name "intro".
        if (EndsWith_AssetBundle(entry, kSceneForm)) {
            std::string base = entry.substr(0, entry.size() - kSceneForm.size());
            bundle->scenes_.push_back({LastPart(base), entry, std::move(bytes)});
            continue;
        }
        std::string base;
        auto form = AssetForms::FormOfFile(entry, &base);
        if (!form) continue;  // files of no known form are not assets
        bundle->AddEntry({base, *form, std::move(bytes)});
    }
    S_AssetBundle().open.push_back(bundle);
    return bundle;
}

void AssetBundle::AddEntry(Entry entry) {
    const size_t index = entries_.size();
    // Every name the entry answers to, once each, in entry order.
    for (const std::string& key : {entry.name, LastPart(entry.name), entry.name + entry.form.extension}) {
        auto& list = byName_[key];
        // Indexes only grow, so looking at the last one is enough to spot a repeat. An entry
        // "star" without a folder has the same full name and last part, and is listed once under
        // "star".
        if (list.empty() || list.back() != index) list.push_back(index);
    }
    entries_.push_back(std::move(entry));
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& file) {
    S_AssetBundle().opened.push_back(file);
    if (!Paths::IsFile(file)) {
        Log::Error("bundle " + file + " does not exist");
        return nullptr;
    }
    int error = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!z) {
        Log::Error("bundle " + file + " is not a bundle (zip error " + std::to_string(error) + ")");
        return nullptr;
    }
    return Open(z, LastPart(file), file);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(const std::string& file) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    // The opening and reading run in one go inside the finish callback, not bit by bit over the
    // frames.
    Schedule(request, [request, file] { request->assetBundle = LoadFromFile(file); });
    return request;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(const std::vector<uint8_t>& bytes,
                                                         const std::string& name) {
    if (bytes.empty()) {
        Log::Error("bundle " + name + ": no bytes");
        return nullptr;
    }
    zip_error_t error;
    zip_error_init(&error);
    // The source copies nothing: keep the bytes alive until the entries are read.
    zip_source_t* src = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY, &error) : nullptr;
    if (!z) {
        Log::Error("bundle " + name + " is not a bundle: " + zip_error_strerror(&error));
        // zip_open_from_source takes over the source only when it succeeds; after a failure it
        // still has to be freed here. On success, closing the archive frees it.
        if (src) zip_source_free(src);
        zip_error_fini(&error);
        return nullptr;
    }
    zip_error_fini(&error);
    return Open(z, name, "");
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromUrlAsync(const std::string& url) {
    auto request = std::make_shared<AssetBundleCreateRequest>();
    const std::string scheme = "file://";
    if (url.rfind(scheme, 0) != 0) {
        Log::Error("bundle request " + url + ": only local files can be requested");
        // An empty finish still completes the request, with assetBundle left null, so a caller
        // waiting for it is not stuck.
        Schedule(request, [] {});
        return request;
    }
    std::string file = url.substr(scheme.size());
    while (file.size() > 1 && file[0] == '/' && file[1] == '/') file.erase(0, 1);
    Schedule(request, [request, file] { request->assetBundle = LoadFromFile(file); });
    return request;
}

void AssetBundle::SetAsyncFrames(int frames) {
    S_AssetBundle().async.SetFrames(frames);
}

// --- contents ---

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    if (!isOpen()) return names;
    for (auto& e : entries_) names.push_back(e.name);
    return names;
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> paths;
    if (!isOpen()) return paths;
    for (auto& s : scenes_) paths.push_back(s.path);
    return paths;
}

bool AssetBundle::Contains(const std::string& name) const {
    return Find(name, AssetType::Any) != nullptr;
}

// The first fitting entry in archive order wins. With "hero.sprite.json" ahead of "hero.txt",
// "hero" gives the sprite for Any and the text for Text. The pointer leads into entries_, which
// grows only while Open runs.
const AssetBundle::Entry* AssetBundle::Find(const std::string& name, AssetType type) const {
    if (!isOpen() || name.empty()) return nullptr;
    auto named = byName_.find(name);
    if (named == byName_.end()) return nullptr;
    for (size_t index : named->second) {
        const Entry& e = entries_[index];
        bool typed = type == AssetType::Any || e.form.type == type ||
                     (type == AssetType::Text && e.form.type == AssetType::Template);
        if (typed) return &e;
    }
    return nullptr;
}

AssetPtr AssetBundle::LoadAsset(const std::string& name, AssetType type) {
    const Entry* e = Find(name, type);
    if (!e) return nullptr;
    AssetType as = type == AssetType::Any ? e->form.type : type;
    // Built from the entry's full name, not the name asked for, so "star" and "ui/star" reach the
    // same object when they lead to the same entry.
    std::string key = TypeKey(e->name + e->form.extension, as);
    auto taken = taken_.find(key);
    if (taken != taken_.end() && IsLive(taken->second)) return taken->second;
    auto obj = AssetForms::Decode(LastPart(e->name), e->form, e->bytes, as, this->name() + ":" + e->name);
    if (obj) taken_[key] = obj;
    return obj;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(const std::string& name, AssetType type) {
    auto request = std::make_shared<AssetBundleRequest>();
    // The alive flag outlives the bundle, so a bundle closed or freed meanwhile gives none.
    Schedule(request, [request, self = this, alive = AliveFlag(), name, type] {
        // Must come before any use of self, a plain pointer that does not keep the bundle in
        // memory. The request then stays without an asset.
        if (!*alive) return;
        request->asset = self->LoadAsset(name, type);
        if (request->asset) request->allAssets.push_back(request->asset);
    });
    return request;
}

std::vector<AssetPtr> AssetBundle::LoadAllAssets(AssetType type) {
    std::vector<AssetPtr> out;
    if (!isOpen()) return out;
    for (auto& e : entries_) {
        if (type != AssetType::Any && e.form.type != type) continue;
        // The extension is added so that "hero.txt" and "hero.json" are each taken, where plain
        // "hero" with Any would give the first one twice.
        if (auto a = LoadAsset(e.name + e.form.extension, type)) out.push_back(a);
    }
    return out;
}

// --- closing ---

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (!isOpen()) return;
    if (unloadAllLoadedObjects) {
        for (auto& [key, obj] : taken_)
            if (obj) obj->Destroy();
    }
    taken_.clear();
    Destroy();
    // Has to stay last: the list may hold the last reference, so this object can be freed here and
    // no member may be touched after it.
    std::erase_if(S_AssetBundle().open,
                  [this](const std::shared_ptr<AssetBundle>& b) { return b.get() == this; });
}

std::shared_ptr<AssetBundle> AssetBundle::AsOpenBundle(const AssetPtr& obj) {
    auto b = std::dynamic_pointer_cast<AssetBundle>(obj);
    return b && b->isOpen() ? b : nullptr;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (auto& b : S_AssetBundle().open)
        if (b->isOpen()) out.push_back(b);
    return out;
}

const std::vector<std::string>& AssetBundle::OpenedFiles() {
    return S_AssetBundle().opened;
}

void AssetBundle::Reset() {
    // Walks a copy of the list, because Unload removes entries from the real one during the loop.
    for (auto& b : GetAllLoadedAssetBundles()) b->Unload(true);
    auto& s = S_AssetBundle();
    s.open.clear();
    s.opened.clear();
    s.async.Reset();
}

std::optional<nlohmann::json> AssetBundle::FindScene(const std::string& sceneName) {
    // Bundles are searched in the order they were opened, so the earliest match wins.
    for (auto& b : GetAllLoadedAssetBundles()) {
        for (auto& s : b->scenes_) {
            if (s.name != sceneName) continue;
            try {
                return nlohmann::json::parse(s.bytes);
            } catch (const std::exception& e) {
                Log::Error("scene " + sceneName + " in bundle " + b->name() +
                           " is not valid JSON: " + e.what());
                // Broken JSON ends the search; a later bundle with a scene of the same name is not
                // tried.
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

}  // namespace engine
