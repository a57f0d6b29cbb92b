#pragma once
// The lobby's top-up gift badge: fades in and out, and a tap opens the gift's pop-up.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TopupGiftWidget : public engine::Behaviour {
public:
    TopupGiftWidget();

    void OnClickGo();
    // From opacity 0, restarting a fade already running.
    void FadeIn();
    // From the current opacity.
    void FadeOut();

    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Text> lbText;
    engine::Ref<engine::CanvasGroup> group;  // the widget's opacity
    float _time = 0.4f;                      // seconds of a full fade

private:
    engine::Routine Fade(float direction);
    void StartFade(float direction);

    engine::RoutineHandle fade_;
};
