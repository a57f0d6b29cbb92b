#pragma once
// A projector (a blast's ground marker, a decal), as state: its projection and size. Nothing is
// drawn; the game sets the size and tests read it back.
#include "engine/core/Behaviour.h"

namespace engine {

class Projector : public Behaviour {
public:
    bool orthographic = false;
    float orthographicSize = 10;  // half the height of the projected area, in world units
    float fieldOfView = 60;       // degrees, when not orthographic
    float nearClipPlane = 0.1f, farClipPlane = 100;

    void Serialize(Fields& f) override;
};

}  // namespace engine
