#pragma once
// A marker that rides the end of a growing bar.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

class ExpProCtrl : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::RectTransform> rt;  // the bar it follows
    float posx = 0, posy = 0;               // offsets from the bar's end
};
