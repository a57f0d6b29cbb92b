/*
 * Converts vectors and colours to and from JSON arrays, and turns object references into paths for
 * Fields. The readers use at(), which throws on a missing element; Fields::Field catches that,
 * logs it and keeps the old value. PathOf writes the paths that Resolve in the header follows back
 * from the same root.
 */
#include "engine/core/Fields.h"

#include "engine/core/Behaviour.h"

namespace nlohmann {
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
void adl_serializer<Vector2>::to_json(json& j, const Vector2& v) { j = {v.x, v.y}; }
void adl_serializer<Vector2>::from_json(const json& j, Vector2& v) {
    v = Vector2(j.at(0).get<float>(), j.at(1).get<float>());
}
void adl_serializer<Vector3>::to_json(json& j, const Vector3& v) { j = {v.x, v.y, v.z}; }
void adl_serializer<Vector3>::from_json(const json& j, Vector3& v) {
    v = Vector3(j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>());
}
void adl_serializer<Vector4>::to_json(json& j, const Vector4& v) { j = {v.x, v.y, v.z, v.w}; }
void adl_serializer<Vector4>::from_json(const json& j, Vector4& v) {
    v = Vector4(j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(), j.at(3).get<float>());
}
}  // namespace nlohmann

namespace engine {

void to_json(nlohmann::json& j, const Color& c) { j = {c.r, c.g, c.b, c.a}; }
void from_json(const nlohmann::json& j, Color& c) {
    c.r = j.at(0).get<float>();
    c.g = j.at(1).get<float>();
    c.b = j.at(2).get<float>();
    // Alpha is optional: [1, 0, 0] reads as opaque red.
    c.a = j.size() > 3 ? j.at(3).get<float>() : 1.0f;
}

nlohmann::json Fields::PathOf(const Object* target) const {
    const SceneObject* obj = dynamic_cast<const SceneObject*>(target);
    // A component has no path of its own, so the object that carries it stands in.
    if (!obj) {
        if (auto* b = dynamic_cast<const Behaviour*>(target)) obj = b->gameObject();
    }
    if (!obj || !root_) return nullptr;
    std::string path;
    for (const SceneObject* o = obj; o; o = o->transform().parent() ? o->transform().parent()->gameObject() : nullptr) {
        if (o == root_) return path;
        // Built from the target upwards: Label inside Panel gives "Label", then "Panel/Label" on
        // reaching the root. The root itself gives an empty path.
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return nullptr;  // outside the copied tree: not kept
}

}  // namespace engine
