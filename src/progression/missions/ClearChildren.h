#pragma once
// Empties a container of the task screens: children are detached at once (a destroy only takes
// effect at the end of the frame), so a rebuild in the same frame starts from an empty list.
#include <vector>

#include "engine/core/SceneObject.h"

inline void ClearChildren(engine::SceneObject* parent) {
    if (!parent) return;
    const std::vector<engine::SceneObject*> children = parent->transform().children();
    for (engine::SceneObject* child : children) {
        child->transform().SetParent(nullptr, false);
        engine::SceneObject::Destroy(child);
    }
}
