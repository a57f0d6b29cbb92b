#pragma once
// Puts a nested canvas, or the particle effects under an element, into the draw order of the
// screen around them, a fixed number of places above it.
#include "engine/core/Behaviour.h"

namespace engine {
class Canvas;
}

class AutoUpdateRenderOrder : public engine::Behaviour {
public:
    void OnEnable() override;
    void Start() override;
    void Serialize(engine::Fields& fields) override;

    bool updateChildParticle = false;  // order the child particle renderers, not an own canvas
    int olderRelativeRoot = 0;         // places above the surrounding canvas
    engine::Ref<engine::Canvas> can;
};
