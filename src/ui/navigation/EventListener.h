#pragma once
// Press and release of the aim control, turned into the bus events "AimDown" and "AimUp".
#include "engine/core/Behaviour.h"

class EventListener : public engine::Behaviour {
public:
    // Bound by name ("OnPointDown", "OnPointUp") to the control's press and release in the template.
    EventListener();

    void OnPointDown();
    void OnPointUp();
};
