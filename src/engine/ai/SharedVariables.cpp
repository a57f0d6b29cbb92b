/*
 * Creates a tree's shared variables from their type names, giving each a starting value that later
 * typed reads and writes must match.
 */
#include "engine/ai/SharedVariables.h"

#include "engine/core/Fields.h"

namespace engine {

bool SharedVariables::Declare(const std::string& name, const std::string& type, const nlohmann::json& d) {
    // The right side is evaluated before values_[name] inserts anything, so a default that fails
    // to convert leaves no entry behind. A GameObject ignores its default and starts as an empty
    // reference.
    try {
        bool none = d.is_null();
        if (type == "GameObject") values_[name] = Ref<SceneObject>();
        else if (type == "Bool") values_[name] = none ? false : d.get<bool>();
        else if (type == "Int") values_[name] = none ? 0 : ToInteger<int>(d);
        else if (type == "Float") values_[name] = none ? 0.0f : d.get<float>();
        else if (type == "Vector3") values_[name] = none ? Vector3(0) : d.get<Vector3>();
        else {
            Log::Error("shared variable " + name + ": unknown type " + type);
            return false;
        }
    } catch (const std::exception& e) {
        Log::Error("shared variable " + name + ": " + e.what());
        return false;
    }
    return true;
}

}  // namespace engine
