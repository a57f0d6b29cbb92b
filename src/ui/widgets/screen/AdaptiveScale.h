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

    // The UI factor of a screen whose shape (short / long side) is `ratio` times the reference one:
    // taken at 90 % once it is off by more than 5 %, else 1. The boot scene keeps it as its default.
    static float DefaultScale(float ratio) { return (ratio > 1.05f || ratio < 0.95f) ? ratio * 0.9f : 1.0f; }

    engine::Ref<engine::RectTransform> rectTransform;  // its own when unset
    float _localScale = 1;
    float _realScale = 1;
};
