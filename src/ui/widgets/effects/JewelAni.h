#pragma once
// The jewel burst: its animation ends by hiding the object ("Close").
#include "engine/core/Behaviour.h"

class JewelAni : public engine::Behaviour {
public:
    JewelAni();
    void Close();
};
