#pragma once
// Base of the UI controls a player works (buttons, toggles, sliders): the interactable switch.
#include "engine/core/Behaviour.h"

namespace engine {

class Selectable : public Behaviour {
public:
    void Awake() override;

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
