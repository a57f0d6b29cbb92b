#pragma once
// A marker that rides the end of a growing bar.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

class ExpProCtrl : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::RectTransform> rt;  // the bar it follows
    float posx = 0, posy = 0;               // offsets from the bar's end
};
