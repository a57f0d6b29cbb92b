#pragma once
// Base of the UI controls a player works (buttons, toggles, sliders): the interactable switch.
// A control takes the press made on it, as on the device, so a press handler above it (a
// swiping carousel) cannot take the control's click away.
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Awake() override;
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerUp(PointerEventData&) override {}

    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    // Its own switch and every canvas group above it allow interaction.
    bool IsInteractable() const;
    // Active, enabled and interactable: the control reacts to a player now.
    bool CanReact() const;

    void Serialize(Fields& fields) override;

private:
    bool interactable_ = true;
};

}  // namespace engine
