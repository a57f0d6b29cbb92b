#pragma once
// Works out the scale an element would take on screens of another shape than the reference
// (`_realScale`); its rectangle itself stays at scale one.
#include "engine/core/Behaviour.h"

namespace engine {
class RectTransform;
}

class AdaptiveScale : public engine::Behaviour {
public:
    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::RectTransform> rectTransform;  // its own when unset
    float _localScale = 1;
    float _realScale = 1;
};
