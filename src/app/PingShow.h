#pragma once
// A ping label for development builds; it draws nothing.
#include "app/GuiStyle.h"
#include "engine/core/Behaviour.h"

class PingShow : public engine::Behaviour {
public:
    void Start() override { style.fontSize = 20; }

    GuiStyle style;
};
