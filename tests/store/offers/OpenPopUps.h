#pragma once
// The pop-ups left open under the pop-up root after a frame (closed ones are gone by then).
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "ui/navigation/PageManager.h"

namespace offertest {

inline std::vector<std::string> OpenPopUps() {
    engine::Engine::RunFrames(1);
    std::vector<std::string> names;
    for (auto* child : PageManager::Instance().popUI()->transform().children())
        if (child->activeSelf()) names.push_back(child->name());
    return names;
}

}  // namespace offertest
