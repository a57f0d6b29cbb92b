#pragma once
// A button that shows a text and edits it through the host's own keyboard: a click opens the host's
// text input; the host reports each new text and when its keyboard shows or hides.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class ButtonInput : public engine::Behaviour {
public:
    ButtonInput();
    void Awake() override;
    void Serialize(engine::Fields& fields) override;

    const std::string& Text() const { return mText; }
    // The placeholder shows only while the text is empty, the text element only while it is not.
    void SetText(const std::string& text);
    // Bound to the button in the template.
    void OnClick();
    // --- the host's answers ---
    void OnValueChange(const std::string& text);
    void OnInputShowChange(bool isShow);

    std::function<void(const std::string&)> Act_OnValueChange;
    std::function<void(bool)> Act_OnInputShowChange;
    engine::Ref<engine::Text> mPlaceHolder, mTextUi;
    std::string mText;  // may be preset in the template
    engine::Ref<engine::Button> mButton;
};
