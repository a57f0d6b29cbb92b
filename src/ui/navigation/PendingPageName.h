#pragma once
// The screen name of a stand-in: its object's name without the copy mark templates give.
#include <string>

#include "engine/core/SceneObject.h"

inline std::string PendingPageName(const engine::SceneObject& obj) {
    static const std::string copy = "(Clone)";
    std::string name = obj.name();
    if (name.size() >= copy.size() && name.compare(name.size() - copy.size(), copy.size(), copy) == 0)
        name.erase(name.size() - copy.size());
    return name;
}
