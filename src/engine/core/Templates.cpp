#include "engine/core/Templates.h"

#include <fstream>
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/device/Paths.h"

namespace engine {
namespace {

std::map<std::string, TemplatePtr>& Cache() {
    static std::map<std::string, TemplatePtr> c;
    return c;
}

std::string BaseName(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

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

struct Built {
    SceneObject* obj;
    const nlohmann::json* node;
};

// Pass 1: objects and components, nothing woken yet.
void CreateObjects(const nlohmann::json& node, SceneObject* obj, std::vector<Built>& out) {
    obj->setLayer(node.value("layer", 0));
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
            child->SetActive(ch.value("active", true));
            CreateObjects(ch, child, out);
        }
    }
}

// Pass 2: fields, once every object of the tree exists (references resolve inside it).
void ApplyFields(const std::vector<Built>& built, SceneObject* root) {
    for (auto& [obj, node] : built) {
        if (!node->contains("components")) continue;
        auto& list = (*node)["components"];
        size_t ci = 0;
        for (auto& c : list) {
            if (!ComponentRegistry::Has(c.value("type", std::string()))) continue;
            if (ci >= obj->components().size()) break;
            Behaviour* b = obj->components()[ci++].get();
            nlohmann::json fields = c.contains("fields") ? c["fields"] : nlohmann::json::object();
            Fields f(fields, root, true);
            try {
                b->Serialize(f);
            } catch (const std::exception& e) {
                Log::Exception("fields of " + b->ClassName(), e);
            }
        }
    }
}

}  // namespace

TemplatePtr Templates::Load(const std::string& path) {
    auto it = Cache().find(path);
    if (it != Cache().end()) return it->second;
    auto tree = ReadTemplateFile(path);
    if (!tree) {
        Log::Error("no template " + path);
        return nullptr;
    }
    auto tpl = std::make_shared<Template>(Template{path, tree->value("name", BaseName(path)), std::move(*tree)});
    Cache()[path] = tpl;
    return tpl;
}

bool Templates::Exists(const std::string& path) {
    if (Cache().count(path)) return true;
    auto file = Paths::ResolveInside(Paths::PackageFolder(), path + ".json");
    return file && Paths::Exists(*file);
}

void Templates::Register(const std::string& path, nlohmann::json tree) {
    std::string name = tree.value("name", BaseName(path));
    Cache()[path] = std::make_shared<Template>(Template{path, name, std::move(tree)});
}

void Templates::Register(const std::string& path, SceneObject* prototype) { Register(path, Serialize(prototype)); }
void Templates::Unregister(const std::string& path) { Cache().erase(path); }

nlohmann::json Templates::Serialize(SceneObject* root) {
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
            if (!c->IsAlive()) continue;
            nlohmann::json fields = nlohmann::json::object();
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
                       bool worldPositionStays) {
    auto* root = SceneObject::Create(name, parent);
    // Dormant while it is put together: Awake and OnEnable run once the whole tree exists.
    root->SetActive(false);
    std::vector<Built> built;
    CreateObjects(tree, root, built);
    if (parent && worldPositionStays) {
        Vector3 p = root->transform().localPosition();
        Quaternion r = root->transform().localRotation();
        root->transform().setPosition(p);
        root->transform().setRotation(r);
    }
    ApplyFields(built, root);
    if (activate && tree.value("active", true)) root->SetActive(true);
    return root;
}

SceneObject* Instantiate(const TemplatePtr& tpl, SceneObject* parent, bool worldPositionStays) {
    if (!tpl) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    return BuildTree(tpl->tree, parent, tpl->name + "(Clone)", true, worldPositionStays);
}

SceneObject* Instantiate(const TemplatePtr& tpl, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent) {
    if (!tpl) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    nlohmann::json tree = tpl->tree;
    tree["active"] = false;
    auto* obj = BuildTree(tree, parent, tpl->name + "(Clone)", false);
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
    if (original->transform().parent() && (!parent || worldPositionStays)) {
        // A copy of a child object keeps the original's world placement (at the top level, or when asked).
        tree["position"] = original->transform().position();
        tree["rotation"] = original->transform().eulerAngles();
    }
    return BuildTree(tree, parent, original->name() + "(Clone)", true, worldPositionStays);
}

SceneObject* InstantiateInactive(const TemplatePtr& tpl, SceneObject* parent) {
    if (!tpl) {
        Log::Error("Instantiate: no template");
        return nullptr;
    }
    return BuildTree(tpl->tree, parent, tpl->name + "(Clone)", false);
}

}  // namespace engine
