#pragma once
// The tutorial marker over a box, kept 1.8 above it on the battle screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

class BoxIdicator : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::SceneObject> _indicator;
    engine::Ref<engine::SceneObject> mTrs;
};
