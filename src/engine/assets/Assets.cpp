/*
 * Maps file names to asset forms, and turns an entry's name and bytes into asset objects.
 * FormOfFile and FormsOf both read the table in AllForms, whose order decides which extension
 * wins. A Form found there is passed to Decode with the bytes, and Decode builds the object or
 * gives null when the JSON cannot be used. The dependency manifest has a line-based text format of
 * its own: Parse fills order_ and direct_, and the dependency queries only read them.
 */
#include "engine/assets/Assets.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/core/JsonInteger.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool EndsWith_Assets(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string Trim(const std::string& s) {
    // The carriage return is stripped too, so manifests with Windows line ends read the same;
    // getline can leave it at the end of a line.
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Compound extensions first, so "x.sprite.json" is not taken for a template.
const std::vector<AssetForms::Form>& AllForms() {
    static const std::vector<AssetForms::Form> forms = {
        {AssetType::Sprite, ".sprite.json"}, {AssetType::Texture, ".tex.json"},
        {AssetType::Material, ".mat.json"},  {AssetType::AudioClip, ".clip.json"},
        {AssetType::Font, ".font.json"},     {AssetType::DataAsset, ".asset.json"},
        {AssetType::Template, ".json"},      {AssetType::Text, ".txt"},
        {AssetType::Text, ".bytes"},         {AssetType::Font, ".ttf"},
        {AssetType::Font, ".otf"},           {AssetType::Manifest, ".manifest"},
    };
    return forms;
}

std::optional<nlohmann::json> ParseJson(const std::string& bytes, const std::string& what) {
    try {
        return nlohmann::json::parse(bytes);
    } catch (const std::exception& e) {
        Log::Error(what + " is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

}  // namespace

// --- manifest ---

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(const std::string& name,
                                                                const std::string& text) {
    auto m = std::make_shared<AssetBundleManifest>(name);
    std::istringstream in(text);
    std::string line;
    std::string current;  // bundle of the info block being read
    while (std::getline(in, line)) {
        std::string t = Trim(line);
        // A new info block forgets the last bundle, so dependency lines ahead of its Name line are
        // dropped instead of going to the block before.
        if (t.rfind("Info_", 0) == 0 && EndsWith_Assets(t, ":")) {
            current.clear();
        } else if (t.rfind("Name:", 0) == 0) {
            current = Trim(t.substr(5));
            if (!current.empty() && !m->direct_.count(current)) {
                m->order_.push_back(current);
                // The lookup alone creates an empty list, which makes a bundle without
                // dependencies known; the count test keeps a repeated name from being listed twice
                // in order_.
                m->direct_[current];
            }
        } else if (t.rfind("Dependency_", 0) == 0 && !current.empty()) {
            auto colon = t.find(':');
            if (colon == std::string::npos) continue;
            std::string dep = Trim(t.substr(colon + 1));
            auto& deps = m->direct_[current];
            if (!dep.empty() && std::find(deps.begin(), deps.end(), dep) == deps.end()) deps.push_back(dep);
        }
    }
    return m;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    return order_;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
    auto it = direct_.find(bundle);
    return it == direct_.end() ? std::vector<std::string>{} : it->second;
}

// Walks the dependencies breadth first, nearest ones first. With a needing b and c, b needing d,
// and d needing a, the result for a is b, c, d.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    std::vector<std::string> out;
    // Starting with the bundle itself keeps it out of its own result, and a cycle back to it ends
    // there.
    std::set<std::string> seen{bundle};
    std::vector<std::string> queue = GetDirectDependencies(bundle);
    // Goes by index because the loop body appends to queue, which could invalidate iterators.
    for (size_t i = 0; i < queue.size(); ++i) {
        if (!seen.insert(queue[i]).second) continue;
        out.push_back(queue[i]);
        for (auto& d : GetDirectDependencies(queue[i])) queue.push_back(d);
    }
    return out;
}

// --- forms ---

std::vector<AssetForms::Form> AssetForms::FormsOf(AssetType type) {
    if (type == AssetType::Any) return AllForms();
    std::vector<Form> out;
    for (auto& f : AllForms())
        if (f.type == type) out.push_back(f);
    // A JSON file may be read as plain text.
    if (type == AssetType::Text) out.push_back({AssetType::Text, ".json"});
    // For Text the added ".json" comes after ".txt" and ".bytes", so a caller trying the forms in
    // order reaches it last.
    return out;
}

std::optional<AssetForms::Form> AssetForms::FormOfFile(const std::string& fileName, std::string* baseName) {
    // "intro.scene.json" also ends in ".json" and would otherwise be taken for a template.
    if (EndsWith_Assets(fileName, ".scene.json")) return std::nullopt;
    for (auto& f : AllForms()) {
        // The name must be longer than the extension so that the base is never empty.
        // "ui/star.sprite.json" matches Sprite first and gives the base "ui/star".
        if (fileName.size() > f.extension.size() && EndsWith_Assets(fileName, f.extension)) {
            if (baseName) *baseName = fileName.substr(0, fileName.size() - f.extension.size());
            return f;
        }
    }
    return std::nullopt;
}

AssetPtr AssetForms::Decode(const std::string& name, const Form& form, const std::string& bytes,
                            AssetType wanted, const std::string& origin) {
    const std::string what = origin.empty() ? name + form.extension : origin;
    // Comes before the switch, so a request for Text gets the raw bytes of whatever form, without
    // parsing. For other requests form alone decides what is built.
    if (wanted == AssetType::Text || form.type == AssetType::Text)
        return std::make_shared<TextAsset>(name, bytes);
    switch (form.type) {
        case AssetType::Template: {
            auto tree = ParseJson(bytes, what);
            if (!tree || !tree->is_object()) return nullptr;
            std::string root = tree->value("name", name.substr(name.find_last_of('/') + 1));
            return std::make_shared<TemplateAsset>(std::make_shared<Template>(Template{origin, root, *tree}));
        }
        case AssetType::Manifest:
            return AssetBundleManifest::Parse(name, bytes);
        case AssetType::Font:
            // A font file with another extension is not looked into: the Font is made from the
            // name alone. ".font.json" goes on to the JSON check below.
            if (form.extension != ".font.json") return std::make_shared<Font>(name);
            break;
        default:
            break;
    }
    auto j = ParseJson(bytes, what);
    if (!j || !j->is_object()) return nullptr;
    // value() falls back to its default for a missing key but throws when the key holds a type
    // that does not convert, and get throws likewise. The catch turns that into a log line and
    // null.
    try {
        switch (form.type) {
            case AssetType::Sprite: {
                auto s = std::make_shared<Sprite>(name);
                s->size = Vector2(j->value("width", 0.0f), j->value("height", 0.0f));
                s->texture = j->value("texture", std::string());
                return s;
            }
            case AssetType::Texture: {
                auto t = std::make_shared<Texture>(name);
                t->width = ToInteger<int>(j->value("width", nlohmann::json(0)));
                t->height = ToInteger<int>(j->value("height", nlohmann::json(0)));
                return t;
            }
            case AssetType::Material: {
                auto m = std::make_shared<Material>(name);
                m->shader = j->value("shader", std::string("Standard"));
                if (j->contains("properties")) m->properties = (*j)["properties"];
                if (j->contains("keywords")) m->shaderKeywords = (*j)["keywords"].get<std::vector<std::string>>();
                return m;
            }
            case AssetType::AudioClip: {
                auto c = std::make_shared<AudioClip>(name);
                c->length = j->value("length", 0.0f);
                return c;
            }
            case AssetType::Font:
                return std::make_shared<Font>(name);
            case AssetType::DataAsset: {
                auto d = std::make_shared<DataAsset>(name);
                d->dataType = j->value("type", std::string());
                if (j->contains("data")) d->data = (*j)["data"];
                return d;
            }
            default:
                return nullptr;
        }
    } catch (const std::exception& e) {
        Log::Error(what + ": " + e.what());
        return nullptr;
    }
}

}  // namespace engine
