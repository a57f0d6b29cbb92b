#pragma once
// The text of a screen element: the localized text of a key, or a literal text. Keyed texts are
// looked up again on every refresh, so a language change reaches them; literal texts stay.
#include <memory>
#include <string>

#include "data/Localization.h"
#include "engine/assets/Assets.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class Label : public engine::Behaviour {
public:
    // --- what it shows ---
    // The text element written to; taken from the label's own object when first needed.
    engine::Text* OriginalText() const { return _originalText.get(); }
    const std::string& Text() const { return _text; }
    // A literal text: not translated on a language change.
    void Text(const std::string& text);
    const std::string& Key() const { return WordKey; }
    // Binds the label to a localization key again.
    void Key(const std::string& key);

    // --- refreshing ---
    void RefreshText();
    // After a language change (the page manager calls it on every open screen's labels).
    void ReLoadText() { RefreshText(); }

    void Awake() override { RefreshText(); }
    void Serialize(engine::Fields& fields) override;

    std::string WordKey = Wexlo::Localization::defaultKey;  // localization key of the text

private:
    engine::Ref<engine::Text> _originalText;
    std::string _text;      // the text last shown
    bool _isUseKey = true;  // _text comes from WordKey on every refresh
    // The real faces: a template that marks a regular-face text bold gets the bold face.
    static inline std::shared_ptr<engine::Font> f_or, f_orb;
};
