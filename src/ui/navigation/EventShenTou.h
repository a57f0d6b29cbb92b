#pragma once
// Sits over buttons without swallowing their touches: every press, release and click it gets is
// passed to the front-most button under the pointer.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

class EventShenTou : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;
    void OnDisable() override;

    // The pointer data of the last press; none before the first.
    std::optional<engine::PointerEventData> Data;

private:
    void PassEvent(engine::PointerEventData& data, engine::EventTriggerType kind);
};
