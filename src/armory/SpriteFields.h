#pragma once
// Sprites set on a template: read by resource path, written back as their paths.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Fields.h"

namespace armory {

inline void SpriteField(engine::Fields& f, const std::string& name, std::shared_ptr<engine::Sprite>& sprite) {
    std::string path = sprite ? sprite->path() : std::string();
    f.Asset(name, path);
    if (f.reading() && !path.empty()) sprite = engine::Resources::Load<engine::Sprite>(path);
}

// An empty path keeps its place in the list as no sprite.
inline void SpriteListField(engine::Fields& f, const std::string& name,
                            std::vector<std::shared_ptr<engine::Sprite>>& sprites) {
    std::vector<std::string> paths;
    for (const auto& s : sprites) paths.push_back(s ? s->path() : "");
    f.Field(name, paths);
    if (!f.reading()) return;
    sprites.clear();
    for (const auto& p : paths) sprites.push_back(p.empty() ? nullptr : engine::Resources::Load<engine::Sprite>(p));
}

}  // namespace armory
