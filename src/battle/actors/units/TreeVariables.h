#pragma once
// Unit kinds hand scene objects (routes, attack points) to their trees through shared variables.
#include <variant>

#include "engine/ai/BehaviorTree.h"
#include "engine/core/SceneObject.h"

namespace unitvars {

// Sets the scene-object variable `name`; false (nothing set) when the tree has no such variable.
inline bool SetObject(engine::BehaviorTree* tree, const std::string& name, engine::SceneObject* value) {
    if (!tree || !tree->HasVariable(name)) return false;
    if (!std::holds_alternative<engine::Ref<engine::SceneObject>>(tree->variables().All().at(name))) return false;
    return tree->SetVariable(name, engine::Ref<engine::SceneObject>(value));
}

}  // namespace unitvars
