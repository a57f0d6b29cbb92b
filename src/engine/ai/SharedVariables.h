#pragma once
// A tree's shared variables: named, typed values that tasks read and write.
#include <map>
#include <string>
#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Types.h"

namespace engine {

using SharedValue = std::variant<Ref<SceneObject>, bool, int, float, Vector3>;

class SharedVariables {
public:
    // "GameObject", "Bool", "Int", "Float", "Vector3"; false for an unknown type or a default
    // that does not fit it (the variable is not made).
    bool Declare(const std::string& name, const std::string& type, const nlohmann::json& defaultValue);

    bool Has(const std::string& name) const { return values_.count(name) > 0; }
    // A variable of another type is refused and logged, and the old value stays.
    template <class T>
    bool Set(const std::string& name, const T& value);
    // The type's zero when the variable is missing or of another type.
    template <class T>
    T Get(const std::string& name) const;
    const std::map<std::string, SharedValue>& All() const { return values_; }

private:
    std::map<std::string, SharedValue> values_;
};

template <class T>
bool SharedVariables::Set(const std::string& name, const T& value) {
    auto it = values_.find(name);
    if (it != values_.end() && !std::holds_alternative<T>(it->second)) {
        Log::Error("shared variable " + name + " has another type");
        return false;
    }
    values_[name] = value;
    return true;
}

template <class T>
T SharedVariables::Get(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end() || !std::holds_alternative<T>(it->second)) return T{};
    return std::get<T>(it->second);
}

}  // namespace engine
