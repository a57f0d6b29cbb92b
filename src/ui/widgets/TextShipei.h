#pragma once
// Keeps a text grid's proportions on screens that are not 16:9: the cells of its child "Content"
// grow or shrink in height with the aspect ratio, and optionally the grid's top padding too.
#include "engine/core/Behaviour.h"

class TextShipei : public engine::Behaviour {
public:
    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    bool IsNeedTopMove = false;  // also move the grid's top padding
};
