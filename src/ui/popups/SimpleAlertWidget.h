#pragma once
// The toast: a short message that fades in and out. When it fades and goes is up to its template,
// which calls FadeIn, FadeOut and Hide by name.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class SimpleAlertWidget : public engine::Behaviour {
public:
    SimpleAlertWidget();

    void Init(const std::string& msg, float showTime, float fadeOutTime);
    void InitMsg(const std::string& msg) { _msg = msg; }
    // Every graphic of the toast to alpha 0 at once, then cross-faded to 1 (game time).
    void FadeIn();
    // Every graphic cross-faded to alpha 0 (game time).
    void FadeOut();
    // Destroys the toast.
    void Hide();

    void Start() override;
    void Serialize(engine::Fields& fields) override;

    engine::Ref<engine::Text> _msgLabel;
    float _showTime = 1;     // seconds
    float _fadeOutTime = 1;  // seconds
    float _fadeInTime = 1;   // seconds
    std::string _msg;
};
