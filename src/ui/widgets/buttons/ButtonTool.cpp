/*
 * Each of the three states is one call to Show with a fixed set of flags, so the button and both
 * marker objects are always set together and no marker of an earlier state lingers. The
 * constructor registers the states by name as well.
 */
#include "ui/widgets/buttons/ButtonTool.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"

namespace {
const bool registered_ButtonTool = engine::ComponentRegistry::Register<ButtonTool>("ButtonTool");
}

ButtonTool::ButtonTool() {
    RegisterMethod("SetStateChoose", [this] { SetStateChoose(); });
    RegisterMethod("SetStateUnChoose", [this] { SetStateUnChoose(); });
    RegisterMethod("SetStateCantChoose", [this] { SetStateCantChoose(); });
}

void ButtonTool::SetStateChoose() {
    Show(true, true, false);
}

void ButtonTool::SetStateUnChoose() {
    Show(true, false, true);
}

// Hides both markers and blocks the button; a chosen entry, by contrast, stays clickable.
void ButtonTool::SetStateCantChoose() {
    Show(false, false, false);
}

// Each reference is optional, so a template may leave out the button or either marker.
void ButtonTool::Show(bool interactable, bool chosen, bool unchosen) {
    if (btn) btn->setInteractable(interactable);
    if (StateChoose) StateChoose->SetActive(chosen);
    if (StateUnchoose) StateUnchoose->SetActive(unchosen);
}

void ButtonTool::Serialize(engine::Fields& f) {
    f.Ref("StateChoose", StateChoose);
    f.Ref("StateUnchoose", StateUnchoose);
    f.Ref("btn", btn);
}
