#pragma once
// A push button: clicks run its listeners when it is active, enabled and interactable.
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<>& onClick() { return onClick_; }

    // A click as a player's: false (and nothing runs) when the button cannot react.
    bool Press();
    void OnPointerClick(PointerEventData& data) override;

    void Serialize(Fields& fields) override;

private:
    UIEvent<> onClick_;
};

}  // namespace engine
