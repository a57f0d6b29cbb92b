#pragma once
// Object templates: JSON object trees loaded by resource path (content/<path>.json), or registered
// from code; instantiated into the scene with "(Clone)" names.
//
// Template JSON: {"name", "active", "layer", "tag", "position", "rotation" (Euler degrees), "scale",
//                 "components": [{"type": "ClassName", "enabled": true, "fields": {...}}],
//                 "children": [ ...same shape... ]}
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"

namespace engine {

struct Template {
    std::string path;  // resource path without extension
    std::string name;  // the root's name
    nlohmann::json tree;
};
using TemplatePtr = std::shared_ptr<const Template>;

class Templates {
public:
    // Cached; none and a log line when the path has no template, or one nested more than 100
    // levels deep (registering such a tree is refused the same way).
    static TemplatePtr Load(const std::string& path);
    static bool Exists(const std::string& path);
    static void Register(const std::string& path, nlohmann::json tree);
    // A code-built object becomes a template (copied now; the object itself stays as it is).
    static void Register(const std::string& path, SceneObject* prototype);
    static void Unregister(const std::string& path);
    static void Reset();  // tests: every template forgotten, registered or read

    // The template form of a live object tree.
    static nlohmann::json Serialize(SceneObject* obj);
};

// --- instantiation ---
// At the template's own placement, at the top level or under a parent (keeping local layout unless
// worldPositionStays).
SceneObject* Instantiate(const TemplatePtr& tpl, SceneObject* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const TemplatePtr& tpl, const Vector3& position, const Quaternion& rotation,
                         SceneObject* parent = nullptr);
// A copy of a live object ("(Clone)" appended to its name).
SceneObject* Instantiate(SceneObject* original, SceneObject* parent = nullptr, bool worldPositionStays = false);
// An inactive copy: no Awake until it is activated.
SceneObject* InstantiateInactive(const TemplatePtr& tpl, SceneObject* parent = nullptr);
// Builds a tree from its JSON form (scenes use it with the names as written); none when too deep.
// `source` names the tree in error lines ("template Prefabs/x", "scene Battle").
SceneObject* BuildTree(const nlohmann::json& tree, SceneObject* parent, const std::string& name, bool activate,
                       bool worldPositionStays = false, const std::string& source = "");

}  // namespace engine
