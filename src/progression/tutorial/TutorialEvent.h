#pragma once
// One-shot triggers the phases add to controls at run time. A TutorialEvent listens to what its
// object carries (a button's click, a slider's value, a pointer-release entry of an event trigger)
// and sends "TutorialButtonEvent" once for each; the two kinds below listen to their own click only.
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEvents.h"

class TutorialEvent : public engine::Behaviour {
public:
    void Start() override;

    // --- handlers ---
    void OnClick();
    void OnPointUp(engine::PointerEventData data);
    void OnSliderValue(float value);

    bool isClick = true;    // the click has not fired yet
    bool isPointUp = true;  // the pointer release has not fired yet
    bool isSlider = true;   // the slider has not fired yet
};

// The adrenaline button's trigger: a click counts only while the player's weapon is not reloading.
class TutorialEventBt : public TutorialEvent {
public:
    void Start() override;
    void OnClickBt();
    // The local player's master weapon reloads; false without one.
    static bool IsReloading();

    bool isClickBt = true;
};

// A side tutorial's trigger: the first click sends "SubTutorialButtonEvent".
class TutorialSubEvent : public TutorialEvent {
public:
    void Start() override;
    void OnClickSub();

    bool isClickSub = true;
};
