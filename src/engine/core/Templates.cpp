/*
 * Loads, caches and instantiates object trees held as JSON. Templates::Load reads a file, lays it
 * over its base when it names one, and caches the result as a shared, constant template. The
 * Instantiate functions all end in BuildTree, which creates the objects and components first,
 * places the root, fills in the fields, and activates last. Copying a live object takes the same
 * road, by way of Templates::Serialize. The cache is shared by the whole process and lasts until
 * Reset.
 */
#include "engine/core/Templates.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/JsonInteger.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateVariants.h"
#include "engine/device/Paths.h"

namespace engine {
namespace {

std::map<std::string, TemplatePtr>& Cache() {
    static std::map<std::string, TemplatePtr> c;
    return c;
}

// The fallback name for a tree without one: "Prefabs/Tank" gives "Tank", and a path with no slash
// is returned whole.
std::string BaseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A missing file returns none without a log line, because Load reports it. Broken JSON is logged
// here with the parser's reason, and Load then adds its own line.
std::optional<nlohmann::json> ReadTemplateFile(const std::string& path) {
    auto file = Paths::ResolveInside(Paths::PackageFolder(), path + ".json");
    if (!file) return std::nullopt;
    std::ifstream in(*file);
    if (!in) return std::nullopt;
    try {
        return nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        Log::Error("template " + path + " is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

// Trees are built by recursion, one stack frame per level: deeper ones are refused rather than
// let to overflow the stack. Content nests a handful of levels.
constexpr int kMaxDepth = 100;
// Variants of variants, at most; a longer chain is a loop in the content.
constexpr int kMaxVariantChain = 16;

// Levels of an object tree (the root is 1), counted without recursion.
int Depth_Templates(const nlohmann::json& tree) {
    int deepest = 0;
    // The pending nodes sit in a vector on the heap, so even a very deep tree can be measured
    // before it is refused. The pointers stay good because the tree is not changed during the
    // walk.
    std::vector<std::pair<const nlohmann::json*, int>> open{{&tree, 1}};
    while (!open.empty()) {
        auto [node, depth] = open.back();
        open.pop_back();
        deepest = std::max(deepest, depth);
        // Past the limit the exact depth no longer matters: a tree of 5000 levels returns 101,
        // which is enough for ShallowEnough to refuse it.
        if (deepest > kMaxDepth) break;
        if (!node->is_object()) continue;
        auto children = node->find("children");
        if (children == node->end() || !children->is_array()) continue;
        for (const auto& child : *children) open.push_back({&child, depth + 1});
    }
    return deepest;
}

// False, with a line naming the tree, when it is too deep to build.
bool ShallowEnough(const nlohmann::json& tree, const std::string& what) {
    if (Depth_Templates(tree) <= kMaxDepth) return true;
    Log::Error(what + " is nested more than " + std::to_string(kMaxDepth) + " levels deep; refused");
    return false;
}

// Carries each object and its JSON node from pass 1 to pass 2. The node points into the tree given
// to BuildTree, so a Built must not outlive that tree.
struct Built {
    SceneObject* obj;
    const nlohmann::json* node;
};

// Pass 1: objects and components, nothing woken yet.
void CreateObjects(const nlohmann::json& node, SceneObject* obj, std::vector<Built>& out,
                   const std::string& source) {
    if (auto layer = node.find("layer"); layer != node.end()) {
        // A bad layer costs just that setting: it is logged and the object is still built.
        try {
            obj->setLayer(ToInteger<int>(*layer));
        } catch (const std::exception& e) {
            Log::Error(source + ": layer of " + obj->name() + ": " + e.what());
        }
    }
    obj->setTag(node.value("tag", std::string("Untagged")));
    auto& t = obj->transform();
    if (node.contains("position")) t.setLocalPosition(node["position"].get<Vector3>());
    if (node.contains("rotation")) t.setLocalEulerAngles(node["rotation"].get<Vector3>());
    if (node.contains("scale")) t.setLocalScale(node["scale"].get<Vector3>());
    if (node.contains("components")) {
        for (auto& c : node["components"]) {
            std::string type = c.value("type", std::string());
            Behaviour* b = obj->AddComponent(type);
            if (b && c.contains("enabled") && !c["enabled"].get<bool>()) b->setEnabled(false);
        }
    }
    out.push_back({obj, &node});
    if (node.contains("children")) {
        for (auto& ch : node["children"]) {
            auto* child = SceneObject::Create(ch.value("name", std::string("GameObject")), obj);
            // The child's own flag can be set at once, since BuildTree keeps the root inactive
            // above it. The root's flag is not read here; BuildTree applies it at the end.
            child->SetActive(ch.value("active", true));
            CreateObjects(ch, child, out, source);
        }
    }
}

// Pass 2: fields, once every object of the tree exists (references resolve inside it).
void ApplyFields(const std::vector<Built>& built, SceneObject* root, const std::string& source) {
    for (auto& [obj, node] : built) {
        if (!node->contains("components")) continue;
        auto& list = (*node)["components"];
        size_t ci = 0;
        for (auto& c : list) {
            // Entries are paired with components by position, so types without a registration must
            // not use up an index. For [A, unknown, B], A takes component 0, the unknown entry is
            // skipped, and B takes component 1. This relies on pass 1 adding one component per
            // registered entry, in list order.
            if (!ComponentRegistry::Has(c.value("type", std::string()))) continue;
            if (ci >= obj->components().size()) break;
            Behaviour* b = obj->components()[ci++].get();
            nlohmann::json fields = c.contains("fields") ? c["fields"] : nlohmann::json::object();
            // With true, Serialize reads from the JSON into the component; Templates::Serialize
            // passes false to have the same method write. References are looked up from the root.
            Fields f(fields, root, true, source);
            // Caught per component, so one bad field set does not stop the rest of the tree from
            // being filled.
            try {
                b->Serialize(f);
            } catch (const std::exception& e) {
                Log::Exception(source + ": fields of " + b->ClassName(), e);
            }
        }
    }
}

}  // namespace

// Failures are not cached, so a later call tries the file again. Successes are, and a cached or
// registered template is returned without looking at the file.
TemplatePtr Templates::Load(const std::string& path) {
    auto it = Cache().find(path);
    if (it != Cache().end()) return it->second;
    auto tree = ReadTemplateFile(path);
    if (!tree) {
        Log::Error("no template " + path);
        return nullptr;
    }
    if (tree->is_object() && tree->contains("base")) {
        // A variant: its base (itself possibly a variant) with the changes laid over it.
        static int chain = 0;
        const std::string base = (*tree)["base"].is_string() ? (*tree)["base"].get<std::string>() : "";
        if (base.empty() || base == path || chain >= kMaxVariantChain) {
            Log::Error("template " + path + ": bad base " + base);
            return nullptr;
        }
        ++chain;
        TemplatePtr parent = Load(base);
        --chain;
        if (!parent) return nullptr;
        // The parent's tree already has its own base applied, so one merge completes the chain.
        // ApplyVariant works on a copy, leaving the cached parent as it was.
        tree = ApplyVariant(parent->tree, *tree);
    }
    if (!ShallowEnough(*tree, "template " + path)) return nullptr;
    // The braces fix the order of evaluation from left to right, so the name is read before the
    // tree is moved away.
    auto tpl = std::make_shared<Template>(Template{path, tree->value("name", BaseName(path)), std::move(*tree)});
    Cache()[path] = tpl;
    return tpl;
}

// Does not parse the file: a template with broken JSON exists here, yet Load returns null for it.
bool Templates::Exists(const std::string& path) {
    if (Cache().count(path)) return true;
    auto file = Paths::ResolveInside(Paths::PackageFolder(), path + ".json");
    return file && Paths::Exists(*file);
}

void Templates::Register(const std::string& path, nlohmann::json tree) {
    // A refused tree leaves any template already registered under this path in place.
    if (!ShallowEnough(tree, "template " + path)) return;
    std::string name = tree.value("name", BaseName(path));
    Cache()[path] = std::make_shared<Template>(Template{path, name, std::move(tree)});
}

void Templates::Register(const std::string& path, SceneObject* prototype) { Register(path, Serialize(prototype)); }
// Holders of a TemplatePtr keep their template alive; just the cache's share is dropped.
void Templates::Unregister(const std::string& path) { Cache().erase(path); }
void Templates::Reset() { Cache().clear(); }

nlohmann::json Templates::Serialize(SceneObject* root) {
    // A std::function, so that the lambda can call itself for the children.
    std::function<nlohmann::json(SceneObject*)> write = [&](SceneObject* o) {
        nlohmann::json node;
        node["name"] = o->name();
        node["active"] = o->activeSelf();
        node["layer"] = o->layer();
        node["tag"] = o->tag();
        auto& t = o->transform();
        node["position"] = t.localPosition();
        node["rotation"] = t.localEulerAngles();
        node["scale"] = t.localScale();
        auto comps = nlohmann::json::array();
        for (auto& c : o->components()) {
            // Dead components and destroyed children are left out, so a copy does not bring them
            // back.
            if (!c->IsAlive()) continue;
            nlohmann::json fields = nlohmann::json::object();
            // The root is passed, not the object being written, so that references are handled
            // against the whole tree, as ApplyFields does when reading.
            Fields f(fields, root, false);
            c->Serialize(f);
            comps.push_back({{"type", c->ClassName()}, {"enabled", c->enabled()}, {"fields", fields}});
        }
        node["components"] = comps;
        auto children = nlohmann::json::array();
        for (auto* ch : o->transform().children())
            if (!ch->destroyed()) children.push_back(write(ch));
        node["children"] = children;
        return node;
    };
    return write(root);
}

SceneObject* BuildTree(const nlohmann::json& tree, SceneObject* parent, const std::string& name, bool activate,
                       bool worldPositionStays, const std::string& source) {
    const std::string what = source.empty() ? "object tree " + name : source;
    if (!ShallowEnough(tree, what)) return nullptr;
    auto* root = SceneObject::Create(name, parent);
    // Dormant while it is put together: Awake and OnEnable run once the whole tree exists.
    root->SetActive(false);
    std::vector<Built> built;
    CreateObjects(tree, root, built, what);
    // CreateObjects has set the template's placement as local values; here the same numbers are
    // applied as world values. Under an unrotated, unscaled parent at x = 10, a template at x = 3
    // would stand at world 13; with worldPositionStays it stands at 3, so its local x becomes -7.
    // Scale stays local.
    if (parent && worldPositionStays) {
        Vector3 p = root->transform().localPosition();
        Quaternion r = root->transform().localRotation();
        root->transform().setPosition(p);
        root->transform().setRotation(r);
    }
    // Must come before activation, so that Awake finds the fields already filled.
    ApplyFields(built, root, what);
    // Both the caller and the tree must agree; a tree saved inactive stays inactive.
    if (activate && tree.value("active", true)) root->SetActive(true);
    return root;
}

SceneObject* Instantiate(const TemplatePtr& tpl, SceneObject* parent, bool worldPositionStays) {
    if (!tpl) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    return BuildTree(tpl->tree, parent, tpl->name + "(Clone)", true, worldPositionStays, "template " + tpl->path);
}

SceneObject* Instantiate(const TemplatePtr& tpl, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent) {
    if (!tpl) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    nlohmann::json tree = tpl->tree;
    tree["active"] = false;
    // Built dormant and activated after the move, so Awake sees the requested placement instead of
    // the template's. The position and rotation are world values, with or without a parent.
    auto* obj = BuildTree(tree, parent, tpl->name + "(Clone)", false, false, "template " + tpl->path);
    if (!obj) return nullptr;
    obj->transform().setPosition(position);
    obj->transform().setRotation(rotation);
    if (tpl->tree.value("active", true)) obj->SetActive(true);
    return obj;
}

SceneObject* Instantiate(SceneObject* original, SceneObject* parent, bool worldPositionStays) {
    if (!original || !original->IsAlive()) {
        Log::Error("Instantiate: the original was destroyed");
        return nullptr;
    }
    auto tree = Templates::Serialize(original);
    // Serialize writes local placement, which means nothing once the parent is gone. An original
    // at local x = 3 under a plain parent at x = 10 is written as 13. With a new parent and no
    // worldPositionStays, the local 3 is kept.
    if (original->transform().parent() && (!parent || worldPositionStays)) {
        // A copy of a child object keeps the original's world placement (at the top level, or when asked).
        tree["position"] = original->transform().position();
        tree["rotation"] = original->transform().eulerAngles();
    }
    // The tree's "active" is the original's own flag, so an original that was switched off gives
    // an inactive copy.
    return BuildTree(tree, parent, original->name() + "(Clone)", true, worldPositionStays);
}

SceneObject* InstantiateInactive(const TemplatePtr& tpl, SceneObject* parent) {
    if (!tpl) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    // With activate false the tree's own "active" is ignored, and the caller decides when to
    // switch the object on.
    return BuildTree(tpl->tree, parent, tpl->name + "(Clone)", false, false, "template " + tpl->path);
}

}  // namespace engine
