#pragma once
// Fades a canvas group in from nothing, or out from where it stands, on game time.
#include "engine/core/Behaviour.h"

namespace engine {
class CanvasGroup;
}

class FadeAniUtil : public engine::Behaviour {
public:
    FadeAniUtil();
    void FadeIn();
    void FadeOut();
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    float fadeInTime = 0.4f;   // seconds
    float fadeOutTime = 0.4f;  // seconds

private:
    engine::Routine FadeInRoutine();
    engine::Routine FadeOutRoutine();
};
