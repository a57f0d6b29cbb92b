#pragma once
// A world-space marker that pops in large, shrinks to its size and keeps facing the camera.
#include "engine/animation/Ease.h"
#include "engine/core/Behaviour.h"

class MarkControl : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& f) override;

    float mScaleAnimDelayTime = 1;  // seconds at the large scale
    float mScaleAnim = 3;           // start scale factor
    float mScaleAnimTime = 1;       // seconds of the shrink
    engine::Ease mScaleAnimCurve = engine::Ease::InQuart;
    bool mIsLookAtCamera = true;
};
