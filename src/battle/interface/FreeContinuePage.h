#pragma once
// The lose page's free restart offer: 10 s on real time with a shrinking bar, a button that plays
// a rewarded video for a restart without energy, and a close button.
#include "core/Options.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/navigation/PopPageBase.h"

class FreeContinuePage : public PopPageBase {
public:
    FreeContinuePage();

    void Init(const MaybeOptions& options) override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void Serialize(engine::Fields& fields) override;

    void EnterBtnClick();
    void CloseBtnClick();
    MaybeOptions OnRewardVideoRefresh(bool, const MaybeOptions& options);

    // --- set on the template ---
    engine::Ref<engine::SceneObject> FreeContinue;
    engine::Ref<engine::Button> CloseBtn, EnterBtn;
    engine::Ref<engine::Image> _Slider;
    engine::Ref<engine::Text> TimeNum;

    // --- state ---
    float _currentTime = 10;  // seconds left
    float _time = 0;          // real seconds since the last whole second
    float _sliderTime = 0;    // real seconds since the bar last shrank
    bool isFreeConinueSelfActive = false;
};
