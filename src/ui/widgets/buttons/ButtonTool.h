#pragma once
// Three looks of a selectable entry: chosen, not chosen, and out of reach.
#include "engine/core/Behaviour.h"

namespace engine {
class Button;
}

class ButtonTool : public engine::Behaviour {
public:
    ButtonTool();
    void SetStateChoose();
    void SetStateUnChoose();
    void SetStateCantChoose();
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> StateChoose, StateUnchoose;
    engine::Ref<engine::Button> btn;

private:
    void Show(bool interactable, bool chosen, bool unchosen);
};
