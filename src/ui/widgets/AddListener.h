#pragma once
// A drag area of a screen: every drag step goes out on the event bus under the area's event name
// with the pointer's movement, so the battle camera turns with the player's finger.
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Fields;
}

class AddListener : public engine::Behaviour {
public:
    // Installs the drag and drag-end entries on the object's event trigger.
    void Awake() override;
    // The event name with no options.
    void OnClick();
    void Serialize(engine::Fields& fields) override;

    std::string eventName;  // set on the template, e.g. "CameraMoveEvent"
};
