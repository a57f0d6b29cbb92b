/*
 * Holds the text of an entry field and registers the script command that types into it. New text
 * passes through Set, which filters it, stores it, refreshes the text component and placeholder,
 * then tells listeners if it changed. Changing the content type or limit sends the current text
 * down the same path. Loading filters directly and tells no listener; Start then shows the result.
 */
#include "engine/ui/InputField.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/device/Script.h"

namespace engine {
namespace {
const bool registered_InputField = ComponentRegistry::Register<InputField>("InputField");

// The text split into characters (UTF-8 sequences), so limits and masks count what a player sees.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (unsigned char c : s) {
        // A byte of the form 10xxxxxx continues the previous character: in C3 A9 the first byte
        // starts an entry and the second joins it. A stray continuation byte at the start gets its
        // own entry, as there is no back() to extend.
        if ((c & 0xC0) != 0x80 || out.empty())
            out.emplace_back(1, static_cast<char>(c));
        else
            out.back() += static_cast<char>(c);
    }
    return out;
}

bool IsDigit(const std::string& c) {
    return c.size() == 1 && c[0] >= '0' && c[0] <= '9';
}
bool IsAsciiLetter(const std::string& c) {
    return c.size() == 1 && ((c[0] >= 'a' && c[0] <= 'z') || (c[0] >= 'A' && c[0] <= 'Z'));
}

// "type <path> = <text>": the path (spaces allowed) before the first "=", the text after it (the
// line's text, Script::Text).
std::optional<std::string> ParseType_InputField(const std::vector<std::string>& args, std::string& why) {
    // The words before "=" are joined with single spaces: "type", then A B = hi, gives the path "A
    // B". No "=" or nothing before it is an error.
    size_t eq = 0;
    while (eq < args.size() && args[eq] != "=") ++eq;
    if (eq == 0 || eq == args.size()) {
        why = "expected 'type <path> = <text>'";
        return std::nullopt;
    }
    std::string path;
    for (size_t i = 0; i < eq; ++i) path += (i ? " " : "") + args[i];
    return path;
}

// The initialiser runs for its side effect, registering the command during static initialisation.
// Its first callback does the typing; the second only checks the form of the arguments and looks
// up no object.
const bool typeCommand = [] {
    Script::RegisterCommand(
        "type",
        [](const std::vector<std::string>& args, std::string& why) {
            auto path = ParseType_InputField(args, why);
            if (!path) return false;
            SceneObject* target = SceneObject::Find(*path);
            if (!target) {
                why =
                    SceneObject::FindIncludingInactive(*path) ? "nothing there (inactive)" : "nothing there";
                return false;
            }
            auto* field = target->GetComponent<InputField>();
            if (!field || !field->CanReact()) {
                why =
                    field ? "the field takes no input" : "no input field there (" + target->FullPath() + ")";
                return false;
            }
            // The words lost the blanks between them; the line's text keeps them as written.
            field->setText(Script::Text());
            // Sent after setText, so end-of-edit listeners get the text as filtered, even when it
            // did not change.
            field->SubmitEdit();
            return true;
        },
        [](const std::vector<std::string>& args, std::string& why) {
            return ParseType_InputField(args, why).has_value();
        },
        Script::Kind::Input,
        // The text after the first "=" is taken as written, a "#" in it too.
        [](size_t, const std::string& word) { return word == "="; });
    return true;
}();
}  // namespace

// Only kept characters count towards the limit: with IntegerNumber and a limit of 3, "a1b2c3d4"
// gives "123".
std::string InputField::Filtered(const std::string& t) const {
    std::string out;
    int count = 0;
    bool point = false;
    for (const auto& c : Characters(t)) {
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        bool keep = true;
        switch (contentType_) {
            case ContentType::IntegerNumber:
                // The sign is tested against the output, not the input, so "x-5" gives "-5" while
                // "5-3" gives "53".
                keep = IsDigit(c) || (c == "-" && out.empty());
                break;
            case ContentType::DecimalNumber:
                keep = IsDigit(c) || (c == "-" && out.empty()) || (c == "." && !point);
                // Set after keep is decided, so the first point passes and later ones are dropped:
                // "1.2.3" gives "1.23".
                if (c == ".") point = true;
                break;
            case ContentType::Alphanumeric:
                keep = IsDigit(c) || IsAsciiLetter(c);
                break;
            case ContentType::Pin:
                keep = IsDigit(c);
                break;
            default:
                break;
        }
        if (!keep) continue;
        out += c;
        ++count;
    }
    return out;
}

// t may be text_ itself, so the filtered copy is finished before text_ is replaced. The display is
// refreshed even without a change, and before listeners run, so they see the new state.
void InputField::Set(const std::string& t, bool notify) {
    std::string next = Filtered(t);
    const bool changed = next != text_;
    text_ = std::move(next);
    Show();
    if (changed && notify) onValueChanged_.Invoke(text_);
}

void InputField::setContentType(ContentType type) {
    contentType_ = type;
    Set(text_, true);
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Text already over a lowered limit is cut at once, and listeners hear of it.
    Set(text_, true);
}

void InputField::setTextComponent(Text* text) {
    textComponent_ = text;
    Show();
}

void InputField::setPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    Show();
}

std::string InputField::DisplayText() const {
    if (contentType_ != ContentType::Password && contentType_ != ContentType::Pin) return text_;
    // Counts characters rather than bytes, so a two-byte letter is masked by one star.
    return std::string(Characters(text_).size(), '*');
}

void InputField::Show() {
    if (auto* t = textComponent_.get()) t->setText(DisplayText());
    // The whole placeholder object is switched, not just its graphic, and it follows the stored
    // text rather than the masked one.
    if (auto* p = placeholder_.get()) p->gameObject()->SetActive(text_.empty());
}

void InputField::Serialize(Fields& f) {
    Selectable::Serialize(f);
    f.Field("text", text_);
    f.Field("contentType", contentType_);
    f.Field("characterLimit", characterLimit_);
    f.Field("shouldHideMobileInput", hideMobileInput_);
    f.Ref("textComponent", textComponent_);
    f.Ref("placeholder", placeholder_);
    onValueChanged_.Serialize(f, "onValueChanged", gameObject());
    onEndEdit_.Serialize(f, "onEndEdit", gameObject());
    // Filtering waits until the type and limit have been read, since the text field comes before
    // them.
    if (f.reading()) {
        if (characterLimit_ < 0) characterLimit_ = 0;
        text_ = Filtered(text_);
    }
}

}  // namespace engine
