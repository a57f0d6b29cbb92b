/*
 * Shows either a literal text or the localized text of a key; whichever was set last decides what
 * RefreshText writes.
 */
#include "ui/widgets/Label.h"

#include "core/KeptInstance.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"

namespace {
const bool registered_Label = engine::ComponentRegistry::Register<Label>("Label");
}

void Label::Text(const std::string& text) {
    _text = text;
    _isUseKey = false;
    RefreshText();
}

void Label::Key(const std::string& key) {
    WordKey = key;
    _isUseKey = true;
    RefreshText();
}

void Label::RefreshText() {
    // Looked up again on every refresh, so a keyed label picks up the current wording.
    if (_isUseKey) _text = Wexlo::Localization::GetText(WordKey);
    if (!_originalText) _originalText = GetComponent<engine::Text>();
    engine::Text* element = _originalText.get();
    // The text is already stored, so a later refresh can show it once an element exists.
    if (!element) return;
    element->setText(_text);
    FrameWork::ClearWithManagers<Label>([] {
        f_or.reset();
        f_orb.reset();
    });
    if (!f_or) f_or = engine::Resources::Load<engine::Font>("Fonts/Oswald-Regular");
    if (!f_orb) f_orb = engine::Resources::Load<engine::Font>("Fonts/Oswald-Bold");
    // Replaces bold styling of the regular font with the real bold font; the style returns to
    // Normal so boldness is not applied twice.
    if (element->fontStyle() == engine::FontStyle::Bold && f_or && element->font() == f_or) {
        element->setFont(f_orb);
        element->setFontStyle(engine::FontStyle::Normal);
    }
}

void Label::Serialize(engine::Fields& f) {
    f.Field("WordKey", WordKey);
}
