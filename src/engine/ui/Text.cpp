/*
 * Measures text with simple arithmetic instead of font data. Both preferred sizes strip the
 * rich-text tags, split the result at line breaks and count characters; the height also divides
 * long lines by the rectangle's width. The font and the best-fit settings do not enter into the
 * measurements.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
const bool registered_Text = ComponentRegistry::Register<Text>("Text");

// Characters, not bytes: one per UTF-8 lead byte.
int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::vector<std::string> Lines(const std::string& s) {
    // Starting with one line makes an empty text count as one line, and a trailing line break adds
    // an empty one.
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}
}  // namespace

std::string Text::VisibleText() const {
    if (!richText_) return text_;
    // The tags are cut by hand: texts can come from outside, and a regex recursed once a character.
    static const std::string_view names[] = {"color", "b", "i", "size", "material"};
    std::string out;
    out.reserve(text_.size());
    size_t at = 0;
    bool closed = true;
    while (at < text_.size()) {
        size_t open = text_.find('<', at);
        if (open == std::string::npos) break;
        out.append(text_, at, open - at);
        // Steps over the slash of a closing tag. The result is at most the text's length, which
        // compare requires to avoid throwing.
        size_t name = open + 1 + (open + 1 < text_.size() && text_[open + 1] == '/');
        size_t end = std::string::npos;
        for (std::string_view tag : names) {
            if (text_.compare(name, tag.size(), tag) != 0) continue;
            size_t after = name + tag.size();
            // A name counts only when ">" or "=" follows directly, so "<bold>" matches "b" but
            // stays in the text as written.
            if (after < text_.size() && text_[after] == '>') end = after;
            else if (after < text_.size() && text_[after] == '=') {
                end = text_.find('>', after);
                if (end == std::string::npos) closed = false;
            }
            break;
        }
        if (!closed) {  // no ">" is left, so no later tag can close either
            at = open;
            break;
        }
        // Not a known tag: only the "<" is copied and the scan resumes right after it, so
        // "<b>Hi</b> 1<2" comes out as "Hi 1<2".
        if (end == std::string::npos) {
            out += '<';
            at = open + 1;
        } else {
            at = end + 1;
        }
    }
    if (at < text_.size()) out.append(text_, at, std::string::npos);
    return out;
}

float Text::preferredWidth() const {
    float charWidth = kCharWidth * fontSize_;
    int widest = 0;
    for (auto& line : Lines(VisibleText())) widest = std::max(widest, CodePoints(line));
    return widest * charWidth;
}

float Text::preferredHeight() const {
    float charWidth = kCharWidth * fontSize_;
    float width = 0;
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap)
        if (auto* r = rectTransform()) width = r->rect().width;
    int lines = 0;
    for (auto& line : Lines(VisibleText())) {
        float w = CodePoints(line) * charWidth;
        // Wrapping is counted by width, not at word breaks. At font size 20 a line of 25
        // characters is 250 wide, so a width of 100 gives 3 lines. A width of zero, as with
        // overflow or no rectangle, leaves one line each.
        lines += (width > 0 && w > width) ? static_cast<int>(std::ceil(w / width)) : 1;
    }
    return lines * fontSize_ * lineSpacing_;
}

void Text::Serialize(Fields& f) {
    Graphic::Serialize(f);
    f.Field("text", text_);
    f.Field("richText", richText_);
    std::string path = font_ ? font_->path() : std::string();
    f.Asset("font", path);
    // An empty path keeps the current font, while a path that fails to load leaves none and is
    // logged.
    if (f.reading() && !path.empty()) {
        font_ = Resources::Load<Font>(path);
        if (!font_) Log::Error("font " + path + " not found for " + gameObject()->FullPath());
    }
    f.Field("fontSize", fontSize_);
    f.Field("fontStyle", fontStyle_);
    f.Field("lineSpacing", lineSpacing_);
    f.Field("alignment", alignment_);
    f.Field("horizontalOverflow", horizontalOverflow_);
    f.Field("bestFit", bestFit_);
    f.Field("bestFitMinSize", bestFitMin_);
    f.Field("bestFitMaxSize", bestFitMax_);
}

}  // namespace engine
