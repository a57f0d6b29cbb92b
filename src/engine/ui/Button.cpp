/*
 * Runs the click listeners through one gate: pointer clicks and direct Press calls both pass
 * CanReact first, and OnPointerClick ignores the result.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {
namespace {
const bool registered_Button = ComponentRegistry::Register<Button>("Button");
}

bool Button::Press() {
    if (!CanReact()) return false;
    onClick_.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Serialize(Fields& f) {
    Selectable::Serialize(f);
    onClick_.Serialize(f, "onClick", gameObject());
}

}  // namespace engine
