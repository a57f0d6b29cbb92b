#pragma once
// A lens flare (a scope's glint), as state: its brightness and whether it is on. Nothing is drawn;
// weapons set it and tests read it back.
#include "engine/core/Behaviour.h"

namespace engine {

class LensFlare : public Behaviour {
public:
    float brightness = 1;  // 0 invisible; above 1 brighter than the flare's own look

    // "brightness"; the template's "enabled" switches it.
    void Serialize(Fields& f) override;
};

}  // namespace engine
