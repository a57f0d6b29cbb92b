#pragma once
// Shrinks an element on screens wider than 16:9 so it keeps its share of the screen height.
#include "engine/core/Behaviour.h"

class ScaleWithScreenHeight : public engine::Behaviour {
public:
    void Start() override;
};
