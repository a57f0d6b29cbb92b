#pragma once
// The contract battle's simple pause panel: the aim sensitivity on a slider, continue, and the
// question before leaving for the contract lobby. It does not pause the game; nothing opens it.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class GVEPausePage : public engine::Behaviour {
public:
    GVEPausePage();
    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    void Show();
    void Close();
    void OnSliderValueChanged();
    void OnClickAdd();
    void OnClickDec();
    void OnExitBtnClicked();
    void OnContinueBtnClicked() { Close(); }

    engine::Ref<engine::Text> title, description, sliderText;
    engine::Ref<engine::Slider> slider;  // its range is the template's
    float sensitivity = 0;

private:
    void WriteSliderText();
    void Store();
};
