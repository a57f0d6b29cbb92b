#pragma once
// One level of a spawn point's attack positions.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class AttackPositionSet {
public:
    // -1 for none or an object not in the set.
    int GetAttackPositionIndex(const engine::SceneObject* obj) const {
        if (!obj) return -1;
        for (size_t i = 0; i < attackPositions.size(); ++i)
            if (attackPositions[i].get() == obj) return static_cast<int>(i);
        return -1;
    }

    std::vector<engine::Ref<engine::SceneObject>> attackPositions;
};
