#pragma once
// What the bosses share: the scene objects their records and editor fields name, the tree
// variables those fill, and the health share their phases watch.
#include <string>

#include "battle/actors/bases/Pawn.h"
#include "engine/ai/BehaviorTree.h"
#include "engine/core/SceneObject.h"

namespace bosses {

// None for a name that is empty once trimmed.
inline engine::SceneObject* FindNamed(const std::string& name) {
    const auto first = name.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return nullptr;
    return engine::SceneObject::Find(name.substr(first, name.find_last_not_of(" \t\r\n") - first + 1));
}

// Only a tree that declares the variable gets it.
inline void SetObjectIfPresent(engine::BehaviorTree* tree, const std::string& name, engine::SceneObject* obj) {
    if (tree && tree->variables().Has(name)) tree->SetVariable(name, engine::Ref<engine::SceneObject>(obj));
}

// The share of the maximum hit points left; 0 without a maximum.
inline float HealthRate(const Pawn* pawn) {
    const HAttribute& hp = pawn->HitPoint();
    return hp.Max() > 0 ? hp.Value() / hp.Max() : 0;
}

}  // namespace bosses
