#pragma once
// Shows the notch cover "liuhai" of its scene only on a screen with an iOS notch.
#include "engine/core/Behaviour.h"

class IphoneX : public engine::Behaviour {
public:
    void Start() override;
};
