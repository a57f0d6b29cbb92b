#pragma once
// Serialized fields of a component: read from a template, or written when a live object is copied.
// A component lists its fields once in Serialize(Fields&); the same code serves both directions.
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/JsonInteger.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"

// Vectors are JSON arrays of their components.
namespace nlohmann {
template <>
struct adl_serializer<engine::Vector2> {
    static void to_json(json& j, const engine::Vector2& v);
    static void from_json(const json& j, engine::Vector2& v);
};
template <>
struct adl_serializer<engine::Vector3> {
    static void to_json(json& j, const engine::Vector3& v);
    static void from_json(const json& j, engine::Vector3& v);
};
template <>
struct adl_serializer<engine::Vector4> {
    static void to_json(json& j, const engine::Vector4& v);
    static void from_json(const json& j, engine::Vector4& v);
};
}  // namespace nlohmann

namespace engine {

void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);

class Fields {
public:
    // `source` names what is read ("template Prefabs/x") in error lines.
    Fields(nlohmann::json& data, SceneObject* root, bool reading, std::string source = "")
        : data_(data), root_(root), reading_(reading), source_(std::move(source)) {}

    bool reading() const { return reading_; }
    // Root of the template being read or written (nested field groups build their own Fields on it).
    SceneObject* root() const { return root_; }
    const std::string& source() const { return source_; }

    // Numbers, bools, texts, vectors, colours and lists of them. An absent field keeps its value,
    // and so does one that cannot be read (a number out of an integer's range), with a log line.
    template <class T>
    void Field(const std::string& name, T& value) {
        if (reading_) {
            auto it = data_.find(name);
            if (it == data_.end() || it->is_null()) return;
            try {
                value = Read<T>(*it);
            } catch (const std::exception& e) {
                Log::Error((source_.empty() ? "" : source_ + ": ") + "field " + name + ": " + e.what());
            }
        } else {
            if constexpr (std::is_enum_v<T>) data_[name] = static_cast<int>(value);
            else data_[name] = value;
        }
    }

    // A nested group of fields under `name` ({"top": {...}}), listed by `fields(Fields&)` on the same
    // template root; an absent or non-object group leaves every field as it was.
    template <class Fn>
    void Group(const std::string& name, Fn&& fields) {
        nlohmann::json group = nlohmann::json::object();
        if (reading_) {
            auto it = data_.find(name);
            if (it == data_.end() || !it->is_object()) return;
            group = *it;
        }
        Fields sub(group, root_, reading_, source_);
        fields(sub);
        if (!reading_) data_[name] = std::move(group);
    }

    // An asset referenced by its resource path (template, sprite, clip, ...).
    void Asset(const std::string& name, std::string& path) { Field(name, path); }

    // An object or component inside the template, by path relative to its root ("" = the root).
    template <class T>
    void Ref(const std::string& name, engine::Ref<T>& ref) {
        if (reading_) {
            auto it = data_.find(name);
            if (it == data_.end() || !it->is_string()) return;
            ref = Resolve<T>(it->template get<std::string>());
        } else {
            data_[name] = PathOf(ref.get());
        }
    }
    template <class T>
    void RefList(const std::string& name, std::vector<engine::Ref<T>>& refs) {
        if (reading_) {
            auto it = data_.find(name);
            if (it == data_.end() || !it->is_array()) return;
            refs.clear();
            for (auto& p : *it) refs.push_back(p.is_string() ? Resolve<T>(p.get<std::string>()) : nullptr);
        } else {
            auto arr = nlohmann::json::array();
            for (auto& r : refs) arr.push_back(PathOf(r.get()));
            data_[name] = arr;
        }
    }

    const nlohmann::json& Raw() const { return data_; }

private:
    template <class T>
    struct IsIntegerList : std::false_type {};
    template <class I>
    struct IsIntegerList<std::vector<I>>
        : std::bool_constant<std::is_integral_v<I> && !std::is_same_v<I, bool>> {};

    template <class T>
    static T Read(const nlohmann::json& j) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(ToInteger<int>(j));
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            return ToInteger<T>(j);
        } else if constexpr (IsIntegerList<T>::value) {
            if (!j.is_array()) return j.get<T>();
            T list;
            for (const auto& v : j) list.push_back(ToInteger<typename T::value_type>(v));
            return list;
        } else {
            return j.get<T>();
        }
    }

    template <class T>
    T* Resolve(const std::string& path) {
        if (!root_) return nullptr;
        Transform* t = (path.empty() || path == ".") ? &root_->transform() : root_->transform().Find(path);
        if (!t) {
            Log::Error("reference " + path + " not found under " + root_->name());
            return nullptr;
        }
        if constexpr (std::is_same_v<T, SceneObject>) {
            return t->gameObject();
        } else {
            return t->gameObject()->template GetComponent<T>();
        }
    }
    nlohmann::json PathOf(const Object* target) const;

    nlohmann::json& data_;
    SceneObject* root_;  // root of the template being read or written
    bool reading_;
    std::string source_;  // "" when unnamed
};

}  // namespace engine
