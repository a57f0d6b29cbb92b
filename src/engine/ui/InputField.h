#pragma once
// A one-line text entry. There is no keyboard here: the script's "type" command or a test sets the
// text, as the phone's keyboard would. The typed text goes through the content type's filter and
// the character limit; the shown text masks a password, and the placeholder shows while empty.
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable {
public:
    // Which characters the field keeps (the device's own numbering).
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,  // digits, one leading '-'
        DecimalNumber = 3,  // digits, one '.', one leading '-'
        Alphanumeric = 4,   // ASCII letters and digits
        Name = 5,
        EmailAddress = 6,
        Password = 7,  // anything, shown as '*'
        Pin = 8,       // digits, shown as '*'
    };

    // --- content ---
    const std::string& text() const { return text_; }
    // Filtered and cut to the limit; listeners hear of a change only.
    void setText(const std::string& t) { Set(t, true); }
    void SetTextWithoutNotify(const std::string& t) { Set(t, false); }
    // The end of an edit (the keyboard closed); the script's "type" sends it after the text.
    void SubmitEdit() { onEndEdit_.Invoke(text_); }
    UIEvent<std::string>& onValueChanged() { return onValueChanged_; }
    UIEvent<std::string>& onEndEdit() { return onEndEdit_; }

    // --- rules ---
    ContentType contentType() const { return contentType_; }
    void setContentType(ContentType type);  // the text is filtered again
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);  // in characters; 0 = no limit
    bool shouldHideMobileInput() const { return hideMobileInput_; }
    void setShouldHideMobileInput(bool on) { hideMobileInput_ = on; }

    // --- look ---
    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* placeholder);
    // What the text component shows: the text, or one '*' a character for a password or pin.
    std::string DisplayText() const;

    void Start() override { Show(); }
    void Serialize(Fields& fields) override;

private:
    void Set(const std::string& t, bool notify);
    std::string Filtered(const std::string& t) const;
    void Show();

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    int characterLimit_ = 0;  // characters; 0 = no limit
    bool hideMobileInput_ = false;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    UIEvent<std::string> onValueChanged_;
    UIEvent<std::string> onEndEdit_;
};

}  // namespace engine
