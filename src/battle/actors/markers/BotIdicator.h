#pragma once
// The tutorial's pointer over a unit's head, kept on screen while the unit lives.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class Pawn;

class BotIdicator : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::SceneObject> _indicator;
    engine::Ref<Pawn> pawn;
    engine::Ref<engine::SceneObject> mTrs;  // the unit
};
