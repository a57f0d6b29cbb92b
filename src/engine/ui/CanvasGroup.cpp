/*
 * Folds the groups on an object and its ancestors into one answer. The three static queries share
 * Walk, each passing a visitor that takes in one group's value and says whether to go on. A null
 * object or no enabled group gives true, true and 1.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <functional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace engine {
namespace {
const bool registered_CanvasGroup = ComponentRegistry::Register<CanvasGroup>("CanvasGroup");

// Visits the enabled groups from the object upwards until one ignores its parents; stops early
// when the visitor returns false.
void Walk(const SceneObject* obj, const std::function<bool(const CanvasGroup&)>& visit) {
    for (const SceneObject* o = obj; o;) {
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            // Only noted here: the other groups on this object still count before the walk stops.
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
        Transform* p = o->transform().parent();
        o = p ? p->gameObject() : nullptr;
    }
}
}  // namespace

void CanvasGroup::setAlpha(float a) {
    alpha_ = std::clamp(a, 0.0f, 1.0f);
}

bool CanvasGroup::AllowInteraction(const SceneObject* obj) {
    bool allow = true;
    // The assigned value is also the visitor's result, so the first false ends the walk.
    Walk(obj, [&](const CanvasGroup& g) { return allow = g.interactable(); });
    return allow;
}

bool CanvasGroup::AllowRaycasts(const SceneObject* obj) {
    bool allow = true;
    Walk(obj, [&](const CanvasGroup& g) { return allow = g.blocksRaycasts(); });
    return allow;
}

float CanvasGroup::CombinedAlpha(const SceneObject* obj) {
    float a = 1;
    Walk(obj, [&](const CanvasGroup& g) {
        // Alphas of 0.5 on a child and 0.5 on its parent give 0.25.
        a *= g.alpha();
        return true;
    });
    return a;
}

void CanvasGroup::Serialize(Fields& f) {
    f.Field("alpha", alpha_);
    // The field is read straight into alpha_, so clamp it afterwards: 1.5 becomes 1.
    if (f.reading()) setAlpha(alpha_);
    f.Field("interactable", interactable_);
    f.Field("blocksRaycasts", blocksRaycasts_);
    f.Field("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace engine
