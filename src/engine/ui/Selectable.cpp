/*
 * Gives a control its rectangle on waking and combines its own switch, the canvas groups and the
 * active state into the one check made before reacting.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
    RectTransform::Ensure(gameObject());
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowInteraction(gameObject());
}

bool Selectable::CanReact() const {
    return isActiveAndEnabled() && IsInteractable();
}

void Selectable::Serialize(Fields& f) {
    f.Field("interactable", interactable_);
}

}  // namespace engine
