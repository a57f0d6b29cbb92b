#pragma once
// A group of buttons with a frame object; the screens that call it rely on nothing happening.
#include "engine/core/Behaviour.h"

class btngroup : public engine::Behaviour {
public:
    btngroup();
    void Showfram() {}
    void Hidefram() {}
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> fram;
};
