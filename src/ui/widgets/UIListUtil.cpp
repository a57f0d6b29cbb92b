/*
 * Indexes the texts below its object's children once, in Awake, and answers name lookups from that
 * map alone.
 */
#include "ui/widgets/UIListUtil.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"

namespace {
const bool registered_UIListUtil = engine::ComponentRegistry::Register<UIListUtil>("UIListUtil");
}

void UIListUtil::Awake() {
    for (engine::SceneObject* child : gameObject()->transform().children())
        for (engine::Text* text : child->GetComponentsInChildren<engine::Text>())
            _dict.try_emplace(text->gameObject()->name(), text);
}

// Gives null for every name before Awake has run; a text renamed later is still found by its old
// name.
engine::Text* UIListUtil::GetObjWithString(const std::string& name) const {
    auto found = _dict.find(name);
    return found == _dict.end() ? nullptr : found->second.get();
}

void UIListUtil::Serialize(engine::Fields& f) {
    f.Field("cacheNames", cacheNames);
}
